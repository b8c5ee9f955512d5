/*
 * Draws two fractions with a common numerator, notes which is larger and writes both as choices.
 * CrateQuestion also draws the number lines, so SetHintShown has nothing left to do but scale
 * them. Choosing a fraction updates the sign before the base class handles the selection.
 */
#include "drills/fractions/menu13_2/compare_fractions_mode.h"

#include <algorithm>

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/fraction_texts.h"
#include "drills/common/number_forms.h"
#include "drills/fractions/menu13_2/number_lines.h"

void CMenu13_2ContentsSceneNomalMode::OnStart() {
  ChoiceMode::OnStart();
  // Choices are numbered 0 and 1, so -1 matches neither when the level starts.
  m_nSelectNumber = -1;
}

void CMenu13_2ContentsSceneNomalMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nBunmo1 = drills::DrawAvoiding(random, 3, 7, m_nBunmo1);
  // The old second denominator is copied before the draw overwrites it. At most two of the five
  // values are barred, so at least three remain.
  const int first = m_nBunmo1, previous = m_nBunmo2;
  m_nBunmo2 =
      drills::DrawBounded([&] { return random.Inclusive(3, 7); }, [&](int d) { return d != first && d != previous; });
  // With equal numerators the smaller denominator wins: 2/5 against 2/3 makes the second choice,
  // 1, the answer.
  m_nAnswerNumber = m_nBunmo2 < m_nBunmo1 ? 1 : 0;
  // Staying below the smaller denominator keeps both fractions under 1, within number lines that
  // run from 0 to 1.
  m_nBunshi = random.Inclusive(1, std::min(m_nBunmo1, m_nBunmo2) - 1);
  drills::menu13_2::DrawNumberLines(*Object().GetChildAt({1}), 0, {m_nBunshi, m_nBunmo1}, {m_nBunshi, m_nBunmo2});
  drills::SetTextAt(Object(), {2, 0, 0}, drills::StackedFraction(m_nBunshi, m_nBunmo1));
  drills::SetTextAt(Object(), {2, 1, 0}, drills::StackedFraction(m_nBunshi, m_nBunmo2));
}

void CMenu13_2ContentsSceneNomalMode::SetSelectNumber(int nNumber) {
  drills::SetTextAt(Object(), {1, 3}, nNumber == 0 ? ">" : "<");
  ChoiceMode::SetSelectNumber(nNumber);
}

void CMenu13_2ContentsSceneNomalMode::SetHintShown(bool shown) {
  if (engine::SceneObject* question = Object().GetChildAt({1})) drills::menu13_2::ShowNumberLines(*question, 0, shown);
}
