// Unit 14_1 through its panels: the table built for n (its columns, their spacing and cells, the
// copies never left over), the confirm's refusals, the entry, the hint, and each level's right answer.
#include <gtest/gtest.h>

#include <cmath>

#include "drills/numbers/menu14_1/menu14_1_levels.h"
#include "engine/time/tween.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

// Builds levels of the unit from scripted draws and checks the table of paired values, then plays
// the answer of an operator and a number through the real keys. The draw sets n, which fixes the
// columns, the question text and the right answer together. A confirm has three outcomes short of
// a right answer: a warning without an operator, an uncounted wrong sound without a number, and a
// counted miss that empties both cells. The third miss turns the keys over to the hint and the
// next button. This helper reaches the container of the columns, which the table tests count and
// measure.
engine::SceneObject& Columns(tests::DrillLevel& level) { return *level.ObjectAt({1, 0, 1}); }

TEST(Menu14_1, TheTableHasOneColumnPerValueSpreadOverTheSameWidth) {
  struct Case {
    int level;
    int draw;
    int columns;
    float spacing;
    int firstTop, lastTop, firstBottom, lastBottom;
  };
  // Each row shows its rule at both ends: 1 + 4 = 5 for a draw of 5, 34 - 10 = 40 - 16 = 24 for
  // 24, and 7 × 30 = 210 for a draw of 3. The spacing is 430 divided by the number of columns.
  const Case cases[] = {
      {1, 5, 4, 107.5f, 1, 4, 4, 1},
      {1, 9, 8, 53.75f, 1, 8, 8, 1},
      {2, 24, 7, 430.0f / 7, 34, 40, 10, 16},
      {3, 3, 7, 430.0f / 7, 1, 7, 30, 210},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    tests::DrillLevel level(14, 1, c.level, {c.draw});
    engine::SceneObject& columns = Columns(level);
    ASSERT_EQ(columns.ChildCount(), c.columns);
    for (int i = 0; i < c.columns; ++i) {
      // The first column stands at -140 and the others follow by the spacing; with four columns
      // the last is at 3 × 107.5 - 140 = 182.5. The top cell is centred at half a spacing.
      EXPECT_NEAR(columns.Child(i)->LocalPosition().x, i * c.spacing - 140, 1e-3);
      EXPECT_FLOAT_EQ(columns.Child(i)->LocalPosition().y, 147.5f);
      EXPECT_NEAR(columns.Child(i)->Child(0)->LocalPosition().x, c.spacing / 2, 1e-3);
      EXPECT_FLOAT_EQ(columns.Child(i)->Child(1)->LocalPosition().y, -40);
    }
    EXPECT_EQ(level.TextAt({1, 0, 1, 0, 0}), std::to_string(c.firstTop));
    EXPECT_EQ(level.TextAt({1, 0, 1, c.columns - 1, 0}), std::to_string(c.lastTop));
    EXPECT_EQ(level.TextAt({1, 0, 1, 0, 1}), std::to_string(c.firstBottom));
    EXPECT_EQ(level.TextAt({1, 0, 1, c.columns - 1, 1}), std::to_string(c.lastBottom));
  }
  // The string is twice the sum: a draw of 5 gives 10 cm, since length and width together are half
  // the way round.
  tests::DrillLevel easy(14, 1, 1, {5});
  EXPECT_EQ(
      easy.TextAt({0, 0}),
      "長さが<color=#ff0000>10cm</color>のひもを使って長方形を作ります。長方形のたての長さと横の長さを調べて、下の表に"
      "整理しました。");
  tests::DrillLevel difficult(14, 1, 3, {3});
  EXPECT_EQ(difficult.TextAt({0, 0}),
            "１本30円のえん筆を買うときの、えん筆の数と代金について調べて下の表に整理しました。");
}

TEST(Menu14_1, OverManyQuestionsTheContainerHoldsExactlyItsColumnsAndNNeverRepeats) {
  tests::DrillLevel level(14, 1, 1, {7});
  engine::Random source(5);
  // A seeded generator replaces the script here, so the run of questions is long but the same
  // every time.
  level.Mode().UseRandom(std::make_unique<drills::EngineDrillRandom>(source));
  auto& mode = level.ModeAs<drills::menu14_1::ChangeTableMode>();
  for (int q = 0; q < 60; ++q) {
    const int previous = mode.m_nAnswerNumber;
    mode.SetQuestion();
    level.p.h.Frames(1);
    ASSERT_NE(mode.m_nAnswerNumber, previous);
    // The top row runs from 1 to n - 1, hence one column fewer than n. A copy left from a longer
    // table would raise the count.
    ASSERT_EQ(Columns(level).ChildCount(), mode.m_nAnswerNumber - 1);
  }
}

TEST(Menu14_1, AConfirmWithoutAnOperatorWarnsAndShakesOnceUncounted) {
  tests::DrillLevel level(14, 1, 2, {24});
  level.Type("24");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/warning"), 1);
  EXPECT_TRUE(engine::Tween::IsTweening(*level.ObjectAt({3})));
  level.Tap("KakuninnButton");  // during the 0.5 s shake: the sound only
  EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/warning"), 2);
  EXPECT_EQ(level.Mode().m_nFalseCount, 0);
  level.p.h.Wait(0.5);
  EXPECT_FLOAT_EQ(level.ObjectAt({3})->LocalScale().x, 1);
  // "＋" and 24 is wrong: both cells empty again.
  level.Tap("Plus");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "＋");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Mode().m_nFalseCount, 1);
  EXPECT_EQ(level.TextAt({2, 0, 0}), "");
  EXPECT_EQ(level.TextAt({2, 1, 0}), "");
  // An operator with an empty number sounds wrong, uncounted.
  level.Tap("Minus");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Mode().m_nFalseCount, 1);
  // The minus survived the uncounted confirm, so the 1 makes a full but wrong answer, the second
  // one counted.
  level.Type("1");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Mode().m_nFalseCount, 2);
  // After a wrong answer a number alone brings the warning.
  level.Type("24");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/warning"), 3);
  EXPECT_EQ(level.Mode().m_nFalseCount, 2);
  // "－" and 24 is right.
  level.Tap("Minus");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 1);
}

TEST(Menu14_1, KeysFollowTheLevelsDigitsAndTheHintShowsTheRule) {
  struct EntryCase {
    int level;
    const char* keys;
    const char* entry;
  };
  // A full cell starts over with the next digit: level 1 holds one digit, so 12 ends as 2, and
  // levels 2 and 3 hold two, so 246 ends as 6. In level 3 the number cell comes first and the
  // operator second, hence the switched index below.
  for (const EntryCase& c :
       {EntryCase{1, "12", "2"}, EntryCase{2, "246", "6"}, EntryCase{2, "07", "7"}, EntryCase{3, "246", "6"}}) {
    SCOPED_TRACE(c.level);
    tests::DrillLevel level(14, 1, c.level, {c.level == 3 ? 3 : c.level == 2 ? 24 : 5});
    level.Type(c.keys);
    EXPECT_EQ(level.TextAt({2, c.level == 3 ? 0 : 1, 0}), c.entry);
  }
  tests::DrillLevel level(14, 1, 3, {3});
  for (int i = 0; i < 3; ++i) {
    level.Tap("waru");
    level.Type("30");
    // The third confirm is left out of the loop because its timing matters: it is tapped through
    // the harness below, with the waits set by hand.
    if (i < 2) level.Tap("KakuninnButton");
  }
  // A digit pressed while the keys shrink away acts after the hint appeared: it types nothing.
  ASSERT_TRUE(level.p.h.Tap(level.Path("KakuninnButton")));
  level.p.h.Wait(0.2 + 2 * engine::Harness::kFrame);
  ASSERT_TRUE(level.p.h.Tap(level.Path("5"))) << level.p.h.Error();
  level.p.h.Wait(0.3);
  EXPECT_EQ(level.TextAt({2, 1, 0}), "×");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>30</color>");
  EXPECT_EQ(level.ScaleAt({4}), 0);
  EXPECT_EQ(level.ScaleAt({5}), 1);
  auto& mode = level.ModeAs<drills::menu14_1::ChangeTableMode>();
  // A draw of 4 differs from the last n of 3, so it is not refused.
  level.Script({4});
  level.Tap("DifficultNextButton");
  EXPECT_EQ(level.Stars(), 0);
  EXPECT_EQ(mode.m_nSelectNumber, -1);
  EXPECT_EQ(level.TextAt({2, 1, 0}), "");
}

TEST(Menu14_1, EveryLevelTakesItsOperatorAndNumber) {
  struct Case {
    int level;
    int draw;
    const char* op;
    const char* number;
  };
  for (const Case& c : {Case{1, 5, "Plus", "5"}, Case{2, 24, "Minus", "24"}, Case{3, 3, "kakeru", "30"}}) {
    SCOPED_TRACE(c.level);
    // The second draw is for the question after the right answer; it differs from the first
    // because n may not repeat.
    tests::DrillLevel level(14, 1, c.level, {c.draw, c.draw + 1});
    level.Tap(c.op);
    level.Type(c.number);
    level.Tap("KakuninnButton");
    EXPECT_EQ(level.Stars(), 1);
  }
}

}  // namespace
