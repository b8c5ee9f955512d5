/*
 * Draws both factors digit by digit from the level row, multiplies them, and shows or hides the
 * hint that the level's writer fills.
 */
#include "drills/decimals/menu12_1/product_mode.h"

#include "drills/common/child_path.h"

namespace drills {
namespace {

// The highest digit comes first: draws of 3, 2, 4 build 324, which two places turn into 3.24.
int DrawDigits(DrillRandom& random, std::span<const LoopRange> digits) {
  int value = 0;
  for (const LoopRange& digit : digits) value = 10 * value + random.Inclusive(digit.first, digit.last);
  return value;
}

}  // namespace

void ProductMode::CrateQuestion() {
  const ProductLevel& l = Row();
  DrillRandom& random = QuestionRandom();
  // Where the row asks for it, 4.5 x 6 = 27.0 is drawn again.
  do {
    const int multiplicand = DrawDigits(random, std::span(l.multiplicandDigits).first(l.multiplicandDigitCount));
    const int multiplier = DrawDigits(random, std::span(l.multiplierDigits).first(l.multiplierDigitCount));
    m_mLeftNumber = Decimal::Ratio(multiplicand, l.places);
    m_mRightNumber = Decimal(multiplier * l.multiplierScale);
    m_mAnswerNumber = m_mLeftNumber * m_mRightNumber;
  } while (l.redrawsZeroLastPlace && m_mAnswerNumber.Digit(-l.places) == 0);
}

// Hiding is a scale of 0, so the hint's texts stay in place.
void ProductMode::SetHintShown(bool shown) { SetScaleAt(Object(), {1, Row().hintChild}, shown ? 1.0f : 0.0f); }

}  // namespace drills
