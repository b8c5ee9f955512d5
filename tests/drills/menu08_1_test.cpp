// Unit 8_1, division by tens: the draws of its three levels, the two-cell keypad entry, the
// editing keys and the hints.
#include <gtest/gtest.h>

#include "drills/division/menu08_1/menu08_1_levels.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

using Ranges = std::vector<std::pair<int, int>>;

TEST(Menu08_1, EachLevelDrawsFromItsRangesAndNeverRepeatsTensOrQuotient) {
  struct Case {
    int level;
    std::vector<int> draws;
    Ranges ranges;
    std::string question;
  };
  // Level 1 draws the divisor's tens and the quotient: 4 and 6 give 40 x 6 = 240. Level 2 adds a
  // remainder in tens: 6, 4 and 1 give 60 x 4 + 10 = 250. Its last range ends at 5, one below the
  // 6 drawn first, so the remainder stays smaller than the divisor.
  const Case cases[] = {
      {1, {4, 6}, {{3, 6}, {3, 6}}, "240 ÷ 40"},
      {2, {6, 4, 1}, {{3, 9}, {4, 8}, {1, 5}}, "250 ÷ 60"},
      {3, {3, 3, 2, 0, 4}, {{3, 7}, {3, 7}, {1, 2}, {0, 4}, {0, 4}}, ""},
  };
  for (const Case& c : cases) {
    tests::DrillLevel level(8, 1, c.level, c.draws);
    EXPECT_EQ(level.m_draws->Ranges(), c.ranges) << "level " << c.level;
    // Level 3 has no question in the table; its sentence and its expression are checked after the
    // loop.
    if (c.level < 3) {
      EXPECT_EQ(level.TextAt({1, 0}), c.question);
    }
  }
  tests::DrillLevel word(8, 1, 3, {3, 3, 2, 0, 4});
  EXPECT_EQ(word.TextAt({0, 0}), "110円で1こ30円のチョコレートは何こ買えていくらあまりますか。");
  EXPECT_EQ(word.TextAt({1, 0}), "110 ÷ 30");
  // The expression 110 ÷ 30 is already written but has scale 0, so the pupil has only the sentence
  // to start from.
  EXPECT_EQ(word.ScaleAt({1, 0}), 0);

  // After 4 and 6, the second question refuses tens 4 twice and takes 6, then refuses quotient 6
  // and takes 5: 60 x 5 = 300.
  tests::DrillLevel easy(8, 1, 1, {4, 6, 4, 4, 6, 6, 5});
  easy.AnswerWrongThrice("1");
  easy.Tap("EasyNextButton");
  EXPECT_EQ(easy.TextAt({1, 0}), "300 ÷ 60") << "tens 4 and quotient 6 came again";
}

TEST(Menu08_1, TwoCellsTakeTwoDigitsEachAndOnlyAnAppendedKeyMovesOn) {
  tests::DrillLevel level(8, 1, 2, {6, 4, 1});
  auto& mode = level.ModeAs<drills::TensDivisorMode>();
  level.Type("4");
  EXPECT_EQ(mode.SelectNumber(), 0) << "one key into an empty cell";
  level.Type("7");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "47");
  EXPECT_EQ(mode.SelectNumber(), 1);
  // The 1 goes into an empty cell and the 0 is appended to it, so the selection wraps from the
  // second cell back to the first.
  level.Type("10");
  EXPECT_EQ(level.TextAt({2, 1, 0}), "10");
  EXPECT_EQ(mode.SelectNumber(), 0);
  // The first cell already holds two digits, so the key starts it afresh: 47 becomes 5, not 475.
  // That counts as a first key, and the selection stays.
  level.Type("5");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "5");
  level.p.h.Wait(0.2);
  const engine::Vec3 frame = level.ObjectAt({2, 2})->Position(), cell = level.ObjectAt({2, 0})->Position();
  EXPECT_FLOAT_EQ(frame.x, cell.x);
  level.Tap("AmariNumber");
  level.Tap("EraserButton");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "5") << "the eraser empties the selected cell only";
  EXPECT_EQ(level.TextAt({2, 1, 0}), "");
}

TEST(Menu08_1, TheHintWritesTheAnswerInRedAndTheEditingKeysRest) {
  tests::DrillLevel level(8, 1, 1, {4, 6});
  // The cell of level 1 has room for a third digit, unlike the cells of level 2, so one backspace
  // leaves 67.
  level.Type("678");
  level.Tap("BackSpaceButton");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "67");
  level.AnswerWrongThrice("1");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>6</color>");
  EXPECT_EQ(level.ScaleAt({1, 1}), 1);
  auto* groups = level.ObjectAt({1, 1, 0});
  // The picture follows 240 ÷ 40: the sixth group is shown for quotient 6, and in the first group
  // the fourth ten is shown and the fifth hidden.
  EXPECT_EQ(groups->Child(5)->LocalScale().x, 1);
  EXPECT_EQ(groups->Child(0)->Child(3)->LocalScale().x, 1);
  EXPECT_EQ(groups->Child(0)->Child(4)->LocalScale().x, 0) << "groups of four tens";
  level.Tap("EasyNextButton");
  EXPECT_EQ(level.ScaleAt({1, 1}), 0);

  tests::DrillLevel nomal(8, 1, 2, {6, 4, 1});
  for (int i = 0; i < 3; ++i) {
    // Four keys fill both cells with 11, since each second digit moves the selection on. The
    // answer, 4 remainder 10, differs in both.
    nomal.Type("1111");
    nomal.p.h.Tap(nomal.Path("KakuninnButton"));
    // The short wait matters after the third round: a longer one would let the keys finish
    // shrinking before the eraser is tapped below.
    nomal.p.h.Wait(0.21);
  }
  EXPECT_EQ(nomal.TextAt({2, 0, 0}), "<color=#ff0000>4</color>");
  EXPECT_EQ(nomal.TextAt({2, 1, 0}), "<color=#ff0000>10</color>");
  // The keys are still shrinking: the eraser's press lands, and does nothing under the hint.
  ASSERT_TRUE(nomal.Tap("EraserButton"));
  EXPECT_EQ(nomal.TextAt({2, 0, 0}), "<color=#ff0000>4</color>");
}

}  // namespace
