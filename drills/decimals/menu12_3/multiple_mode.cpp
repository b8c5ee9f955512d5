#include "drills/decimals/menu12_3/multiple_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/white_covers.h"
#include "drills/decimals/menu12_3/multiple_table.h"

namespace drills {

void MultipleMode::BuildLists() { m_nMondaiList = menu12_3::MultipleTable().Rows(); }

void MultipleMode::CrateQuestion() {
  if (m_nMondaiList.empty()) return;
  const QuestionRow& row = *PickAvoiding(m_nMondaiList, QuestionRandom(), static_cast<int>(m_mRightNumber.Whole()));
  m_mRightNumber = Decimal(row[0]);
  m_mAnswerNumber = Decimal::Ratio(row[1], 1);
  m_mLeftNumber = m_mRightNumber * m_mAnswerNumber;
}

void MultipleMode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  const Decimal& amount = m_mLeftNumber;
  const Decimal& base = m_mRightNumber;
  SetTextAt(panel, {0, 0}, amount.Fixed(0) + Row().amountUnit + base.Plain() + Row().baseUnit);
  const Decimal wholeTimesBase = base * Decimal(m_mAnswerNumber.Digit(0));
  const Decimal rest = amount - wholeTimesBase;
  SetTextAt(panel, {1, 0, 0}, base.Plain());
  SetTextAt(panel, {1, 0, 1}, amount.Fixed(1));
  SetTextAt(panel, {1, 1, 0}, wholeTimesBase.Plain() + White(".0"));
  SetTextAt(panel, {1, 1, 2}, WhitePoint(rest.Fixed(1)));
  SetTextAt(panel, {1, 1, 3}, WhitePoint(rest.Fixed(1)));
  SetTextAt(panel, {1, 1, 6}, m_mAnswerNumber.Fixed(1));
}

void MultipleMode::SetHintShown(bool shown) {
  const float s = shown ? 1.0f : 0.0f;
  SetScaleAt(Object(), {1, 0}, s);
  SetScaleAt(Object(), {1, 1}, s);
}

}  // namespace drills
