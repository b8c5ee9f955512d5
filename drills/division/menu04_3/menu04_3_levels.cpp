#include "drills/division/menu04_3/menu04_3_levels.h"

#include "drills/common/sharing_problems.h"

namespace drills::menu04_3 {
namespace {

// Each product of the worked division keeps its width: d x h one digit, d x 10t three digits,
// d x o two digits, so the dividend stays below 1000.
bool DigitsCarry(int d, int q) {
  const int t = q / 10 % 10, o = q % 10;
  return o != 0 && t != 0 && d * t >= 10 && d * o >= 10;
}
bool KeepsEasyQuotient(int d, int q) { return d * q <= 999 && DigitsCarry(d, q); }
bool KeepsNomalQuotient(int d, int q) { return d * q <= 990 && DigitsCarry(d, q); }
bool KeepsDifficultQuotient(int d, int q) { return d * q <= 990 && q % 10 != 0 && d * (q % 10) >= 10; }
// Level 3's candidate: the draw with its tens digit set to 0.
int WithoutTens(int drawn) { return drawn / 100 * 100 + drawn % 10; }

constexpr WordProblem kSharingProblems[] = {
    {"1Number1まいの色紙を2Number2人で同じ数ずつ分けます。1人分は何まいになりますか。", "まい"},
    {"アメを1Number1こもらいました。これを2Number2人で同じ数ずつ分けます。1人分は何こになりますか。", "こ"},
    {"1Number1cmのロープを2Number2人で同じ長さで分けます。1人分は何cmになりますか。", "cm"},
    {"1Number1人の子どもを同じ人数ずつ2Number2チームに分けると1チームは何人になりますか。", "人"},
    {"1Number1この箱を同じ数ずつ2Number2台のトラックにつみます。1台に何この箱をつめばよいでしょう。", "こ"},
    {"1週間で1Number1ページの本を読もうと思います。1日に何ページ読めばよいでしょう。", "ページ"},
};
constexpr int kWeekProblem = 5;  // a week has 7 days: the divisor is 7

constexpr CellSelector kQuotientSelectors[] = {{"100KetaAnswer", 0}, {"10KetaAnswer", 1}, {"1KetaAnswer", 2}};
constexpr CellSelector kRemainderSelectors[] = {
    {"100KetaAnswer", 0}, {"10KetaAnswer", 1}, {"1KetaAnswer", 2}, {"AmariAnswer", 3}};
// The word problems' remainder cell carries this name.
constexpr CellSelector kProblemRemainderSelectors[] = {
    {"100KetaAnswer", 0}, {"10KetaAnswer", 1}, {"1KetaAnswer", 2}, {"AnariAnswer", 3}};

// The quotient's hundreds, tens and ones, then the remainder.
constexpr DivisionCellSpec kQuotientCells[] = {
    {DivisionCell::QuotientHundreds}, {DivisionCell::QuotientTens}, {DivisionCell::QuotientOnes}};
constexpr DivisionCellSpec kRemainderCells[] = {{DivisionCell::QuotientHundreds},
                                                {DivisionCell::QuotientTens},
                                                {DivisionCell::QuotientOnes},
                                                {DivisionCell::Remainder}};

// Level 4 draws its template between the divisor and the quotient; the week's template fixes d = 7.
constexpr LongDivisionWords kSharingWords{.templates = kSharingProblems,
                                          .tokens = kNumberTokens,
                                          .avoidsPreviousTemplate = true,
                                          .unitWords = true,
                                          .drawnAfterDivisor = true,
                                          .weekTemplate = kWeekProblem};
constexpr LongDivisionWords kRemainderWords{.templates = kSharingWithRemainderProblems,
                                            .tokens = kNumberTokens,
                                            .avoidsPreviousTemplate = true,
                                            .unitWords = true};

// A level of divisors 2..8 and quotient candidates from 111..299, at most 10,001 of them tested.
constexpr LongDivisionLevel Level(bool (*keeps)(int, int), bool hasRemainder, int (*quotientOf)(int),
                                  const LongDivisionWords* words = nullptr) {
  return {.dividendDigits = 3,
          .divisorDigits = 1,
          .quotientDigits = 3,
          .candidates = {2, 8, 111, 299, quotientOf, keeps, true, hasRemainder},
          .cells = hasRemainder ? std::span<const DivisionCellSpec>(kRemainderCells) : kQuotientCells,
          .words = words};
}

}  // namespace

const LongDivisionLevel kEasyLevel = Level(&KeepsEasyQuotient, false, nullptr);
const LongDivisionLevel kNomalLevel = Level(&KeepsNomalQuotient, true, nullptr);
const LongDivisionLevel kDifficultLevel = Level(&KeepsDifficultQuotient, true, &WithoutTens);
const LongDivisionLevel kDifficult1Level = Level(&KeepsEasyQuotient, false, nullptr, &kSharingWords);
const LongDivisionLevel kDifficult2Level = Level(&KeepsNomalQuotient, true, nullptr, &kRemainderWords);
const LongDivisionLevel kDifficult3Level = Level(&KeepsDifficultQuotient, true, &WithoutTens, &kRemainderWords);

// The digit keys type while the hint shows: they overwrite the revealed cells.

const DrillButtonSpec kEasyButtons =
    LevelButtons({4, 3, 1}, {.selectors = kQuotientSelectors, .digitsTypeDuringHint = true});
const DrillButtonSpec kNomalButtons =
    LevelButtons({4, 3, 2}, {.selectors = kRemainderSelectors, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficultButtons =
    LevelButtons({4, 3, 3}, {.selectors = kRemainderSelectors, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficult1Buttons =
    LevelButtons({4, 3, 4}, {.selectors = kQuotientSelectors, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficult2Buttons =
    LevelButtons({4, 3, 5}, {.selectors = kProblemRemainderSelectors, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficult3Buttons =
    LevelButtons({4, 3, 6}, {.selectors = kProblemRemainderSelectors, .digitsTypeDuringHint = true});

}  // namespace drills::menu04_3
