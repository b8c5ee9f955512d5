/*
 * Makes level 5's questions by drawing a kind, then a divisor and a quotient in hundredths that
 * suit it, and multiplying them into the dividend. Redrawing until the product fits keeps the
 * dividend within the digits its kind needs. The kind then selects the panel group, the hint
 * writer and the steps that SetHintShown scales, so it has to stay unchanged from the draw until
 * the hint is hidden again.
 */
#include "drills/decimals/menu12_2/kind_quotient_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"
#include "drills/common/white_covers.h"

using drills::Decimal;

namespace {

// Must match the groups that BuildKinds creates, in the same order: three, two and one steps for
// kinds 0, 1 and 2.
constexpr int kKinds = 3;

// The product counts hundredths, so this accepts dividends from 1.00 to 9.99: 7 × 142 = 994 gives
// 9.94, while 7 × 143 = 1001 is refused.
bool ThreeDigitDividend(int divisor, int hundredths) {
  return divisor * hundredths >= 100 && divisor * hundredths <= 999;
}

// A digit followed by the white zero that holds the hundredths' column.
std::string TenthsDigitAndWhiteZero(const Decimal& value) { return drills::Plain(value.Digit(-1)) + drills::White("0"); }

}  // namespace

void CMenu12_2ContentsSceneDifficult2Mode::CrateQuestion() {
  m_nMondaiType = drills::DrawAvoiding(QuestionRandom(), 0, kKinds - 1, m_nMondaiType);
  int divisor = 0, hundredths = 0;
  switch (m_nMondaiType) {
    case 0: DrawThreeDigitQuotient(divisor, hundredths); break;
    case 1: DrawTwoDigitDivisor(divisor, hundredths); break;
    default: DrawHundredthsOnly(divisor, hundredths); break;
  }
  // The draws above compare with the previous divisor in m_mRightNumber, so the new values travel
  // in locals and are stored only now.
  m_mRightNumber = Decimal(divisor);
  m_mAnswerNumber = Decimal::Ratio(hundredths, 2);
  m_mLeftNumber = m_mRightNumber * m_mAnswerNumber;
}

void CMenu12_2ContentsSceneDifficult2Mode::DrawThreeDigitQuotient(int& divisor, int& hundredths) {
  drills::DrillRandom& random = QuestionRandom();
  divisor = drills::DrawAvoiding(random, 2, 7, static_cast<int>(m_mRightNumber.Whole()));
  hundredths = drills::DrawUntil(
      [&] {
        // Digits start at 1, so no step of the three-step hint has a zero product.
        const int ones = random.Inclusive(1, 9), tenths = random.Inclusive(1, 9);
        return 100 * ones + 10 * tenths + random.Inclusive(1, 9);
      },
      [&](int x) { return ThreeDigitDividend(divisor, x); });
}

void CMenu12_2ContentsSceneDifficult2Mode::DrawTwoDigitDivisor(int& divisor, int& hundredths) {
  drills::DrillRandom& random = QuestionRandom();
  const int previous = static_cast<int>(m_mRightNumber.Whole());
  divisor = drills::DrawUntil(
      [&] {
        const int tens = random.Inclusive(2, 7);
        return 10 * tens + random.Inclusive(1, 9);
      },
      [&](int d) { return d / 10 != previous; });
  // Every divisor from 21 to 79 has a quotient that fits, since even 79 × 11 = 869 stays below
  // 1000.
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
  // The dividend needs two digits and no final zero. Divisor 3 starts at 4 (0.12), and divisor 5
  // skips 2 and 4, which give 10 and 20.
  hundredths = drills::DrawUntil([&] { return random.Inclusive(1, 9); },
                                 [&](int x) { return divisor * x >= 11 && divisor * x % 10 != 0; });
}

void CMenu12_2ContentsSceneDifficult2Mode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  drills::ShowOnlyChild(*drills::ChildAt(panel, {1}), m_nMondaiType, kKinds);
  engine::SceneObject* group = drills::ChildAt(panel, {1, m_nMondaiType});
  if (!group) return;
  drills::SetTextAt(*group, {0, 0}, m_mRightNumber.Plain());
  drills::SetTextAt(*group, {0, 1}, m_mLeftNumber.Plain());
  engine::SceneObject* hint = drills::ChildAt(*group, {1});
  if (!hint) return;
  switch (m_nMondaiType) {
    case 0: WriteThreeSteps(*hint); break;
    case 1: WriteTwoSteps(*hint); break;
    default:
      // The quotient's only nonzero digit is its hundredths, so the single product is the whole
      // dividend.
      drills::SetTextAt(*hint, {0}, m_mLeftNumber.Fixed(2));
      drills::SetTextAt(*hint, {3}, m_mAnswerNumber.Fixed(2));
      break;
  }
}

// For 7.41 ÷ 3 = 2.47: 3 × 2 = 6 leaves 1.41, 3 × 4 tenths = 1.2 leaves 0.21, and 3 × 7 hundredths
// = 0.21 uses that up. With the points and fillers covered, the rows read 6, 14, 12, 21 and 21.
void CMenu12_2ContentsSceneDifficult2Mode::WriteThreeSteps(const engine::SceneObject& hint) {
  const Decimal& d = m_mRightNumber;
  const Decimal& q = m_mAnswerNumber;
  const Decimal firstProduct = d * Decimal(q.Digit(0));
  const Decimal firstDifference = m_mLeftNumber - firstProduct;
  const Decimal secondProduct = Decimal::Ratio(d.Whole() * q.Digit(-1), 1);
  const Decimal secondDifference = firstDifference - secondProduct;
  const Decimal thirdProduct = Decimal::Ratio(d.Whole() * q.Digit(-2), 2);
  drills::SetTextAt(hint, {0}, firstProduct.Plain() + drills::White(".00"));
  // Only the tenths digit is taken, because the dividend's hundredths are not brought down until
  // child 5: 1.41 shows as 14.
  drills::SetTextAt(hint, {2}, firstDifference < Decimal(1)
                                   ? TenthsDigitAndWhiteZero(firstDifference)
                                   : drills::Plain(firstDifference.Digit(0)) + drills::White(".") +
                                         TenthsDigitAndWhiteZero(firstDifference));
  drills::SetTextAt(hint, {3}, secondProduct < Decimal(1)
                                   ? TenthsDigitAndWhiteZero(secondProduct)
                                   : drills::WhitePoint(secondProduct.Fixed(1)) + drills::White("0"));
  // Below 0.1 the last difference's "0.0" is covered, else its "0."; the third product (in the
  // fewest places: 0.1 for ten hundredths) is covered the same way.
  const std::string_view cover = secondDifference < Decimal::Ratio(1, 1) ? "0.0" : "0.";
  drills::SetTextAt(hint, {5}, drills::WhiteLeading(secondDifference.Plain(), cover));
  drills::SetTextAt(hint, {6}, drills::WhiteLeading(thirdProduct.Plain(), cover));
  drills::SetTextAt(hint, {9}, q.Fixed(2));
}

// For 7.14 ÷ 21 = 0.34: 21 × 3 tenths = 6.3 leaves 0.84, which equals 21 × 4 hundredths, so
// children 2 and 3 share one text. Below 1 the leading "0." is covered and 84 is read; otherwise
// just the point is, so 1.20 reads as 120.
void CMenu12_2ContentsSceneDifficult2Mode::WriteTwoSteps(const engine::SceneObject& hint) {
  const Decimal firstProduct = Decimal::Ratio(m_mRightNumber.Whole() * m_mAnswerNumber.Digit(-1), 1);
  const Decimal difference = m_mLeftNumber - firstProduct;
  const std::string differenceText = difference < Decimal(1) ? drills::WhiteLeading(difference.Fixed(2), "0.")
                                                             : drills::WhitePoint(difference.Fixed(2));
  drills::SetTextAt(hint, {0}, drills::WhitePoint(firstProduct.Plain()) + drills::White("0"));
  drills::SetTextAt(hint, {2}, differenceText);
  drills::SetTextAt(hint, {3}, differenceText);
  drills::SetTextAt(hint, {6}, m_mAnswerNumber.Fixed(2));
}

// Reaches the steps of the current kind only. If the kind changed while they were shown, the old
// group's steps would keep scale 1 and appear with that group's next question.
void CMenu12_2ContentsSceneDifficult2Mode::SetHintShown(bool shown) {
  drills::SetScaleAt(Object(), {1, m_nMondaiType, 1}, shown ? 1.0f : 0.0f);
}
