/*
 * Draws a divisor and a quotient in hundredths and multiplies them into the dividend, so the
 * division comes out exactly, then writes the long division and its worked hint. CrateQuestion
 * picks the kind first, and that kind steers the draw, the rows written and the group whose hint
 * is shown or hidden. The last kind and divisor stay in the members, where the next draw reads
 * them to avoid a repeat.
 */
#include "drills/decimals/menu12_2/kind_quotient_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/decimal_division_steps.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"
#include "drills/common/white_covers.h"

using drills::Decimal;

namespace {

constexpr int kKinds = 3;

// The product is the dividend in hundredths, so 1.00 to 9.99 passes: 7 x 142 = 994 is kept, 7 x
// 143 = 1001 is drawn again.
bool ThreeDigitDividend(int divisor, int hundredths) {
  return divisor * hundredths >= 100 && divisor * hundredths <= 999;
}

}  // namespace

void CMenu12_2ContentsSceneDifficult2Mode::CrateQuestion() {
  m_nMondaiType = drills::DrawAvoiding(QuestionRandom(), 0, kKinds - 1, m_nMondaiType);
  int divisor = 0, hundredths = 0;
  switch (m_nMondaiType) {
    case 0: DrawThreeDigitQuotient(divisor, hundredths); break;
    case 1: DrawTwoDigitDivisor(divisor, hundredths); break;
    default: DrawHundredthsOnly(divisor, hundredths); break;
  }
  // Stored only after the draw, because the draw methods read the last question's divisor from
  // m_mRightNumber.
  m_mRightNumber = Decimal(divisor);
  m_mAnswerNumber = Decimal::Ratio(hundredths, 2);
  m_mLeftNumber = m_mRightNumber * m_mAnswerNumber;
}

void CMenu12_2ContentsSceneDifficult2Mode::DrawThreeDigitQuotient(int& divisor, int& hundredths) {
  drills::DrillRandom& random = QuestionRandom();
  divisor = drills::DrawAvoiding(random, 2, 7, static_cast<int>(m_mRightNumber.Whole()));
  hundredths = drills::DrawUntil(
      [&] {
        const int ones = random.Inclusive(1, 9), tenths = random.Inclusive(1, 9);
        return 100 * ones + 10 * tenths + random.Inclusive(1, 9);
      },
      [&](int x) { return ThreeDigitDividend(divisor, x); });
}

void CMenu12_2ContentsSceneDifficult2Mode::DrawTwoDigitDivisor(int& divisor, int& hundredths) {
  drills::DrillRandom& random = QuestionRandom();
  // A kind never follows itself, so the last divisor has one digit here and can be compared with a
  // tens digit: after 3, 31 to 39 are drawn again.
  const int previous = static_cast<int>(m_mRightNumber.Whole());
  divisor = drills::DrawUntil(
      [&] {
        const int tens = random.Inclusive(2, 7);
        return 10 * tens + random.Inclusive(1, 9);
      },
      [&](int d) { return d / 10 != previous; });
  // Even 79 leaves 11 and 12 (79 x 12 = 948), so the draw can end; a tens digit of 9 would leave
  // nothing, as 91 x 11 = 1001.
  hundredths = drills::DrawUntil(
      [&] {
        const int tenths = random.Inclusive(1, 9);
        return 10 * tenths + random.Inclusive(1, 9);
      },
      [&](int x) { return ThreeDigitDividend(divisor, x); });
}

void CMenu12_2ContentsSceneDifficult2Mode::DrawHundredthsOnly(int& divisor, int& hundredths) {
  drills::DrillRandom& random = QuestionRandom();
  divisor = drills::DrawAvoiding(random, 3, 9, static_cast<int>(m_mRightNumber.Whole()));
  // The dividend is at least 0.11 and does not end in 0: with divisor 5, 4 gives 20 and is drawn
  // again, 3 gives 15, or 0.15 ÷ 5 = 0.03.
  hundredths = drills::DrawUntil([&] { return random.Inclusive(1, 9); },
                                 [&](int x) { return divisor * x >= 11 && divisor * x % 10 != 0; });
}

void CMenu12_2ContentsSceneDifficult2Mode::WriteQuestion() {
  engine::SceneObject* hint =
      drills::ShowKindDivision(Object(), m_nMondaiType, kKinds, m_mRightNumber.Plain(), m_mLeftNumber.Plain());
  if (!hint) return;
  switch (m_nMondaiType) {
    case 0: WriteThreeSteps(*hint); break;
    case 1: WriteTwoSteps(*hint); break;
    default: drills::WriteWorkedDivision(*hint, {m_mLeftNumber.Fixed(2)}, m_mAnswerNumber.Fixed(2)); break;
  }
}

// Ones, tenths, hundredths; below 1 a difference or product writes its tenths digit alone.
void CMenu12_2ContentsSceneDifficult2Mode::WriteThreeSteps(const engine::SceneObject& hint) {
  const auto steps = drills::DecimalDivisionSteps(m_mLeftNumber, m_mRightNumber, m_mAnswerNumber, 0);
  // The divisor times the last digit, in hundredths, so at most 0.63: 8.75 ÷ 7 = 1.25 leaves 0.35,
  // 2.46 ÷ 2 = 1.23 leaves 0.06.
  const Decimal& rest = steps[1].difference;
  // Below 0.1 the last difference's "0.0" is covered, else its "0."; the third product (in the
  // fewest places: 0.1 for ten hundredths) is covered the same way.
  const std::string_view cover = rest < Decimal::Ratio(1, 1) ? "0.0" : "0.";
  drills::WriteWorkedDivision(
      hint,
      {drills::WorkedRow(steps[0].product, 0, 2), drills::WorkedRow(steps[0].difference, 1, 2, drills::Lead::Left),
       drills::WorkedRow(steps[1].product, 1, 2, drills::Lead::Left), drills::WhiteLeading(rest.Plain(), cover),
       drills::WhiteLeading(steps[2].product.Plain(), cover)},
      m_mAnswerNumber.Fixed(2));
}

// Tenths and hundredths; the first product is written as it comes (0.8, but 2 when whole).
void CMenu12_2ContentsSceneDifficult2Mode::WriteTwoSteps(const engine::SceneObject& hint) {
  const auto steps = drills::DecimalDivisionSteps(m_mLeftNumber, m_mRightNumber, m_mAnswerNumber, -1);
  // The second product equals what the first step leaves, so one string serves both rows: 7.14 ÷
  // 21 = 0.34 takes off 6.3, then 0.84 from 0.84.
  const std::string difference = drills::WorkedRow(steps[0].difference, 2, 2, drills::Lead::White);
  drills::WriteWorkedDivision(
      hint, {drills::WhitePoint(steps[0].product.Plain()) + drills::White("0"), difference, difference},
      m_mAnswerNumber.Fixed(2));
}

void CMenu12_2ContentsSceneDifficult2Mode::SetHintShown(bool shown) {
  drills::SetScaleAt(Object(), {1, m_nMondaiType, 1}, shown ? 1.0f : 0.0f);
}
