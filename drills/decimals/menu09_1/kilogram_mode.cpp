/*
 * Draws kilograms and a three-digit gram part and writes them as one amount; the answer joins the
 * same two numbers around a point and is checked as text.
 */
#include "drills/decimals/menu09_1/kilogram_mode.h"

#include "drills/common/chapter9_keypad.h"
#include "drills/common/child_path.h"

CMenu9_1ContentsSceneDifficult2Mode::CMenu9_1ContentsSceneDifficult2Mode()
    : KeypadMode(drills::ChapterNineShape(drills::AnswerCheck::Text, drills::kWritingSwap)) {}

void CMenu9_1ContentsSceneDifficult2Mode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nkgNumber = random.Inclusive(1, 19);
  // No digit is zero, so the grams need no padding after the point: 12 and 345 give 12.345.
  const int x = random.Inclusive(1, 9), y = random.Inclusive(1, 9), z = random.Inclusive(1, 9);
  m_ngNumber = 100 * x + 10 * y + z;
}

void CMenu9_1ContentsSceneDifficult2Mode::WriteQuestion() {
  drills::SetTextAt(
      Object(), {1, 0},
      std::to_string(m_nkgNumber) + "<size=56>kg</size> " + std::to_string(m_ngNumber) + "<size=56>g</size>");
}
