/*
 * Picks a base and multiple from the shared table, multiplies them into the amount, and writes the
 * sentence and the full long division at once. The hint only scales those finished parts, so it
 * needs no numbers of its own.
 */
#include "drills/decimals/menu12_3/multiple_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/decimal_division_steps.h"
#include "drills/decimals/menu12_3/multiple_table.h"

namespace drills {

void MultipleMode::BuildLists() { m_nMondaiList = menu12_3::MultipleTable().Rows(); }

void MultipleMode::CrateQuestion() {
  if (m_nMondaiList.empty()) return;
  const QuestionRow& row = *PickAvoiding(m_nMondaiList, QuestionRandom(), static_cast<int>(m_mRightNumber.Whole()));
  m_mRightNumber = Decimal(row[0]);
  // Row {4, 35} gives the multiple 3.5 and the amount 14.0.
  m_mAnswerNumber = Decimal::Ratio(row[1], 1);
  m_mLeftNumber = m_mRightNumber * m_mAnswerNumber;
}

void MultipleMode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  const Decimal& amount = m_mLeftNumber;
  const Decimal& base = m_mRightNumber;
  // The sentence shows the amount as "14", while the division below keeps "14.0" for its tenths
  // step.
  SetTextAt(panel, {0, 0}, amount.Fixed(0) + Row().amountUnit + base.Plain() + Row().baseUnit);
  SetTextAt(panel, {1, 0, 0}, base.Plain());
  SetTextAt(panel, {1, 0, 1}, amount.Fixed(1));
  if (engine::SceneObject* working = panel.GetChildAt({1, 1}))
    WriteTenthsDivision(*working, amount, base, m_mAnswerNumber);
}

void MultipleMode::SetHintShown(bool shown) {
  const float s = shown ? 1.0f : 0.0f;
  SetScaleAt(Object(), {1, 0}, s);
  SetScaleAt(Object(), {1, 1}, s);
}

}  // namespace drills
