#include "drills/division/menu04_2/menu04_2_levels.h"

#include "drills/common/sharing_problems.h"

namespace drills::menu04_2 {
namespace {

// The quotient is drawn again until the level's rule keeps it (q from 13..36, or 10 x 1..4).
bool KeepsEasyQuotient(int d, int q) { return d * q < 100 && q % 10 != 0 && d * (q % 10) >= 10; }
bool KeepsNomalQuotient(int d, int q) { return d * q < 96 && q % 10 != 0 && d * (q % 10) >= 10; }
bool KeepsDifficultQuotient(int d, int q) { return d * q < 96 && q % 10 != 0 && d * (q % 10) <= 9; }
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

constexpr CellSelector kQuotientSelectors[] = {{"10KetaAnswer", 0}, {"1KetaAnswer", 1}};
constexpr CellSelector kRemainderSelectors[] = {{"10KetaAnswer", 0}, {"1KetaAnswer", 1}, {"AmariAnswer", 2}};

// The quotient's tens and ones, then the remainder, which the hint writes in red.
constexpr DivisionCellSpec kQuotientCells[] = {{DivisionCell::QuotientTens}, {DivisionCell::QuotientOnes}};
constexpr DivisionCellSpec kRemainderCells[] = {
    {DivisionCell::QuotientTens}, {DivisionCell::QuotientOnes}, {DivisionCell::Remainder, kAnswerRed}};

// Levels 2 to 6 colour the divisor and the dividend, in the notes and at the hint.
constexpr NoteStyle kColouredNotes{"#3D589A", {}, "#408735"};

constexpr LongDivisionWords kSharingWords{
    .templates = kSharingProblems, .tokens = kNumberTokens, .avoidsPreviousTemplate = true, .unitWords = true};
constexpr LongDivisionWords kRemainderWords{.templates = kSharingWithRemainderProblems,
                                            .tokens = kNumberTokens,
                                            .avoidsPreviousTemplate = true,
                                            .unitWords = true};

// Quotients drawn from 13..36, divisors from 2 to `divisorMax`.
constexpr CandidateDraw Candidates(int divisorMax, bool (*keeps)(int, int), bool hasRemainder) {
  return {2, divisorMax, 13, 36, nullptr, keeps, false, hasRemainder};
}

constexpr LongDivisionLevel Level(CandidateDraw candidates, const NoteStyle& notes,
                                  const LongDivisionWords* words = nullptr) {
  return {.dividendDigits = 2,
          .divisorDigits = 1,
          .quotientDigits = 2,
          .candidates = candidates,
          .cells = candidates.hasRemainder ? std::span<const DivisionCellSpec>(kRemainderCells) : kQuotientCells,
          .notes = &notes,
          .words = words};
}

}  // namespace

const LongDivisionLevel kEasyLevel = Level(Candidates(4, &KeepsEasyQuotient, false), kPlainNotes);
const LongDivisionLevel kNomalLevel = Level(Candidates(7, &KeepsNomalQuotient, true), kColouredNotes);
const LongDivisionLevel kDifficultLevel = Level(Candidates(4, &KeepsDifficultQuotient, true), kColouredNotes);
// Whole tens: 10 x 1..4.
const LongDivisionLevel kDifficult1Level =
    Level({2, 4, 1, 4, &TimesTen, &KeepsDifficult1Quotient, false, true}, kColouredNotes);
// Level 5 asks level 1's divisions, level 6 level 2's, both with the coloured notes and hint.
const LongDivisionLevel kDifficult2Level =
    Level(Candidates(4, &KeepsEasyQuotient, false), kColouredNotes, &kSharingWords);
const LongDivisionLevel kDifficult3Level =
    Level(Candidates(7, &KeepsNomalQuotient, true), kColouredNotes, &kRemainderWords);

// The digit keys type while the hint shows: they overwrite the revealed cells.

const DrillButtonSpec kEasyButtons =
    LevelButtons({4, 2, 1}, {.selectors = kQuotientSelectors, .digitsTypeDuringHint = true});
const DrillButtonSpec kNomalButtons =
    LevelButtons({4, 2, 2}, {.selectors = kRemainderSelectors, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficultButtons =
    LevelButtons({4, 2, 3}, {.selectors = kRemainderSelectors, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficult1Buttons =
    LevelButtons({4, 2, 4}, {.selectors = kRemainderSelectors, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficult2Buttons =
    LevelButtons({4, 2, 5}, {.selectors = kQuotientSelectors, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficult3Buttons =
    LevelButtons({4, 2, 6}, {.selectors = kRemainderSelectors, .digitsTypeDuringHint = true});

}  // namespace drills::menu04_2
