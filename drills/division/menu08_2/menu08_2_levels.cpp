#include "drills/division/menu08_2/menu08_2_levels.h"

namespace drills::menu08_2 {
namespace {

// Rows are {divisor tens, divisor ones, quotient} or {divisor tens, divisor ones, quotient,
// remainder}; P is the product of divisor and quotient and W the dividend.
int Divisor(const QuestionRow& row) { return 10 * row[0] + row[1]; }
int Product(const QuestionRow& row) { return Divisor(row) * row[2]; }
int Dividend(const QuestionRow& row) { return Product(row) + row[3]; }

// Exact, without a carry from the divisor's ones.
bool KeepsEasyRow(const QuestionRow& row) { return Product(row) <= 99 && row[2] * row[1] <= 9; }
// No carry; a remainder of 2 or more that the ones take away without a borrow.
bool KeepsNomalRow(const QuestionRow& row) {
  return row[2] * row[1] <= 9 && Dividend(row) <= 99 && Dividend(row) % 10 - Product(row) % 10 >= 2;
}
// No carry; the ones of the subtraction borrow.
bool KeepsDifficultRow(const QuestionRow& row) {
  return row[2] * row[1] <= 9 && Dividend(row) <= 99 && Dividend(row) % 10 <= Product(row) % 10;
}
// The ones product carries (10 does not count) and the ones of the subtraction borrow.
bool KeepsDifficult1Row(const QuestionRow& row) {
  return row[1] * row[2] >= 11 && Dividend(row) <= 99 && Dividend(row) % 10 <= Product(row) % 10;
}
// The ones product carries; a two-digit remainder below the divisor.
bool KeepsTwoDigitRemainderRow(const QuestionRow& row) {
  return row[3] < Divisor(row) && row[1] * row[2] >= 11 && Dividend(row) <= 99;
}

constexpr LoopRange kExactLoops[] = {{1, 5}, {1, 4}, {2, 6}};
constexpr LoopRange kRemainderLoops[] = {{1, 5}, {1, 4}, {2, 6}, {1, 9}};
// The remainder runs 11 .. divisor - 1: to the largest divisor's, the predicate stopping it.
constexpr LoopRange kTwoDigitRemainderLoops[] = {{1, 4}, {1, 8}, {2, 4}, {11, 47}};

LongDivisionQuestion RowQuestion(const QuestionRow& row, DrillRandom&) { return {Divisor(row), row[2], row[3]}; }

constexpr std::string_view kRed = kAnswerRed;
constexpr DivisionCellSpec kQuotientCell[] = {{DivisionCell::Quotient, kRed}};
constexpr DivisionCellSpec kQuotientAndRemainderCells[] = {{DivisionCell::Quotient, kRed},
                                                           {DivisionCell::Remainder, kRed}};
constexpr DivisionCellSpec kTwoDigitRemainderCells[] = {
    {DivisionCell::Quotient, kRed}, {DivisionCell::RemainderTens, kRed}, {DivisionCell::RemainderOnes, kRed}};

constexpr WordProblem kTemplates[] = {
    {"1Num1円で1本2Num2円のえん筆は何本買えていくらあまりますか。"},
    {"1Num1円で1こ2Num2円のせんべいは何こ買えていくらあまりますか。"},
    {"1Num1円で1こ2Num2円のあめは何こ買えていくらあまりますか。"},
    {"1Num1円で1こ2Num2円のガムは何こ買えていくらあまりますか。"},
    {"1Num1円で1こ2Num2円のチョコレートは何こ買えていくらあまりますか。"},
    {"アメが1Num1こあります。2Num2こずつふくろにつめると何ふくろできて何こあまりますか。"},
    {"ガムが1Num1こあります。2Num2こずつふくろにつめると何ふくろできて何こあまりますか。"},
    {"チョコレートが1Num1こあります。2Num2こずつふくろにつめると何ふくろできて何こあまりますか。"},
};
constexpr LongDivisionWords kWordProblems{
    .templates = kTemplates, .tokens = kNumTokens, .avoidsPreviousTemplate = true};

constexpr CellSelector kRemainderSelectors[] = {{"1KetaAnswer", 0}, {"AmariAnswer", 1}};
constexpr CellSelector kTwoDigitRemainderSelectors[] = {{"1KetaAnswer", 0}, {"Amari1Answer", 1}, {"Amari2Answer", 2}};

// The frame moves in local x and stays on its cell for the next question.
constexpr LongDivisionLevel Level(QuestionTableSpec table, std::span<const DivisionCellSpec> cells,
                                  const LongDivisionWords* words, bool keysHideWithHint) {
  return {.dividendDigits = 2,
          .divisorDigits = 2,
          .quotientDigits = 1,
          .table = table,
          .draw = &RowQuestion,
          .cells = cells,
          .frame = cells.size() > 1 ? FrameMove::LocalX : FrameMove::None,
          .selection = SelectionAtNewQuestion::Kept,
          .words = words,
          .keysHideWithHint = keysHideWithHint};
}

// Levels 5 and 6 share it.
constexpr QuestionTableSpec kTwoDigitRemainderTable{kTwoDigitRemainderLoops, &KeepsTwoDigitRemainderRow};

}  // namespace

const LongDivisionLevel kEasyLevel = Level({kExactLoops, &KeepsEasyRow}, kQuotientCell, nullptr, false);
const LongDivisionLevel kNomalLevel =
    Level({kRemainderLoops, &KeepsNomalRow}, kQuotientAndRemainderCells, nullptr, false);
const LongDivisionLevel kDifficultLevel =
    Level({kRemainderLoops, &KeepsDifficultRow}, kQuotientAndRemainderCells, nullptr, false);
const LongDivisionLevel kDifficult1Level =
    Level({kRemainderLoops, &KeepsDifficult1Row}, kQuotientAndRemainderCells, nullptr, true);
const LongDivisionLevel kDifficult2Level = Level(kTwoDigitRemainderTable, kTwoDigitRemainderCells, nullptr, true);
const LongDivisionLevel kDifficult3Level =
    Level(kTwoDigitRemainderTable, kTwoDigitRemainderCells, &kWordProblems, false);

// The digit keys type also while the hint shows, in every level.
const DrillButtonSpec kEasyButtons = LevelButtons({8, 2, 1}, {.digitsTypeDuringHint = true});
const DrillButtonSpec kNomalButtons =
    LevelButtons({8, 2, 2}, {.selectors = kRemainderSelectors, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficultButtons =
    LevelButtons({8, 2, 3}, {.selectors = kRemainderSelectors, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficult1Buttons =
    LevelButtons({8, 2, 4}, {.selectors = kRemainderSelectors, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficult2Buttons =
    LevelButtons({8, 2, 5}, {.selectors = kTwoDigitRemainderSelectors, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficult3Buttons =
    LevelButtons({8, 2, 6}, {.selectors = kTwoDigitRemainderSelectors, .digitsTypeDuringHint = true});

}  // namespace drills::menu08_2
