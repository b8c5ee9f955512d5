#include "drills/division/menu08_3/menu08_3_levels.h"

namespace drills::menu08_3 {
namespace {

// Rows are {divisor tens, divisor ones, quotient} (levels 1 and 2), {divisor tens, divisor ones,
// quotient tens, quotient ones} (levels 3 to 5 and 7) or {divisor tens, divisor ones, quotient
// tens} (level 6, whose quotient is whole tens).
int Divisor(const QuestionRow& row) { return 10 * row[0] + row[1]; }
int TwoDigitQuotient(const QuestionRow& row) { return 10 * row[2] + row[3]; }

// A three-digit dividend (11 and 12 never reach it).
bool KeepsEasyRow(const QuestionRow& row) { return Divisor(row) * row[2] > 110; }
// Room for a remainder of 1 or more that the ones take away without a borrow.
bool KeepsNomalRow(const QuestionRow& row) { return KeepsEasyRow(row) && Divisor(row) * row[2] % 10 <= 4; }
// Exact, a two-digit second product.
bool KeepsDifficultRow(const QuestionRow& row) {
  return Divisor(row) * TwoDigitQuotient(row) <= 999 && Divisor(row) * row[3] <= 99;
}
// A three-digit second product (101 or more) and room for a remainder of 9.
bool KeepsDifficult1Row(const QuestionRow& row) {
  return Divisor(row) * TwoDigitQuotient(row) + 9 <= 999 && Divisor(row) * row[3] >= 101;
}
// A three-digit second product and room for any remainder below the divisor.
bool KeepsTwoDigitRemainderRow(const QuestionRow& row) {
  return Divisor(row) * TwoDigitQuotient(row) < 1000 - Divisor(row) && Divisor(row) * row[3] > 100;
}
bool KeepsWholeTensRow(const QuestionRow& row) { return Divisor(row) * 10 * row[2] < 1000 - Divisor(row); }

constexpr LoopRange kOneDigitQuotientLoops[] = {{1, 5}, {1, 9}, {2, 9}};
constexpr LoopRange kTwoDigitQuotientLoops[] = {{1, 5}, {1, 9}, {1, 6}, {1, 9}};
constexpr LoopRange kTwoDigitRemainderLoops[] = {{2, 5}, {1, 9}, {2, 7}, {1, 9}};
constexpr LoopRange kWholeTensLoops[] = {{2, 5}, {1, 9}, {2, 6}};
// Levels 5 and 7 share it.
constexpr QuestionTableSpec kTwoDigitRemainderTable{kTwoDigitRemainderLoops, &KeepsTwoDigitRemainderRow};

LongDivisionQuestion ExactQuestion(const QuestionRow& row, DrillRandom&) { return {Divisor(row), row[2], 0}; }
// The remainder keeps the dividend's ones at 9 or below, so the ones take it away without a borrow.
LongDivisionQuestion NoBorrowQuestion(const QuestionRow& row, DrillRandom& random) {
  return {Divisor(row), row[2], random.Inclusive(1, 9 - Divisor(row) * row[2] % 10)};
}
LongDivisionQuestion ExactTwoDigitQuestion(const QuestionRow& row, DrillRandom&) {
  return {Divisor(row), TwoDigitQuotient(row), 0};
}
LongDivisionQuestion OneDigitRemainderQuestion(const QuestionRow& row, DrillRandom& random) {
  return {Divisor(row), TwoDigitQuotient(row), random.Inclusive(4, 9)};
}
LongDivisionQuestion TwoDigitRemainderQuestion(const QuestionRow& row, DrillRandom& random) {
  return {Divisor(row), TwoDigitQuotient(row), random.Inclusive(11, Divisor(row) - 1)};
}
LongDivisionQuestion WholeTensQuestion(const QuestionRow& row, DrillRandom& random) {
  return {Divisor(row), 10 * row[2], random.Inclusive(11, Divisor(row) - 1)};
}

constexpr std::string_view kRed = kAnswerRed;
constexpr DivisionCellSpec kEasyCell[] = {{DivisionCell::Quotient, {}}};
constexpr DivisionCellSpec kNomalCells[] = {{DivisionCell::Quotient, kRed}, {DivisionCell::Remainder, kRed}};
constexpr DivisionCellSpec kDifficultCells[] = {{DivisionCell::QuotientTens, kQuotientTensGreen},
                                                {DivisionCell::QuotientOnes, kQuotientOnesPurple}};
constexpr DivisionCellSpec kDifficult1Cells[] = {{DivisionCell::QuotientTens, kQuotientTensGreen},
                                                 {DivisionCell::QuotientOnes, kQuotientOnesPurple},
                                                 {DivisionCell::Remainder, kRed}};
constexpr DivisionCellSpec kTwoDigitRemainderCells[] = {{DivisionCell::QuotientTens, kQuotientTensGreen},
                                                        {DivisionCell::QuotientOnes, kQuotientOnesPurple},
                                                        {DivisionCell::RemainderTens, kRed},
                                                        {DivisionCell::RemainderOnes, kRed}};

constexpr WordProblem kTemplates[] = {
    {"1Num1まいの色紙を2Num2人で同じ数ずつ分けると、1人分は何まいになって、何まいあまりますか。"},
    {"アメが1Num1こあります。2Num2こずつふくろにつめると何ふくろできて何こあまりますか。"},
    {"チョークが1Num1本あります。これを2Num2クラスに同じ数ずつ分けると、1クラス何本になって、何本あまりますか。"},
    {"1Num1円を持っています。1こ2Num2円のせんべいを買うと、何こ買えていくらあまりますか。"},
    {"1Num1円を持っています。1こ2Num2円のチョコレートを買うと、何こ買えていくらあまりますか。"},
};
constexpr LongDivisionWords kWordProblems{
    .templates = kTemplates, .tokens = kNumTokens, .avoidsPreviousTemplate = false};

constexpr CellSelector kNomalSelectors[] = {{"1KetaAnswer", 0}, {"Amari1Answer", 1}};
constexpr CellSelector kQuotientSelectors[] = {{"10KetaAnswer", 0}, {"1KetaAnswer", 1}};
constexpr CellSelector kDifficult1Selectors[] = {{"10KetaAnswer", 0}, {"1KetaAnswer", 1}, {"AmariAnswer", 2}};
constexpr CellSelector kTwoDigitRemainderSelectors[] = {
    {"10KetaAnswer", 0}, {"1KetaAnswer", 1}, {"Amari1Answer", 2}, {"Amari2Answer", 3}};

// The frame moves in world x and goes back to cell 0 at each question; two-step solutions carry
// the colour code, and their hint turns the divisor blue.
constexpr LongDivisionLevel Level(QuestionTableSpec table,
                                  LongDivisionQuestion (*draw)(const QuestionRow&, DrillRandom&), int quotientDigits,
                                  std::span<const DivisionCellSpec> cells, const LongDivisionWords* words,
                                  bool keysHideWithHint) {
  return {.dividendDigits = 3,
          .divisorDigits = 2,
          .quotientDigits = quotientDigits,
          .table = table,
          .draw = draw,
          .cells = cells,
          .notes = quotientDigits == 2 ? &kChapter8Notes : &kPlainNotes,
          .frame = cells.size() > 1 ? FrameMove::WorldX : FrameMove::None,
          .words = words,
          .keysHideWithHint = keysHideWithHint};
}

}  // namespace

const LongDivisionLevel kEasyLevel =
    Level({kOneDigitQuotientLoops, &KeepsEasyRow}, &ExactQuestion, 1, kEasyCell, nullptr, true);
const LongDivisionLevel kNomalLevel =
    Level({kOneDigitQuotientLoops, &KeepsNomalRow}, &NoBorrowQuestion, 1, kNomalCells, nullptr, true);
const LongDivisionLevel kDifficultLevel =
    Level({kTwoDigitQuotientLoops, &KeepsDifficultRow}, &ExactTwoDigitQuestion, 2, kDifficultCells, nullptr, true);
const LongDivisionLevel kDifficult1Level = Level({kTwoDigitQuotientLoops, &KeepsDifficult1Row},
                                                 &OneDigitRemainderQuestion, 2, kDifficult1Cells, nullptr, false);
const LongDivisionLevel kDifficult2Level =
    Level(kTwoDigitRemainderTable, &TwoDigitRemainderQuestion, 2, kTwoDigitRemainderCells, nullptr, false);
const LongDivisionLevel kDifficult3Level =
    Level({kWholeTensLoops, &KeepsWholeTensRow}, &WholeTensQuestion, 2, kTwoDigitRemainderCells, nullptr, false);
const LongDivisionLevel kDifficult4Level =
    Level(kTwoDigitRemainderTable, &TwoDigitRemainderQuestion, 2, kTwoDigitRemainderCells, &kWordProblems, true);

// The digit keys type also while the hint shows, in every level; where they sit in the answering
// controls the hint hides them.
const DrillButtonSpec kEasyButtons = LevelButtons({8, 3, 1}, {.digitsTypeDuringHint = true});
const DrillButtonSpec kNomalButtons =
    LevelButtons({8, 3, 2}, {.selectors = kNomalSelectors, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficultButtons =
    LevelButtons({8, 3, 3}, {.selectors = kQuotientSelectors, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficult1Buttons =
    LevelButtons({8, 3, 4}, {.selectors = kDifficult1Selectors, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficult2Buttons =
    LevelButtons({8, 3, 5}, {.selectors = kTwoDigitRemainderSelectors, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficult3Buttons =
    LevelButtons({8, 3, 6}, {.selectors = kTwoDigitRemainderSelectors, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficult4Buttons =
    LevelButtons({8, 3, 7}, {.selectors = kTwoDigitRemainderSelectors, .digitsTypeDuringHint = true});

}  // namespace drills::menu08_3
