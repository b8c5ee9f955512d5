/*
 * Builds each question backwards, from divisor and quotient to dividend, so the division comes out
 * exactly.
 */
#include "drills/decimals/menu12_2/quotient_mode.h"

#include "drills/common/child_path.h"

namespace drills {

void QuotientMode::CrateQuestion() {
  int divisor = 0, tenths = 0;
  Row().draw(*this, divisor, tenths);
  m_mRightNumber = Decimal(divisor);
  m_mAnswerNumber = Decimal::Ratio(tenths, 1);
  // Divisor 6 and 55 tenths give 6 x 5.5 = 33.0.
  m_mLeftNumber = m_mRightNumber * m_mAnswerNumber;
}

void QuotientMode::SetHintShown(bool shown) { SetScaleAt(Object(), {1, 1}, shown ? 1.0f : 0.0f); }

}  // namespace drills
