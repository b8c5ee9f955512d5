/*
 * Defines the six levels of unit 4_2 as constant tables. Each level pairs divisor and quotient
 * ranges with a rule that accepts or rejects a drawn pair, which keeps the dividend at two digits
 * and sets how hard the ones step is. The button tables have to agree with the level tables: a
 * level with a remainder takes the selector list with a third cell.
 */
#include "drills/division/menu04_2/long_division_levels.h"

#include "drills/division/sharing_problems.h"

namespace drills::menu04_2 {
namespace {

// The quotient is drawn again until the level's rule keeps it (q from 13..36, or 10 x 1..4).
bool KeepsEasyQuotient(int d, int q) { return d * q < 100 && q % 10 != 0 && d * (q % 10) >= 10; }
// The limit is 96, not 100, to leave room for a remainder below the divisor: 5 x 19 = 95 plus 4 is
// still 99, but 6 x 16 = 96 plus 5 would be 101.
bool KeepsNomalQuotient(int d, int q) { return d * q < 96 && q % 10 != 0 && d * (q % 10) >= 10; }
// Here the ones product has one digit: 4 x 22 passes with 4 x 2 = 8, while 4 x 23 gives 12 and is
// rejected.
bool KeepsDifficultQuotient(int d, int q) { return d * q < 96 && q % 10 != 0 && d * (q % 10) <= 9; }
// Expects q already in whole tens. 3 x 30 passes with 9, but 3 x 40 gives 12 and would make a
// three-digit dividend.
bool KeepsDifficult1Quotient(int d, int q) { return d * (q / 10) <= 9; }
int TimesTen(int drawn) { return 10 * drawn; }

// The sentence ends in a blank, as the children have always seen it.
constexpr WordProblem kSharingProblems[] = {
    {"1Number1このクッキーを1人に2Number2こずつ分けます。何人に分けられますか。", "人"},
    {"1Number1まいのカードを2Number2人で同じ数ずつ分けます。1人分は何まいになりますか。", "まい"},
    {"1Number1まいの色紙を2Number2人で同じ数ずつ分けます。1人分は何まいになりますか。", "まい"},
    {"アメを1Number1こもらいました。これを2Number2人で同じ数ずつ分けます。1人分は何こになりますか。", "こ"},
    {"1Number1cmのロープを2Number2人で同じ長さで分けます。1人分は何cmになりますか。", "cm"},
    {"1Number1人の子どもを同じ人数ずつ2Number2チームに分けると1チームは何人になりますか。 ", "人"},
};

constexpr CellSelector kQuotientCells[] = {{"10KetaAnswer", 0}, {"1KetaAnswer", 1}};
// Index 2 is the remainder cell, so this list goes with the levels whose hasRemainder is true.
constexpr CellSelector kQuotientAndRemainderCells[] = {{"10KetaAnswer", 0}, {"1KetaAnswer", 1}, {"AmariAnswer", 2}};

// A level of quotients drawn from 13..36.
constexpr LongDivisionLevel Level(int divisorMax, bool (*keeps)(int, int), bool hasRemainder, bool coloured,
                                  std::span<const WordProblem> problems = {}) {
  // A divisorMax above 7 would leave a divisor without any quotient: 8 x 13 is already 104. For 7
  // only 13 passes.
  return {.quotientDigits = 2,
          .divisorMin = 2,
          .divisorMax = divisorMax,
          .quotientDrawMin = 13,
          .quotientDrawMax = 36,
          .quotientOf = nullptr,
          .keepsQuotient = keeps,
          .boundedDraw = false,
          .hasRemainder = hasRemainder,
          .coloured = coloured,
          .problems = problems};
}

}  // namespace

const LongDivisionLevel kEasyLevel = Level(4, &KeepsEasyQuotient, false, false);
const LongDivisionLevel kNomalLevel = Level(7, &KeepsNomalQuotient, true, true);
const LongDivisionLevel kDifficultLevel = Level(4, &KeepsDifficultQuotient, true, true);
// Written out in full because Level() fixes the 13..36 draw and has no quotient conversion.
const LongDivisionLevel kDifficult1Level = {.quotientDigits = 2,
                                            .divisorMin = 2,
                                            .divisorMax = 4,
                                            .quotientDrawMin = 1,
                                            .quotientDrawMax = 4,
                                            .quotientOf = &TimesTen,
                                            .keepsQuotient = &KeepsDifficult1Quotient,
                                            .boundedDraw = false,
                                            .hasRemainder = true,
                                            .coloured = true};
// Level 5 asks level 1's divisions, level 6 level 2's, both with the coloured notes and hint.
const LongDivisionLevel kDifficult2Level = Level(4, &KeepsEasyQuotient, false, true, kSharingProblems);
const LongDivisionLevel kDifficult3Level = Level(7, &KeepsNomalQuotient, true, true, kSharingWithRemainderProblems);

// The digit keys type while the hint shows: they overwrite the revealed cells.

const DrillButtonSpec kEasyButtons =
    LevelButtons({4, 2, 1}, {.selectors = kQuotientCells, .digitsTypeDuringHint = true});
const DrillButtonSpec kNomalButtons =
    LevelButtons({4, 2, 2}, {.selectors = kQuotientAndRemainderCells, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficultButtons =
    LevelButtons({4, 2, 3}, {.selectors = kQuotientAndRemainderCells, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficult1Buttons =
    LevelButtons({4, 2, 4}, {.selectors = kQuotientAndRemainderCells, .digitsTypeDuringHint = true});
// Level 5 divides exactly, so it takes the two-cell list like level 1.
const DrillButtonSpec kDifficult2Buttons =
    LevelButtons({4, 2, 5}, {.selectors = kQuotientCells, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficult3Buttons =
    LevelButtons({4, 2, 6}, {.selectors = kQuotientAndRemainderCells, .digitsTypeDuringHint = true});

}  // namespace drills::menu04_2
