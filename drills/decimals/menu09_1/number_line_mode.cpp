/*
 * Draws the three digits of a number such as 3.47, labels the line with the tenths on either side
 * of it and moves the pointer between them. The answer is joined from the same digits, so it keeps
 * both decimals.
 */
#include "drills/decimals/menu09_1/number_line_mode.h"

#include "drills/common/chapter9_keypad.h"
#include "drills/common/child_path.h"
#include "engine/time/tween.h"

CMenu9_1ContentsSceneDifficultMode::CMenu9_1ContentsSceneDifficultMode()
    : KeypadMode(drills::ChapterNineShape(drills::AnswerCheck::Text, drills::kWritingSwap, 8)) {}

void CMenu9_1ContentsSceneDifficultMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_n100Number = random.Inclusive(2, 9);
  m_n10Number = random.Inclusive(2, 9);
  // Never 0, so the pointer stays off the end marks, whose values the labels already give.
  m_n1Number = random.Inclusive(1, 9);
  m_nAnswerNumber = 100 * m_n100Number + 10 * m_n10Number + m_n1Number;
}

void CMenu9_1ContentsSceneDifficultMode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  const int a = m_n100Number, b = m_n10Number;
  drills::SetTextAt(panel, {1, 0, 0}, std::to_string(a) + "." + std::to_string(b));
  // The next tenth after a.9 is the next whole number, written with its ".0".
  drills::SetTextAt(panel, {1, 0, 1},
                    b < 9 ? std::to_string(a) + "." + std::to_string(b + 1) : std::to_string(a + 1) + ".0");
  if (engine::SceneObject* pointer = panel.GetChildAt({1, 0, 2}))
    engine::Tween::LocalMoveX(*pointer, 50.0f * m_n1Number - 250, 0.1f);
}

void CMenu9_1ContentsSceneDifficultMode::SetHintShown(bool shown) {
  drills::SetScaleAt(Object(), {1, 1}, shown ? 1 : 0);
}

std::string CMenu9_1ContentsSceneDifficultMode::AnswerText(int) const {
  return std::to_string(m_n100Number) + "." + std::to_string(m_n10Number) + std::to_string(m_n1Number);
}
