/*
 * Works each question backwards: it draws the divisor, a whole quotient and a remainder within
 * limits that depend on the kind, then multiplies out the dividend. The writing step fills the
 * frame and the working of that kind together, and the hint step only scales the working in or
 * out. The last kind and divisor stay in the fields and steer the next draw.
 */
#include "drills/decimals/menu12_2/remainder_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/decimal_division_steps.h"
#include "drills/common/drill_draws.h"
#include "drills/common/white_covers.h"

using drills::Decimal;

namespace {

constexpr int kKinds = 2;

}  // namespace

void CMenu12_2ContentsSceneDifficult3Mode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nMondaiType = drills::DrawAvoiding(random, 0, kKinds - 1, m_nMondaiType);
  int d = 0, quotient = 0, remainderTenths = 0;
  if (m_nMondaiType == 1) {
    const int tens = random.Inclusive(1, 3);
    // Divisors run from 11 to 39 and skip the multiples of ten. A quotient of 2 passes the test
    // below even for 39 (156 <= 159), so the draw can end.
    d = 10 * tens + random.Inclusive(1, 9);
    // d x Q may not pass 99 - d / 2, counted in halves.
    quotient = drills::DrawUntil([&] { return random.Inclusive(2, 9); }, [&](int q) { return 2 * d * q <= 198 - d; });
    // Keeps the remainder below half the divisor (at most 18.9 for 39) and so the dividend below
    // 99.
    const int whole = random.Inclusive(1, d / 2 - 1);
    remainderTenths = 10 * whole + random.Inclusive(1, 9);
  } else {
    d = drills::DrawAvoiding(random, 3, 5, static_cast<int>(m_mRightNumber.Whole()));
    const auto drawQuotient = [&] {
      const int tens = random.Inclusive(1, 6);
      return 10 * tens + random.Inclusive(1, 9);
    };
    // The quotient is 11 to 69 with no 0 in the ones, so both steps of the working have a product.
    // Quotients up to 18 fit even divisor 5 with remainder 4.9 (900 <= 931).
    quotient = drawQuotient();
    const int whole = random.Inclusive(1, d - 1);
    // Whole part 3 and tenths digit 4 make 34, read as 3.4; the remainder stays below the divisor
    // and its tenths digit is not 0.
    remainderTenths = 10 * whole + random.Inclusive(1, 9);
    // Only the quotient is drawn again while d x Q passes 98 - the remainder, counted in tenths.
    if (10 * d * quotient > 980 - remainderTenths)
      quotient = drills::DrawUntil(drawQuotient, [&](int q) { return 10 * d * q <= 980 - remainderTenths; });
  }
  m_mRightNumber = Decimal(d);
  m_mAnswerNumber = Decimal(quotient);
  m_mAmariNumber = Decimal::Ratio(remainderTenths, 1);
  m_mLeftNumber = m_mRightNumber * m_mAnswerNumber + m_mAmariNumber;
}

void CMenu12_2ContentsSceneDifficult3Mode::WriteQuestion() {
  engine::SceneObject* hint =
      drills::ShowKindDivision(Object(), m_nMondaiType, kKinds, m_mRightNumber.Plain(), m_mLeftNumber.Fixed(1));
  if (!hint) return;
  const std::string quotient = drills::WorkedRow(m_mAnswerNumber, 0, 1);
  const Decimal& d = m_mRightNumber;
  if (m_nMondaiType == 1) {
    drills::WriteWorkedDivision(*hint, {drills::WorkedRow(d * m_mAnswerNumber, 0, 1), m_mAmariNumber.Fixed(1)},
                                quotient);
    return;
  }
  // Tens, then ones: the tens' product in the tens column, its zero white; what the tens leave
  // without its tenths (the next digit comes down later).
  const auto steps = drills::DecimalDivisionSteps(m_mLeftNumber, d, m_mAnswerNumber, 1);
  // For 73.4 ÷ 5 = 14 remainder 3.4, the tens digit 1 gives 5, written "50.0" with "0.0" white;
  // then come 23, 20 and 3.4.
  const Decimal tensTimesDivisor = Decimal(m_mAnswerNumber.Digit(1)) * d;
  drills::WriteWorkedDivision(
      *hint,
      {tensTimesDivisor.Plain() + drills::White("0.0"), drills::WorkedRow(Decimal(steps[0].difference.Whole()), 0, 1),
       drills::WorkedRow(steps[1].product, 0, 1), m_mAmariNumber.Fixed(1)},
      quotient);
}

void CMenu12_2ContentsSceneDifficult3Mode::SetHintShown(bool shown) {
  drills::SetScaleAt(Object(), {1, m_nMondaiType, 1}, shown ? 1.0f : 0.0f);
}

std::string CMenu12_2ContentsSceneDifficult3Mode::AnswerText(int cell) const {
  return cell == 0 ? m_mAnswerNumber.Plain() : m_mAmariNumber.Plain();
}
