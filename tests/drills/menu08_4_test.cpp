// Unit 8_4, the rules of division: the four question tables, the texts of their examples, every
// row of level 3 written out, and the entry.
#include <gtest/gtest.h>

#include "drills/division/menu08_4/menu08_4_levels.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

using drills::menu08_4::kDifficultLevel;

TEST(Menu08_4, QuestionTablesHoldTheirRows) {
  const std::pair<const drills::RulesOfDivisionLevel*, std::size_t> tables[] = {
      {&drills::menu08_4::kEasyLevel, 3},
      {&drills::menu08_4::kNomalLevel, 72},
      {&kDifficultLevel, 210},
      {&drills::menu08_4::kDifficult1Level, 52}};
  for (const auto& [level, size] : tables) EXPECT_EQ(drills::QuestionTable(level->table).Size(), size);
  const drills::QuestionTable easy(drills::menu08_4::kEasyLevel.table);
  // A row holds the divisor and the quotient first: {4, 2} stands for 8 ÷ 4. The next test reaches
  // this row with draw 2.
  EXPECT_EQ(easy.Rows()[2], (drills::QuestionRow{4, 2, 0, 0}));
}

TEST(Menu08_4, TheScaledFactAndItsReduction) {
  tests::DrillLevel level(8, 4, 1, {2, 7});  // row {4, 2}: 8 ÷ 4, factor 7
  EXPECT_EQ(level.TextAt({1, 0}), "56 ÷ 28 ＝");
  // Draw 0 picks the row 6 ÷ 3. Factor 7 was just used and is refused, so 5 scales the row to 30 ÷
  // 15.
  level.Script({0, 7, 5});
  level.AnswerWrongThrice("1");
  level.Tap("EasyNextButton");
  EXPECT_EQ(level.TextAt({1, 0}), "30 ÷ 15 ＝") << "the factor 7 came again";
  tests::DrillLevel example(8, 4, 1, {1, 7});
  EXPECT_EQ(example.TextAt({1, 0}), "63 ÷ 21 ＝");
  example.Script({2, 7});
  example.Tap("BackSpaceButton");
  // The hint divides both numbers of 63 ÷ 21 by the factor 7, giving 9 and 3, with quotient 3 on
  // both lines. The entries at 3 and 4 only keep the positions aligned and are not compared.
  const char* hint[] = {"63", "21", "3", "", "", "9", "3", "3"};
  example.AnswerWrongThrice("12");
  for (int i : {0, 1, 2, 5, 6, 7}) EXPECT_EQ(example.TextAt({1, 1, i}), hint[i]) << i;
  EXPECT_EQ(example.TextAt({1, 1, 10, 0}), "÷ 7");
  // The answer is written without the red colour tags that other units put around it.
  EXPECT_EQ(example.TextAt({2, 0, 0}), "3");
}

TEST(Menu08_4, EveryLongDivisionRowIsWrittenOut) {
  const drills::QuestionTable table(kDifficultLevel.table);
  tests::DrillLevel level(8, 4, 3, {0});
  for (int i = 0; i < static_cast<int>(table.Size()); ++i) {
    const drills::QuestionRow& r = table.Rows()[i];
    // One draw is enough for a question here: it is the index of the row, so the loop can ask for
    // each row in turn.
    level.Script({i});
    level.Mode().SetQuestion();
    // A row holds the divisor's hundreds, then the tens and ones of the quotient. {4, 2, 7} gives
    // q = 27, w = 4 x 27 = 108 and ones = 4 x 7 = 28.
    const int q = 10 * r[1] + r[2], w = r[0] * q, ones = r[0] * r[2];
    ASSERT_EQ(level.TextAt({1, 1, 3}), std::to_string(q / 10) + " " + std::to_string(q % 10)) << i;
    EXPECT_EQ(level.TextAt({1, 0, 1}), std::to_string(r[0]) + " 0 0");
    // Nine characters are five digits with four spaces between them, as in "1 0 8 0 0".
    EXPECT_EQ(level.TextAt({1, 0, 0}).size(), 9u) << w;
    // What is left after the first step must equal the product taken away in the second, since the
    // division leaves no remainder.
    EXPECT_EQ(level.TextAt({1, 1, 1, 0}), level.TextAt({1, 1, 1, 1}));
    // Two-digit products are written with a space, as "2 8", so only one-digit ones can be
    // compared with the plain number.
    if (ones < 10) {
      EXPECT_EQ(level.TextAt({1, 1, 1, 1}), std::to_string(ones)) << "a one-digit d x o as itself";
    }
    EXPECT_EQ(level.TextAt({2, 0, 0}), "");
  }
}

TEST(Menu08_4, TheExampleLongDivision) {
  // Row {4, 2, 7} is index 54 of the table: 10800 ÷ 400.
  const drills::QuestionTable table(kDifficultLevel.table);
  // The row is searched by its contents, so the test still finds it if the table is reordered. It
  // must be in the table, because only a match ends the search.
  int index = 0;
  while (table.Rows()[index] != drills::QuestionRow{4, 2, 7, 0}) ++index;
  tests::DrillLevel level(8, 4, 3, {index});
  EXPECT_EQ(level.TextAt({1, 0, 0}), "1 0 8 0 0");
  EXPECT_EQ(level.TextAt({1, 0, 1}), "4 0 0");
  // The first step takes 4 x 2 = 8 from 10 and leaves 2; bringing down the 8 gives the 28 of the
  // next line, which is 4 x 7.
  EXPECT_EQ(level.TextAt({1, 1, 0, 0}), "8 0");
  EXPECT_EQ(level.TextAt({1, 1, 1, 0}), "2 8");
  EXPECT_EQ(level.TextAt({1, 1, 3}), "2 7");
  level.Type("27");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 1);
}

}  // namespace
