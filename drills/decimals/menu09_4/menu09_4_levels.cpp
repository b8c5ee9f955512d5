#include "drills/decimals/menu09_4/menu09_4_levels.h"

namespace drills::menu09_4 {
namespace {

// Letters name the first number's places (T tens, O ones, t tenths, h hundredths), primed ones (a
// trailing 2) the second number's; each digit is drawn in the order written.

// No borrowing: each digit of the second number is below the first number's digit in its place.
ColumnQuestion DrawEasy(DrillRandom& r, int) {
  const int O = r.Inclusive(4, 9), t = r.Inclusive(3, 9), h = r.Inclusive(3, 9);
  const int O2 = r.Inclusive(1, O - 1), t2 = r.Inclusive(1, t - 1), h2 = r.Inclusive(1, h - 1);
  return {DrawnNumber({O, t, h}, 2), DrawnNumber({O2, t2, h2}, 2)};
}

ColumnQuestion DrawNomal(DrillRandom& r, int) {
  const int T = r.Inclusive(4, 9), O = r.Inclusive(4, 9), t = r.Inclusive(4, 9), h = r.Inclusive(4, 9);
  const int T2 = r.Inclusive(1, T - 1), O2 = r.Inclusive(1, O - 1), t2 = r.Inclusive(1, t - 1),
            h2 = r.Inclusive(1, h - 1);
  return {DrawnNumber({T, O, t, h}, 2), DrawnNumber({T2, O2, t2, h2}, 2)};
}

// The ones lend ten tenths and keep at least 1 in the answer.
ColumnQuestion DrawDifficult(DrillRandom& r, int) {
  const int O = r.Inclusive(5, 9), t = r.Inclusive(4, 7), h = r.Inclusive(5, 9);
  const int O2 = r.Inclusive(1, O - 2), t2 = r.Inclusive(t + 1, 9), h2 = r.Inclusive(1, h - 1);
  return {DrawnNumber({O, t, h}, 2), DrawnNumber({O2, t2, h2}, 2), Decimal(O)};
}

ColumnQuestion DrawDifficult1(DrillRandom& r, int) {
  const int T = r.Inclusive(4, 9), O = r.Inclusive(4, 9), t = r.Inclusive(4, 6), h = r.Inclusive(4, 9);
  const int T2 = r.Inclusive(1, T - 1), O2 = r.Inclusive(1, O - 1), t2 = r.Inclusive(t + 1, 9),
            h2 = r.Inclusive(1, h - 1);
  return {DrawnNumber({T, O, t, h}, 2), DrawnNumber({T2, O2, t2, h2}, 2), Decimal(O)};
}

ColumnQuestion DrawDifficult2(DrillRandom& r, int) {
  const int T = r.Inclusive(1, 9), O = r.Inclusive(4, 9), t = r.Inclusive(4, 6), h = r.Inclusive(4, 9);
  const int O2 = r.Inclusive(1, O - 1), t2 = r.Inclusive(t + 1, 9), h2 = r.Inclusive(1, h - 1);
  return {DrawnNumber({T, O, t, h}, 2), DrawnNumber({O2, t2, h2}, 2)};
}

// A decimal from a whole number: every place borrows.
ColumnQuestion DrawDifficult3(DrillRandom& r, int) {
  const int T = r.Inclusive(1, 9), O = r.Inclusive(4, 8);
  const int O2 = r.Inclusive(O + 1, 9), t2 = r.Inclusive(1, 8), h2 = r.Inclusive(1, 8);
  return {DrawnNumber({T, O}, 0), DrawnNumber({O2, t2, h2}, 2)};
}

// Thousandths from tenths; the second number is drawn first. O is at most 8, so that 1..(9 - O)
// holds a tenths digit.
ColumnQuestion DrawDifficult4(DrillRandom& r, int) {
  const int t2 = r.Inclusive(5, 9), h2 = r.Inclusive(1, 9), m2 = r.Inclusive(1, 9);
  const int O = r.Inclusive(1, 8), t = r.Inclusive(1, 9 - O);
  return {DrawnNumber({O, t}, 1), DrawnNumber({0, t2, h2, m2}, 3)};
}

// Every problem borrows from the ones; problem 3 also from the tens (its second number has no tens
// digit when T2 is 0).
ColumnQuestion DrawDifficult5(DrillRandom& r, int problem) {
  if (problem == 3) {
    const int T = r.Inclusive(4, 6), O = r.Inclusive(1, 7), t = r.Inclusive(1, 7), h = r.Inclusive(5, 9);
    const int T2 = r.Inclusive(0, 1), O2 = r.Inclusive(O + 1, 9), t2 = r.Inclusive(t + 1, 9),
              h2 = r.Inclusive(1, h - 1);
    return {DrawnNumber({T, O, t, h}, 2), DrawnNumber({T2, O2, t2, h2}, 2)};
  }
  const int O = problem == 2 ? r.Inclusive(1, 9) : r.Inclusive(1, 2), t = r.Inclusive(1, 7), h = r.Inclusive(5, 7);
  const int t2 = r.Inclusive(t + 1, 9), h2 = r.Inclusive(1, h - 1);
  return {DrawnNumber({O, t, h}, 2), DrawnNumber({0, t2, h2}, 2)};
}

constexpr const char* kMondaiList[] = {
    "ジュースがびんに1Num1L入っています。2Num2Lを飲みました。ジュースは何Lのこっていますか。",
    "牛乳がに1Num1Lありました。朝2Num2Lを飲みました。牛乳は何Lのこっていますか。",
    "お米が家に1Num1kgあります。夕飯で2Num2kg食べました。お米は何kgのこっていますか。",
    "ガソリンが車に1Num1L入っています。旅行でガソリンを2Num2L使いました。車にのこっているガソリンは何Lですか。",
};

}  // namespace

// subtraction, layout, worked-column forms, lowered ones, draw, problems
const DecimalColumnLevel kEasyLevel = {true, ColumnLayout::Columns, kPlain, kPlain, false, &DrawEasy};
const DecimalColumnLevel kNomalLevel = {true, ColumnLayout::Columns, kPlain, kPlain, false, &DrawNomal};
const DecimalColumnLevel kDifficultLevel = {true, ColumnLayout::Columns, kPlain, kPlain, true, &DrawDifficult};
const DecimalColumnLevel kDifficult1Level = {true, ColumnLayout::Columns, kPlain, kPlain, true, &DrawDifficult1};
const DecimalColumnLevel kDifficult2Level = {true, ColumnLayout::Expression, kPlain, kPlain, false, &DrawDifficult2};
const DecimalColumnLevel kDifficult3Level = {true, ColumnLayout::Expression, 2, kPlain, false, &DrawDifficult3};
const DecimalColumnLevel kDifficult4Level = {true, ColumnLayout::Expression, 3, 3, false, &DrawDifficult4};
const DecimalColumnLevel kDifficult5Level = {true,  ColumnLayout::WordProblem, 2,          2,
                                             false, &DrawDifficult5,           kMondaiList};

const DrillButtonSpec kEasyButtons = LevelButtons({9, 4, 1}, kChapterNineButtons);
const DrillButtonSpec kNomalButtons = LevelButtons({9, 4, 2}, kChapterNineButtons);
const DrillButtonSpec kDifficultButtons = LevelButtons({9, 4, 3}, kChapterNineButtons);
const DrillButtonSpec kDifficult1Buttons = LevelButtons({9, 4, 4}, kChapterNineButtons);
const DrillButtonSpec kDifficult2Buttons = LevelButtons({9, 4, 5}, kChapterNineButtons);
const DrillButtonSpec kDifficult3Buttons = LevelButtons({9, 4, 6}, kChapterNineButtons);
const DrillButtonSpec kDifficult4Buttons = LevelButtons({9, 4, 7}, kChapterNineButtons);
const DrillButtonSpec kDifficult5Buttons = LevelButtons({9, 4, 8}, kChapterNineButtons);

}  // namespace drills::menu09_4
