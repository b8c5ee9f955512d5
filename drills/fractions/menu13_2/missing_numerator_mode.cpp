/*
 * Asks for the numerator c that makes c/d equal to a/b. BuildLists fills the table, CrateQuestion
 * draws a row and keeps its c, and WriteQuestion reads the same row again for the visible numbers.
 * The row index is therefore the shared state, and the draw has to come before the writing.
 */
#include "drills/fractions/menu13_2/missing_numerator_mode.h"

#include <iterator>

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/fraction_texts.h"
#include "drills/common/number_forms.h"

void CMenu13_2ContentsSceneDifficultMode::BuildLists() {
  m_MondaiList.assign(std::begin(drills::menu13_2::kEqualFractions), std::end(drills::menu13_2::kEqualFractions));
}

void CMenu13_2ContentsSceneDifficultMode::CrateQuestion() {
  // Without its table (cleaned up and not started since) the level keeps the question it had.
  if (m_MondaiList.empty()) return;
  const int last = static_cast<int>(m_MondaiList.size()) - 1;
  m_nMondaiType = drills::DrawAvoiding(QuestionRandom(), 0, last, m_nMondaiType);
  // Index 2 is c: the row {1, 4, 2, 8} shows 1/4 = □/8 and expects 2.
  m_nAnswerNumber = m_MondaiList[m_nMondaiType][2];
}

void CMenu13_2ContentsSceneDifficultMode::WriteQuestion() {
  if (m_MondaiList.empty()) return;
  const auto [a, b, c, d] = m_MondaiList[m_nMondaiType];
  engine::SceneObject* question = Object().GetChildAt({1});
  if (!question) return;
  // The fraction with the missing numerator goes on the first line and the given one on the
  // second; equal values make both bars end at the same place.
  drills::menu13_2::DrawNumberLines(*question, 0, {c, d}, {a, b});
  drills::SetTextAt(*question, {2}, drills::StackedFraction(a, b));
  drills::SetTextAt(*question, {3}, drills::Plain(d));
}

void CMenu13_2ContentsSceneDifficultMode::SetHintShown(bool shown) {
  if (engine::SceneObject* question = Object().GetChildAt({1})) drills::menu13_2::ShowNumberLines(*question, 0, shown);
}

// The cell index is ignored because the level has a single cell.
std::string CMenu13_2ContentsSceneDifficultMode::AnswerText(int) const { return drills::Plain(m_nAnswerNumber); }
