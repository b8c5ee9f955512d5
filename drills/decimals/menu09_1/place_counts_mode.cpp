/*
 * Draws one count for each place from tens to thousandths and writes them as a sentence, a hint
 * list and a column of place values. Since no count passes 9, nothing carries and the answer is
 * just the counts set side by side.
 */
#include "drills/decimals/menu09_1/place_counts_mode.h"

#include "drills/common/chapter9_keypad.h"
#include "drills/common/child_path.h"
#include "drills/common/decimal.h"

namespace {

std::string N(int n) { return std::to_string(n); }
std::string Z(int n) { return drills::FullWidth(std::to_string(n)); }

}  // namespace

CMenu9_1ContentsSceneDifficult1Mode::CMenu9_1ContentsSceneDifficult1Mode()
    : KeypadMode(drills::ChapterNineShape(drills::AnswerCheck::Text, drills::kWritingSwap)) {}

void CMenu9_1ContentsSceneDifficult1Mode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_n10Number = random.Inclusive(2, 9);
  // From here on no count is 0, so each place has something to add and the answer never ends in a
  // zero.
  m_n1Number = random.Inclusive(1, 9);
  m_n0_1Number = random.Inclusive(1, 9);
  m_n0_01Number = random.Inclusive(1, 9);
  m_n0_001Number = random.Inclusive(1, 9);
}

void CMenu9_1ContentsSceneDifficult1Mode::WriteQuestion() {
  const int t = m_n10Number, u = m_n1Number, p = m_n0_1Number, q = m_n0_01Number, r = m_n0_001Number;
  const engine::SceneObject& panel = Object();
  // The question's ｍ is full-width and a blank follows its fourth "、"; the hint writes m.
  drills::SetTextAt(panel, {0, 0},
                    "10ｍを" + N(t) + "こ、1ｍを" + N(u) + "こ、0.1ｍを" + N(p) + "こ、 0.01ｍを" + N(q) +
                        "こ、0.001ｍを" + N(r) + "こあわせた数を求めましょう。");
  drills::SetTextAt(panel, {1, 0, 0},
                    "10mが" + N(t) + "こ\r\n1mが" + N(u) + "こ\r\n0.1mが" + N(p) + "こ\r\n0.01mが" + N(q) +
                        "こ\r\n0.001mが" + N(r) + "こ");
  drills::SetTextAt(
      panel, {1, 0, 1},
      Z(t) + "０m\r\n　" + Z(u) + "m\r\n　０." + Z(p) + "m\r\n　０.０" + Z(q) + "m\r\n　０.００" + Z(r) + "m");
}

void CMenu9_1ContentsSceneDifficult1Mode::SetHintShown(bool shown) {
  drills::SetScaleAt(Object(), {1, 0}, shown ? 1 : 0);
}

std::string CMenu9_1ContentsSceneDifficult1Mode::AnswerText(int) const {
  // Counts 3, 5, 7, 2 and 9 give 35.729.
  return N(m_n10Number) + N(m_n1Number) + "." + N(m_n0_1Number) + N(m_n0_01Number) + N(m_n0_001Number);
}
