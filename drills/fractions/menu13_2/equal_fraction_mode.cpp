/*
 * Picks a row from the table of equal fractions, shows its c/d and expects the choice that equals
 * a/b. BuildLists has to fill the table before CrateQuestion can draw from it. The same draw
 * prepares the number lines, which SetHintShown later shows or hides.
 */
#include "drills/fractions/menu13_2/equal_fraction_mode.h"

#include <iterator>

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/fraction_texts.h"
#include "drills/common/number_forms.h"

void CMenu13_2ContentsSceneEasyMode::BuildLists() {
  m_MondaiList.assign(std::begin(drills::menu13_2::kEqualFractions), std::end(drills::menu13_2::kEqualFractions));
}

void CMenu13_2ContentsSceneEasyMode::CrateQuestion() {
  // Without its table (cleaned up and not started since) the level keeps the question it had.
  if (m_MondaiList.empty()) return;
  const int last = static_cast<int>(m_MondaiList.size()) - 1;
  m_nMondaiType = drills::DrawAvoiding(QuestionRandom(), 0, last, m_nMondaiType);
  const auto [a, b, c, d] = m_MondaiList[m_nMondaiType];
  drills::SetTextAt(Object(), {1, 0}, drills::StackedFraction(c, d));
  // The lines start at child 1 here because child 0 holds the question fraction.
  drills::menu13_2::DrawNumberLines(*Object().GetChildAt({1}), 1, {c, d}, {a, b});
  // Relies on each row having a = 1 and b from 2 to 4: {1, 3, 2, 6} asks 2/6 and gives choice 1,
  // which is 1/3.
  m_nAnswerNumber = b - 2;
}

void CMenu13_2ContentsSceneEasyMode::SetHintShown(bool shown) {
  if (engine::SceneObject* question = Object().GetChildAt({1})) drills::menu13_2::ShowNumberLines(*question, 1, shown);
}
