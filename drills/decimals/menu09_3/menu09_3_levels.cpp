#include "drills/decimals/menu09_3/menu09_3_levels.h"

namespace drills::menu09_3 {
namespace {

// Letters name the first number's places (T tens, O ones, t tenths, h hundredths, m thousandths),
// primed ones (a trailing 2) the second number's; each digit is drawn in the order written.

ColumnQuestion DrawEasy(DrillRandom& r, int) {
  const int O = r.Inclusive(1, 4), t = r.Inclusive(1, 4), h = r.Inclusive(1, 4);
  const int O2 = r.Inclusive(1, 4), t2 = r.Inclusive(1, 4), h2 = r.Inclusive(1, 4);
  return {DrawnNumber({O, t, h}, 2), DrawnNumber({O2, t2, h2}, 2)};
}

ColumnQuestion DrawNomal(DrillRandom& r, int) {
  const int T = r.Inclusive(1, 4), O = r.Inclusive(1, 4), t = r.Inclusive(1, 4), h = r.Inclusive(1, 4);
  const int T2 = r.Inclusive(1, 4), O2 = r.Inclusive(1, 4), t2 = r.Inclusive(1, 4), h2 = r.Inclusive(1, 4);
  return {DrawnNumber({T, O, t, h}, 2), DrawnNumber({T2, O2, t2, h2}, 2)};
}

// Tenths into ones.
ColumnQuestion DrawDifficult(DrillRandom& r, int) {
  const int O = r.Inclusive(1, 4), t = r.Inclusive(1, 9), h = r.Inclusive(1, 4);
  const int O2 = r.Inclusive(1, 4), t2 = r.Inclusive(10 - t, 9), h2 = r.Inclusive(1, 4);
  return {DrawnNumber({O, t, h}, 2), DrawnNumber({O2, t2, h2}, 2)};
}

// Hundredths into tenths, tenths into ones. The hundredths digit h is at least 2, so that
// (11 - h)..9 holds a digit that carries with it.
ColumnQuestion DrawDifficult1(DrillRandom& r, int) {
  const int T = r.Inclusive(1, 4), O = r.Inclusive(1, 4), t = r.Inclusive(1, 9), h = r.Inclusive(2, 9);
  const int T2 = r.Inclusive(1, 4), O2 = r.Inclusive(1, 4), t2 = r.Inclusive(10 - t, 9), h2 = r.Inclusive(11 - h, 9);
  return {DrawnNumber({T, O, t, h}, 2), DrawnNumber({T2, O2, t2, h2}, 2)};
}

ColumnQuestion DrawDifficult2(DrillRandom& r, int) {
  const int T = r.Inclusive(1, 4), O = r.Inclusive(1, 4), t = r.Inclusive(1, 9), h = r.Inclusive(2, 9);
  const int O2 = r.Inclusive(1, 4), t2 = r.Inclusive(10 - t, 9), h2 = r.Inclusive(11 - h, 9);
  return {DrawnNumber({T, O, t, h}, 2), DrawnNumber({O2, t2, h2}, 2)};
}

// A whole number and a decimal, ones into tens; O from 2..9 for the same reason as above.
ColumnQuestion DrawDifficult3(DrillRandom& r, int) {
  const int T = r.Inclusive(1, 4), O = r.Inclusive(2, 9);
  const int O2 = r.Inclusive(11 - O, 9), t2 = r.Inclusive(1, 9), h2 = r.Inclusive(1, 9);
  return {DrawnNumber({T, O}, 0), DrawnNumber({O2, t2, h2}, 2)};
}

// Thousandths and tenths, tenths into ones; t from 2..9 as above. The second number is formed in
// thousandths and keeps the one place it needs (3.9).
ColumnQuestion DrawDifficult4(DrillRandom& r, int) {
  const int t = r.Inclusive(2, 9), h = r.Inclusive(1, 9), m = r.Inclusive(1, 9);
  const int O2 = r.Inclusive(1, 7), t2 = r.Inclusive(11 - t, 9);
  return {DrawnNumber({0, t, h, m}, 3), Decimal::Ratio(1000 * O2 + 100 * t2, 3)};
}

// Problems 0 and 1 bound the second hundredths digit by the first one's, as in problem 3, so the
// hundredths always carry; problem 3 draws O from 1..6 so that 1..(7 - O) holds a digit.
ColumnQuestion DrawDifficult5(DrillRandom& r, int problem) {
  if (problem == 2) {
    const int O = r.Inclusive(2, 4), t = r.Inclusive(1, 7), h = r.Inclusive(1, 7);
    return {DrawnNumber({O, t, h}, 2), Decimal(r.Inclusive(2, 4))};
  }
  if (problem == 3) {
    const int T = r.Inclusive(1, 2), O = r.Inclusive(1, 6), t = r.Inclusive(1, 7), h = r.Inclusive(1, 7);
    const int T2 = r.Inclusive(1, 4), O2 = r.Inclusive(1, 7 - O), t2 = r.Inclusive(10 - t, 9),
              h2 = r.Inclusive(10 - h, 9);
    return {DrawnNumber({T, O, t, h}, 2), DrawnNumber({T2, O2, t2, h2}, 2)};
  }
  const int O = r.Inclusive(1, 2), t = r.Inclusive(1, 7), h = r.Inclusive(1, 7);
  const int t2 = r.Inclusive(1, 7), h2 = r.Inclusive(10 - h, 9);
  return {DrawnNumber({O, t, h}, 2), DrawnNumber({0, t2, h2}, 2)};
}

constexpr const char* kMondaiList[] = {
    "ジュースがびんに1Num1L、コップに2Num2L入っています。ジュースはあわせて何Lありますか。",
    "牛乳が牛乳パックに1Num1L、コップに2Num2L入っています。牛乳はあわせて何Lありますか。",
    "お米が家に1Num1kgあります。スーパーで2Num2kg買ってきました。お米はあわせて何kgですか。",
    "ガソリンが車に1Num1L入っています。ガソリンスタンドで2Num2L入れました。車に入っているガソリンはあわせて何Lですか。",
};

}  // namespace

// subtraction, layout, worked-column forms, lowered ones, draw, problems
const DecimalColumnLevel kEasyLevel = {false, ColumnLayout::Columns, kPlain, kPlain, false, &DrawEasy};
const DecimalColumnLevel kNomalLevel = {false, ColumnLayout::Columns, kPlain, kPlain, false, &DrawNomal};
const DecimalColumnLevel kDifficultLevel = {false, ColumnLayout::Columns, kPlain, kPlain, false, &DrawDifficult};
const DecimalColumnLevel kDifficult1Level = {false, ColumnLayout::Columns, kPlain, kPlain, false, &DrawDifficult1};
const DecimalColumnLevel kDifficult2Level = {false, ColumnLayout::Expression, kPlain, kPlain, false, &DrawDifficult2};
const DecimalColumnLevel kDifficult3Level = {false, ColumnLayout::Expression, 2, kPlain, false, &DrawDifficult3};
const DecimalColumnLevel kDifficult4Level = {false, ColumnLayout::Expression, 3, 3, false, &DrawDifficult4};
const DecimalColumnLevel kDifficult5Level = {false, ColumnLayout::WordProblem, 2,          2,
                                             false, &DrawDifficult5,           kMondaiList};

const DrillButtonSpec kEasyButtons = LevelButtons({9, 3, 1}, kChapterNineButtons);
const DrillButtonSpec kNomalButtons = LevelButtons({9, 3, 2}, kChapterNineButtons);
const DrillButtonSpec kDifficultButtons = LevelButtons({9, 3, 3}, kChapterNineButtons);
const DrillButtonSpec kDifficult1Buttons = LevelButtons({9, 3, 4}, kChapterNineButtons);
const DrillButtonSpec kDifficult2Buttons = LevelButtons({9, 3, 5}, kChapterNineButtons);
const DrillButtonSpec kDifficult3Buttons = LevelButtons({9, 3, 6}, kChapterNineButtons);
const DrillButtonSpec kDifficult4Buttons = LevelButtons({9, 3, 7}, kChapterNineButtons);
const DrillButtonSpec kDifficult5Buttons = LevelButtons({9, 3, 8}, kChapterNineButtons);

}  // namespace drills::menu09_3
