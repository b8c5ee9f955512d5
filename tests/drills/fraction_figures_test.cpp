// The tapes, scales and number lines of units 13_1 and 13_2, read as data: where the ticks stand,
// what they and the unit labels read, how long the bar is, and what a redraw or a return to the
// menu leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drills/common/child_path.h"
#include "drills/common/tick_scale.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

// One tick as read from the scene: `x` is local to the figure, and `label` holds a fraction as two
// lines, so 3/2 reads "3\r\n2".
struct Tick {
  float x;
  std::string label;
  bool wholeMark;
};

// TickScale counts its ticks from 1, so `out[k - 1]` holds tick k. The whole-number mark is the
// tick's second child, and it is looked up just when `withWholeMarks` is true; figures whose ticks
// are read without marks pass false. The shared height is checked here, which spares the callers
// from doing it.
std::vector<Tick> Ticks(engine::SceneObject& figure, bool withWholeMarks) {
  std::vector<Tick> out;
  drills::TickScale scale(figure);
  for (int k = 1; k <= scale.TickCount(); ++k) {
    engine::SceneObject& tick = *scale.Tick(k);
    EXPECT_FLOAT_EQ(tick.LocalPosition().y, 151.77f);
    const bool mark = withWholeMarks && tick.Child(1)->LocalScale().x == 1;
    out.push_back({tick.LocalPosition().x, drills::TextAt(tick, {0}), mark});
  }
  return out;
}

// The first four children of the labels node are skipped: index 4 is the template label and the
// copies follow it. A new fixed child placed before the template would shift this start.
std::vector<std::string> UnitLabels(engine::SceneObject& figure) {
  std::vector<std::string> out;
  engine::SceneObject& labels = *figure.Child(1);
  for (int i = 4; i < labels.ChildCount(); ++i) out.push_back(drills::TextAt(labels, {i}));
  return out;
}

TEST(FractionFigures, TheScaleOfLevel2LabelsItsTicksUpToTheBarsEnd) {
  {
    // The drawn 2 and 3 give 2 × 3 + 1 = 7 halves. The scale spans 4 units, or 8 halves, so 7
    // ticks stand inside it.
    SCOPED_TRACE("7/2");
    tests::DrillLevel level(13, 1, 2, {2, 3});
    engine::SceneObject& scale = *level.ObjectAt({1, 0});
    const std::vector<Tick> ticks = Ticks(scale, true);
    ASSERT_EQ(ticks.size(), 7u);
    const char* labels[] = {"1\r\n2", "1", "3\r\n2", "2", "5\r\n2", "3", "7\r\n2"};
    for (int k = 1; k <= 7; ++k) {
      // The scale starts at x = -290 and a half is 72 wide: tick 1 stands at -218 and tick 7 at
      // 214, which is also where the bar of 7 × 72 = 504 ends.
      EXPECT_FLOAT_EQ(ticks[k - 1].x, 72.0f * k - 290) << k;
      EXPECT_EQ(ticks[k - 1].label, labels[k - 1]) << k;
      EXPECT_EQ(ticks[k - 1].wholeMark, k % 2 == 0) << k;
      // A whole number is written without a fraction, so its fraction line is scaled to 0 while
      // the halves keep theirs at 1.
      EXPECT_EQ(drills::TickScale(scale).Tick(k)->Child(0)->Child(0)->LocalScale().x, k % 2 == 0 ? 0 : 1)
          << "the fraction line of " << k;
    }
    EXPECT_FLOAT_EQ(drills::TickScale(scale).BarWidth(), 72 * 7);
    EXPECT_EQ(level.TextAt({2, 5}), "7\r\n2");
    EXPECT_EQ(UnitLabels(scale).size(), 5u) << "the template and a copy over each of the 4 units";
  }
  {
    SCOPED_TRACE("9/4");
    tests::DrillLevel level(13, 1, 2, {4, 2});
    const std::vector<Tick> ticks = Ticks(*level.ObjectAt({1, 0}), true);
    // Three units of four quarters have 11 inner ticks, 48 apart. The bar ends at the ninth, so
    // the tenth and eleventh stand on the scale with an empty label.
    ASSERT_EQ(ticks.size(), 11u);
    EXPECT_FLOAT_EQ(ticks[1].x, 48 * 2 - 290);
    EXPECT_EQ(ticks[8].label, "9\r\n4");
    EXPECT_EQ(ticks[9].label, "");
    EXPECT_EQ(ticks[10].label, "");
    EXPECT_FALSE(ticks[10].wholeMark);
  }
}

TEST(FractionFigures, TheWholeUnitsOfLevels4And5) {
  {
    SCOPED_TRACE("12/4");
    tests::DrillLevel level(13, 1, 4, {3, 4});
    engine::SceneObject& figure = *level.ObjectAt({1, 0});
    EXPECT_EQ(level.TextAt({1, 1}), "12\r\n4");
    const std::vector<Tick> ticks = Ticks(figure, false);
    ASSERT_EQ(ticks.size(), 3u);
    // The ticks are 193 apart, the whole part of 580 / 3, so the last one stands at 289 and not at
    // the scale's end of 290.
    const float xs[] = {-97, 96, 289};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(ticks[i].x, xs[i]);
    EXPECT_EQ(UnitLabels(figure), (std::vector<std::string>(3, "4\r\n4")));
    EXPECT_EQ(drills::TextAt(figure, {1, 3, 0}), "3");
  }
  {
    SCOPED_TRACE("44/9");
    tests::DrillLevel level(13, 1, 5, {4, 9, 8});
    engine::SceneObject& figure = *level.ObjectAt({1, 0});
    EXPECT_EQ(level.TextAt({1, 1}), "44\r\n9");
    // The draws 4, 9 and 8 make 4 × 9 + 8 = 44 ninths: four full units and a last one labelled
    // 8/9, which still counts in the 5 checked next.
    EXPECT_EQ(UnitLabels(figure), (std::vector<std::string>{"9\r\n9", "9\r\n9", "9\r\n9", "9\r\n9", "8\r\n9"}));
    EXPECT_EQ(drills::TextAt(figure, {1, 3, 0}), "5");
    // The bar ends where the scale puts 44/9: 44 of its 45 ninths.
    EXPECT_NEAR(drills::TickScale(figure).BarWidth(), 580.0f * 44 / 45, 0.5f);
  }
}

TEST(FractionFigures, Level4DropsItsCopiesOnTheWayBackToTheMenu) {
  tests::DrillLevel level(13, 1, 4, {3, 4});
  engine::SceneObject& figure = *level.ObjectAt({1, 0});
  ASSERT_EQ(drills::TickScale(figure).TickCount(), 3);
  // Seven children are the four fixed ones and three unit labels. After the return five are left,
  // the fixed ones and the template.
  ASSERT_EQ(figure.Child(1)->ChildCount(), 7);
  ASSERT_TRUE(level.p.TapNamed("ModeModoruButton"));
  level.p.h.Wait(1.0);
  EXPECT_EQ(drills::TickScale(figure).TickCount(), 1);
  EXPECT_EQ(figure.Child(1)->ChildCount(), 5);
}

TEST(FractionFigures, NumberLinesStepInRealPartsAndKeepNoStaleTicks) {
  tests::DrillLevel level(13, 2, 1, {1});  // 3/6 against 1/2
  engine::SceneObject& line1 = *level.ObjectAt({1, 1});
  engine::SceneObject& line2 = *level.ObjectAt({1, 2});
  const std::vector<Tick> ticks = Ticks(line1, false);
  ASSERT_EQ(ticks.size(), 5u);
  // A sixth of 580 is 96.67. Steps rounded to 97 would put the fifth tick at 195 instead of
  // 193.33, far outside the tolerance.
  for (int k = 1; k <= 5; ++k) EXPECT_NEAR(ticks[k - 1].x, 580.0f / 6 * k - 290, 0.01f) << "not a rounded step";
  EXPECT_NEAR(drills::TickScale(line1).BarWidth(), 290, 0.01f);
  EXPECT_EQ(drills::TextAt(line1, {3}), "3\r\n6");
  // 3/6 of 580 is 290, which from -290 ends at x = 0; the fraction's label stands over that end.
  EXPECT_NEAR(line1.Child(3)->LocalPosition().x, 0, 0.01f);
  EXPECT_FLOAT_EQ(line1.Child(3)->LocalPosition().y, 79.6f);
  EXPECT_EQ(drills::TickScale(line2).TickCount(), 1);
  EXPECT_NEAR(drills::TickScale(line2).BarWidth(), 290, 0.01f);
  EXPECT_FLOAT_EQ(line2.Child(3)->LocalPosition().y, -64.6f);

  // The line with more parts is drawn first on purpose: thirds need two ticks, so any surplus from
  // the eighths would show in the count.
  drills::TickScale scale(line1);
  scale.DrawNumberLine(5, 8, 79.6f);
  scale.DrawNumberLine(2, 3, 79.6f);
  EXPECT_EQ(scale.TickCount(), 2) << "ticks of the earlier line stayed";
}

}  // namespace
