/*
 * Supplies the data and text writers of eight levels that multiply a decimal by a whole number.
 * Each ProductLevel row sets the digit ranges and the hint's position and names the writer that
 * the mode's WriteQuestion calls. A writer reads multiplicand, multiplier and product from the
 * mode and puts strings at fixed child paths of the panel, the hint's texts together with the
 * question's. Those paths must match the figures built in menu12_1_panels.cpp. White characters
 * hold a place in a row so that the visible digits line up.
 */
#include "drills/decimals/menu12_1/menu12_1_levels.h"

#include <string>

#include "drills/common/child_path.h"
#include "drills/common/number_forms.h"
#include "drills/common/white_covers.h"
#include "drills/common/word_problems.h"

namespace drills::menu12_1 {
namespace {

constexpr std::string_view kTensGreen = "#2C730F", kOnesBlue = "#2E4495";

// Digit counts places upward from the ones: for 37, Digit(1) is 3 and Digit(0) is 7.
int Tens(const ProductMode& m) { return m.m_mRightNumber.Digit(1); }
int Ones(const ProductMode& m) { return m.m_mRightNumber.Digit(0); }
// The partial products: by the multiplier's ones digit, and by its tens digit counted in tens.
Decimal OnesPartial(const ProductMode& m) { return m.m_mLeftNumber * Decimal(Ones(m)); }
// The factor 10 keeps the partial at its true size: 3.45 × 37 gives 24.15 and 103.5, which add up
// to the product 127.65.
Decimal TensPartial(const ProductMode& m) { return m.m_mLeftNumber * Decimal(10 * Tens(m)); }

// The multiplier of a two-digit column: tens in green and ones in blue, with a white point
// between them where the multiplicand has one place, so that each digit stands under one of its.
std::string ColouredMultiplier(const ProductMode& m, bool whitePoint) {
  // 2.3 × 14 gives a green 1, a white point and a blue 4, so 1 stands under 2 and 4 under 3. For
  // 3.45 × 37 no point is needed: 37 stands under 45.
  return Coloured(kTensGreen, Plain(Tens(m))) + (whitePoint ? White(".") : "") + Coloured(kOnesBlue, Plain(Ones(m)));
}

void WriteColumn(ProductMode& m, const std::string& multiplier) {
  SetTextAt(m.Object(), {1, 0, 0}, m.m_mLeftNumber.Plain());
  SetTextAt(m.Object(), {1, 0, 1}, multiplier);
}

// Child 2 of the hint is the rule, so the product goes to child 3.
void WriteRowQuestion(ProductMode& m) {
  const engine::SceneObject& panel = m.Object();
  SetTextAt(panel, {1, 0}, m.m_mLeftNumber.Plain() + " × " + m.m_mRightNumber.Plain() + " ＝");
  SetTextAt(panel, {1, 1, 0}, m.m_mLeftNumber.Plain());
  SetTextAt(panel, {1, 1, 1}, m.m_mRightNumber.Plain());
  SetTextAt(panel, {1, 1, 3}, m.m_mAnswerNumber.Plain());
}

// The hint here is itself a text row, hence the two-step path {1, 1}.
void WriteOneDigitColumn(ProductMode& m) {
  WriteColumn(m, m.m_mRightNumber.Plain());
  SetTextAt(m.Object(), {1, 1}, m.m_mAnswerNumber.Plain());
}

void WriteTensColumn(ProductMode& m) {
  // The multiplier written as tenths of itself with its point white: its two digits stand under
  // the multiplicand's two.
  WriteColumn(m, WhitePoint(Decimal::Ratio(m.m_mRightNumber.Coefficient(), 1).Fixed(1)));
  // One decimal place times a multiple of ten leaves 0 in the tenths, so Fixed(0) loses nothing:
  // 2.3 × 20 is shown as 46.0, and the note sets 46.0 and 46 side by side.
  const Decimal& product = m.m_mAnswerNumber;
  SetTextAt(m.Object(), {1, 1, 0}, product.Fixed(1));
  SetTextAt(m.Object(), {1, 1, 1}, product.Fixed(1) + "と" + product.Fixed(0) + "は\r\n等しい大きさなので０を消そう");
}

void WriteTwoDigitColumn(ProductMode& m) {
  WriteColumn(m, ColouredMultiplier(m, true));
  // For 2.3 × 14 the rows read 9.2 with a white point and 23.0 with a white ".0", which puts the 3
  // of 23 under the 9.
  SetTextAt(m.Object(), {1, 1, 0}, WhitePoint(OnesPartial(m).Fixed(1)));
  SetTextAt(m.Object(), {1, 1, 1}, WhiteEnding(TensPartial(m).Fixed(1), ".0"));
  SetTextAt(m.Object(), {1, 1, 3}, m.m_mAnswerNumber.Plain());
}

void WriteHundredthsColumn(ProductMode& m) {
  WriteColumn(m, m.m_mRightNumber.Plain());
  SetTextAt(m.Object(), {1, 1, 0}, m.m_mAnswerNumber.Plain());
}

void WriteShiftedPartials(ProductMode& m) {
  WriteColumn(m, ColouredMultiplier(m, false));
  SetTextAt(m.Object(), {1, 1, 0}, WhitePoint(OnesPartial(m).Fixed(2)));
  // The tens partial has at most one place, so Fixed(1) is exact. For 3.45 × 37 it is 103.5, and
  // the white 0 fills the hundredths so that the row lines up with 24.15 above it.
  SetTextAt(m.Object(), {1, 1, 1}, WhitePoint(TensPartial(m).Fixed(1)) + White("0"));
  SetTextAt(m.Object(), {1, 1, 3}, m.m_mAnswerNumber.Plain());
}

void WriteWordProblem(ProductMode& m) {
  // The sentence is drawn while writing, so writing the same question again may change it. The
  // range 0 to 2 must follow the size of kWordProblems.
  const int index = m.QuestionRandom().Inclusive(0, 2);
  const engine::SceneObject& panel = m.Object();
  SetTextAt(panel, {0, 0}, Fill(kWordProblems[index], kNumTokens, m.m_mLeftNumber.Plain(), m.m_mRightNumber.Plain()));
  SetTextAt(panel, {1, 0, 0}, m.m_mLeftNumber.Plain());
  SetTextAt(panel, {1, 0, 1}, ColouredMultiplier(m, false));
  // Unlike in the column levels, the partials keep visible points and both places: 24.15 and
  // 103.50. Children 2 and 5 are rules and are skipped.
  SetTextAt(panel, {1, 0, 3}, OnesPartial(m).Fixed(2));
  SetTextAt(panel, {1, 0, 4}, TensPartial(m).Fixed(2));
  SetTextAt(panel, {1, 0, 6}, m.m_mAnswerNumber.Plain());
}

}  // namespace

// The leading digit belongs to the token: with 3.45, "1Num1kg" becomes "3.45kg".
const char* const kWordProblems[3] = {
    "1mが 1Num1kgの 木材があります。 この木材 2Num2mの 重さは 何kgに なりますか。",
    "1mが 1Num1kgの 鉄材があります。 この鉄材 2Num2mの 重さは 何kgに なりますか。",
    "長方形の 形をした 四角形が あります。 たては1Num1m、 横は 2Num2m です。 この 四角形の 面積は 何㎡ですか。",
};

// multiplicand digits, their count, places; multiplier digits, count, scale; redraw; hint child;
// writer
const ProductLevel kEasyLevel = {{{{3, 9}}}, 1, 1, {{{3, 9}}}, 1, 1, true, 1, &WriteRowQuestion};
const ProductLevel kNomalLevel = {{{{3, 9}, {2, 9}}}, 2, 1, {{{3, 9}}}, 1, 1, true, 1, &WriteOneDigitColumn};
// The product's last place is 0 for each draw here, so the redraw flag must stay false, or drawing
// would never end.
const ProductLevel kDifficultLevel = {{{{2, 5}, {2, 7}}}, 2, 1, {{{2, 5}}}, 1, 10, false, 1, &WriteTensColumn};
// Digits 1 to 4 never multiply to a multiple of ten, so no redraw is needed.
const ProductLevel kDifficult1Level = {{{{1, 4}, {1, 4}}},  2, 1, {{{1, 4}, {1, 4}}}, 2, 1, false, 1,
                                       &WriteTwoDigitColumn};
// Here a last 0 can occur, as in 5.5 × 56 = 308.0, and is drawn again.
const ProductLevel kDifficult2Level = {{{{5, 9}, {5, 9}}},  2, 1, {{{5, 9}, {5, 9}}}, 2, 1, true, 1,
                                       &WriteTwoDigitColumn};
const ProductLevel kDifficult3Level = {{{{2, 9}, {2, 9}, {2, 9}}}, 3, 2, {{{3, 9}}}, 1, 1, true, 1,
                                       &WriteHundredthsColumn};
const ProductLevel kDifficult4Level = {{{{3, 9}, {2, 9}, {2, 9}}}, 3, 2, {{{3, 9}, {3, 9}}}, 2, 1, true, 1,
                                       &WriteShiftedPartials};
// Hint child 0, not 1: the figure of this level holds nothing but the hint.
const ProductLevel kDifficult5Level = {{{{3, 9}, {2, 9}, {2, 9}}}, 3, 2, {{{3, 9}, {3, 9}}}, 2, 1, true, 0,
                                       &WriteWordProblem};

const DrillButtonSpec kEasyButtons = LevelButtons({12, 1, 1}, kChapterTwelveButtons);
const DrillButtonSpec kNomalButtons = LevelButtons({12, 1, 2}, kChapterTwelveButtons);
const DrillButtonSpec kDifficultButtons = LevelButtons({12, 1, 3}, kChapterTwelveButtons);
const DrillButtonSpec kDifficult1Buttons = LevelButtons({12, 1, 4}, kChapterTwelveButtons);
const DrillButtonSpec kDifficult2Buttons = LevelButtons({12, 1, 5}, kChapterTwelveButtons);
const DrillButtonSpec kDifficult3Buttons = LevelButtons({12, 1, 6}, kChapterTwelveButtons);
const DrillButtonSpec kDifficult4Buttons = LevelButtons({12, 1, 7}, kChapterTwelveButtons);
const DrillButtonSpec kDifficult5Buttons = LevelButtons({12, 1, 8}, kChapterTwelveButtons);

}  // namespace drills::menu12_1
