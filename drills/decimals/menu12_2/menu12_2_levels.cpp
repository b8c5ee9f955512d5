/*
 * Supplies what sets the unit's levels apart: each quotient level pairs a function that draws a
 * divisor and a quotient in tenths with one that writes the question and its worked steps. The
 * draws that avoid a repeat read the last divisor from the mode, so the new one may be stored
 * there only after they return. The two hundredths levels differ just in whether they have
 * sentences, and every level has its own button spec.
 */
#include "drills/decimals/menu12_2/menu12_2_levels.h"

#include <string>

#include "drills/common/child_path.h"
#include "drills/common/decimal_division_steps.h"
#include "drills/common/drill_draws.h"
#include "drills/common/question_table.h"

namespace drills::menu12_2 {
namespace {

int LastDivisor(const QuotientMode& m) { return static_cast<int>(m.m_mRightNumber.Whole()); }

// The quotient's ones digit, then its tenths digit, each from its range; returns the tenths.
int DrawDigits(DrillRandom& random, LoopRange ones, LoopRange tenths) {
  // Drawn in its own statement, since the operands of one sum may be evaluated in either order and
  // the two draws could then swap. Digits 3 and 4 give 34, the quotient 3.4.
  const int a = random.Inclusive(ones.first, ones.last);
  return 10 * a + random.Inclusive(tenths.first, tenths.last);
}

// Level 1: ones and tenths digits small enough that neither step reaches 10.
void DrawEasy(QuotientMode& m, int& d, int& tenths) {
  DrillRandom& random = m.QuestionRandom();
  d = DrawAvoiding(random, 2, 4, LastDivisor(m));
  // The largest digit whose product with d stays below 10: 2 x 4 = 8, 3 x 3 = 9, 4 x 2 = 8.
  const int top = d == 2 ? 4 : d == 3 ? 3 : 2;
  tenths = DrawDigits(random, {1, top}, {1, top});
}

// Level 2: the step in the ones always leaves a remainder carried into the tenths.
void DrawNomal(QuotientMode& m, int& d, int& tenths) {
  DrillRandom& random = m.QuestionRandom();
  d = DrawAvoiding(random, 2, 7, LastDivisor(m));
  static constexpr int kFiveTenths[] = {3, 5, 7};
  // Each case keeps the dividend below 10 while the tenths digit times d reaches 10: for 7,
  // quotients 1.2 to 1.4 give 8.4 to 9.8, but 1.5 would give 10.5.
  switch (d) {
    case 2: tenths = DrawDigits(random, {1, 4}, {6, 8}); break;
    case 3: tenths = 10 + random.Inclusive(4, 8); break;
    case 4: {
      const int a = random.Inclusive(1, 2);
      // Digits 6 to 8 go only with a 1 in the ones, as 4 x 2.6 = 10.4 is too large. The digit 5 is
      // left out: 4 x 1.5 = 6 is whole.
      const bool low = a == 2 || random.Inclusive(0, 1) == 0;
      tenths = 10 * a + (low ? random.Inclusive(3, 4) : random.Inclusive(6, 8));
      break;
    }
    // Odd digits only, because an even one makes the dividend whole: 5 x 1.4 = 7.
    case 5: tenths = 10 + Pick<int>(random, kFiveTenths); break;
    case 6: tenths = 10 + random.Inclusive(2, 3); break;
    default: tenths = 10 + random.Inclusive(2, 4); break;
  }
}

// Level 3: a quotient below 1.
void DrawDifficult(QuotientMode& m, int& d, int& tenths) {
  DrillRandom& random = m.QuestionRandom();
  d = DrawAvoiding(random, 4, 9, LastDivisor(m));
  static constexpr int kFive[] = {3, 5, 7, 9};
  static constexpr int kSixAndEight[] = {2, 3, 4, 6, 7, 8, 9};
  // For 4 the digits start at 3, since 4 x 0.2 = 0.8 is below 1. For 5 the even digits, and for 6
  // and 8 the digit 5, would give whole dividends (5 x 0.4 = 2, 6 x 0.5 = 3).
  switch (d) {
    case 4: tenths = random.Inclusive(3, 9); break;
    case 5: tenths = Pick<int>(random, kFive); break;
    case 6:
    case 8: tenths = Pick<int>(random, kSixAndEight); break;
    default: tenths = random.Inclusive(2, 9); break;
  }
}

// Level 4: a two-digit divisor (no repeat rule) and a dividend of at most 99.9.
void DrawDifficult1(QuotientMode& m, int& d, int& tenths) {
  DrillRandom& random = m.QuestionRandom();
  const int tens = random.Inclusive(2, 6);
  d = 10 * tens + random.Inclusive(1, 9);
  // Every divisor leaves a choice: even 69 allows 11 to 14, as 69 x 14 = 966 and 69 x 15 = 1035.
  tenths = DrawUntil([&] { return DrawDigits(random, {1, 9}, {1, 9}); }, [&](int x) { return x * d <= 999; });
}

void WriteFrame(QuotientMode& m) {
  SetTextAt(m.Object(), {1, 0, 0}, m.m_mRightNumber.Plain());
  // A whole dividend keeps its place: 25 x 1.2 is written as 30.0.
  SetTextAt(m.Object(), {1, 0, 1}, m.m_mLeftNumber.Fixed(1));
}

void WriteEasy(QuotientMode& m) {
  const engine::SceneObject& panel = m.Object();
  const std::string dividend = m.m_mLeftNumber.Fixed(1), divisor = m.m_mRightNumber.Plain();
  SetTextAt(panel, {1, 0}, dividend + " ÷ " + divisor + " ＝");
  SetTextAt(panel, {1, 1, 0}, divisor);
  SetTextAt(panel, {1, 1, 1}, dividend);
  SetTextAt(panel, {1, 1, 2}, m.m_mAnswerNumber.Fixed(1));
  // Nothing is carried, so the whole product fits one row and equals the dividend.
  SetTextAt(panel, {1, 1, 3}, dividend);
}

// Two steps: the ones (a white ".0" keeps the product in the dividend's columns), then the tenths
// (the second product as it comes: 1.4, but 10 when whole).
void WriteTwoSteps(QuotientMode& m) {
  WriteFrame(m);
  engine::SceneObject* hint = m.Object().GetChildAt({1, 1});
  if (!hint) return;
  const auto steps = DecimalDivisionSteps(m.m_mLeftNumber, m.m_mRightNumber, m.m_mAnswerNumber, 0);
  // For 9.6 ÷ 4 = 2.4 the values are 8, the difference 1.6 and the second product 1.6.
  WriteWorkedDivision(*hint,
                      {WorkedRow(steps[0].product, 0, 1), steps[0].difference.Fixed(1), steps[1].product.Plain()},
                      m.m_mAnswerNumber.Fixed(1));
}

// The one product stands at child 0 and the quotient at child 6, after blanks.
void WriteOneStep(QuotientMode& m) {
  WriteFrame(m);
  SetTextAt(m.Object(), {1, 1, 0}, m.m_mLeftNumber.Fixed(1));
  SetTextAt(m.Object(), {1, 1, 6}, m.m_mAnswerNumber.Fixed(1));
}

// In each sentence 1Num1 stands where the dividend belongs and 2Num2 where the divisor does; the
// unit beside it must match the one the sentence asks for.
constexpr WordProblem kWordProblems[] = {
    {"1Num1kg のさとうを 2Num2まいの ふくろに 等分します。 １ふくろ分の さとうの 重さは 何kg ですか。", "kg"},
    {"1Num1kg の米を 2Num2まいの ふくろに 等分します。 １ふくろ分の 米の 重さは 何kg ですか。", "kg"},
    {"1Num1mの のテープを 2Num2m等分します。 １本分は何 m になりますか", "m"},
    {"1Num1Lの ジュースを 2Num2人で 等分します。 １人分は 何Lに なりますか。", "L"},
};

// These names must equal those BuildRemainderCells gives the cells: 0 is the quotient, 1 the
// remainder.
constexpr CellSelector kCells[] = {{"ShouAnswerText", 0}, {"AmariAnswerText", 1}};

}  // namespace

const QuotientLevel kEasyLevel = {&DrawEasy, &WriteEasy};
const QuotientLevel kNomalLevel = {&DrawNomal, &WriteTwoSteps};
const QuotientLevel kDifficultLevel = {&DrawDifficult, &WriteOneStep};
const QuotientLevel kDifficult1Level = {&DrawDifficult1, &WriteTwoSteps};
const HundredthsLevel kDifficult5Level = {{}};
const HundredthsLevel kDifficult6Level = {kWordProblems};

const DrillButtonSpec kEasyButtons = LevelButtons({12, 2, 1}, kChapterTwelveButtons);
const DrillButtonSpec kNomalButtons = LevelButtons({12, 2, 2}, kChapterTwelveButtons);
const DrillButtonSpec kDifficultButtons = LevelButtons({12, 2, 3}, kChapterTwelveButtons);
const DrillButtonSpec kDifficult1Buttons = LevelButtons({12, 2, 4}, kChapterTwelveButtons);
const DrillButtonSpec kDifficult2Buttons = LevelButtons({12, 2, 5}, kChapterTwelveButtons);
// Level 6 answers in two cells, so it needs selectors to choose between them; digits also type
// while the hint is up, which is why its cells shrink their text to fit.
const DrillButtonSpec kDifficult3Buttons =
    LevelButtons({12, 2, 6}, {.selectors = kCells, .editingKeys = kChapterTwelveKeys, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficult4Buttons = LevelButtons({12, 2, 7}, kChapterTwelveButtons);
const DrillButtonSpec kDifficult5Buttons = LevelButtons({12, 2, 8}, kChapterTwelveButtons);
const DrillButtonSpec kDifficult6Buttons = LevelButtons({12, 2, 9}, kChapterTwelveButtons);

}  // namespace drills::menu12_2
