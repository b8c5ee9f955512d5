// The long-division word problems of units 4_2 and 4_3: templates and unit words, and the hidden
// figure.
#include <gtest/gtest.h>

#include "drills/division/menu04_2/menu04_2_levels.h"
#include "tests/drills/long_division_fixture.h"

namespace {

using Ranges = std::vector<std::pair<int, int>>;

// The draws are divisor, quotient and template: 4 x 24 = 96. The scripted template 0 is refused
// for the first question, which is why the template's range is asked for twice.
TEST(LongDivisionWordProblems, Unit4_2Level5AsksLevel1sDivisionsInSixTemplates) {
  tests::Menu04_2Level level(5, {4, 24, 0, 1});
  EXPECT_EQ(level.m_draws->Ranges(), (Ranges{{2, 4}, {13, 36}, {0, 5}, {0, 5}})) << "template 0 never comes first";
  EXPECT_EQ(level.At({0, 0}), "96まいのカードを4人で同じ数ずつ分けます。1人分は何まいになりますか。");
  // Template 0 is accepted now that another question has come before it: 72 / 3 = 24.
  level.Script({3, 24, 0});
  level.AnswerWrongThrice("11");
  level.Tap("Difficult2NextButton");
  EXPECT_EQ(level.At({0, 0}), "72このクッキーを1人に3こずつ分けます。何人に分けられますか。");
  EXPECT_EQ(level.At({2, 3}), "人");
  // The division stays hidden behind the sentence until the hint.
  EXPECT_EQ(level.ScaleAt({1, 0}), 0);
  level.AnswerWrongThrice("11");
  EXPECT_EQ(level.ScaleAt({1, 0}), 1);
  EXPECT_EQ(level.At({1, 1, 3}), "2 4");
  EXPECT_EQ(level.At({1, 0, 1}), "<color=#3D589A>3</color>") << "level 2's colours";
  EXPECT_EQ(level.Cell(0) + level.Cell(1), "24");
}

// The third draw is the remainder, capped at one less than the divisor: 4 x 16 + 3 = 67.
TEST(LongDivisionWordProblems, Unit4_2Level6NamesTheDivisorFirstInTemplate1) {
  tests::Menu04_2Level level(6, {4, 16, 3, 1});
  EXPECT_EQ(level.m_draws->Ranges(), (Ranges{{2, 7}, {13, 36}, {1, 3}, {0, 4}}));
  EXPECT_EQ(level.At({0, 0}), "4人で67まいの色紙を同じ数ずつ分けます。1人分は何まいになって何まいあまりますか。");
  EXPECT_EQ(level.At({2, 5}), "まい");
  EXPECT_EQ(level.At({2, 6}), "まい");
  // Three digits fill the two quotient cells and the remainder cell.
  level.AnswerWrongThrice("111");
  EXPECT_EQ(level.Cell(2), "<color=#ff0000>3</color>");
  EXPECT_EQ(level.At({1, 0, 0}), "<color=#408735>6 7</color>");
  EXPECT_EQ(level.At({1, 1, 3}), "1 6");
}

}  // namespace
