// The no-repeat draw with its two redraw ranges, and the bounded and the guarded rejection draws.
#include "drills/common/drill_draws.h"

#include <gtest/gtest.h>

#include "drills/common/scripted_drill_random.h"
#include "engine/platform/log.h"

namespace drills {
namespace {

using Ranges = std::vector<std::pair<int, int>>;

// The first draw uses the full range, and each repeat of the avoided value draws again from the
// redraw range, by default the same one. With a redraw start of 2, a first 0 leads to a draw from
// 2..5, so 1 can come only from the first draw.
TEST(DrawAvoiding, RedrawsWhileTheValueRepeatsFromItsRedrawRange) {
  ScriptedDrillRandom whole({4, 4, 5});
  EXPECT_EQ(DrawAvoiding(whole, 3, 8, 4), 5);
  EXPECT_EQ(whole.Ranges(), (Ranges{{3, 8}, {3, 8}, {3, 8}}));

  ScriptedDrillRandom fromTwo({0, 3});
  EXPECT_EQ(DrawAvoiding(fromTwo, 0, 5, 0, 2), 3);
  EXPECT_EQ(fromTwo.Ranges(), (Ranges{{0, 5}, {2, 5}}));

  ScriptedDrillRandom noRepeat({1});
  EXPECT_EQ(DrawAvoiding(noRepeat, 0, 5, 0), 1);
  EXPECT_EQ(noRepeat.Ranges().size(), 1u);
}

TEST(DrawAvoiding, TimesComparesTheValueItMakes) {
  // The three calls share one script: the first uses 5, 5 and 7, the others one 5 each.
  ScriptedDrillRandom random({5, 5, 7, 5, 5});
  EXPECT_EQ(DrawAvoidingTimes(random, 100, 5, 9, 500), 700) << "500 twice, then 700";
  EXPECT_EQ(DrawAvoidingTimes(random, 100, 5, 9, 540), 500) << "540 is no hundred: 500 may come";
  EXPECT_EQ(DrawAvoidingTimes(random, 10, 5, 9, 500), 50) << "500 lies beyond 50..90";
}

TEST(DrawAvoiding, EndsWhereNoOtherValueCanCome) {
  engine::LogCapture log;
  ScriptedDrillRandom one({5});
  EXPECT_EQ(DrawAvoiding(one, 5, 5, 5), 5);
  EXPECT_TRUE(log.Contains("cannot avoid 5"));
  // An empty script answers with the low end of the range, here the avoided 0, so the loop needs
  // its own limit and then returns the repeat.
  ScriptedDrillRandom ranOut({});
  EXPECT_EQ(DrawAvoiding(ranOut, 0, 5, 0), 0) << "a source that only repeats";
  EXPECT_TRUE(log.Contains("kept giving 0"));
}

TEST(DrawBounded, TakesTheFirstAcceptedCandidate) {
  int n = 0;
  EXPECT_EQ(DrawBounded([&] { return ++n; }, [](int v) { return v == 3; }), 3);
  EXPECT_EQ(n, 3);
}

TEST(DrawBounded, GivesUpAfterTenThousandAndOneTestsWithOneUntestedDraw) {
  engine::LogCapture log;
  // Each candidate is its own serial number, so the returned value tells which draw it was: 10001
  // are tested and refused, and number 10002 comes back untested.
  int candidates = 0, tests = 0;
  const int value = DrawBounded([&] { return ++candidates; },
                                [&](int) {
                                  ++tests;
                                  return false;
                                });
  EXPECT_EQ(tests, 10001);
  EXPECT_EQ(candidates, 10002);
  EXPECT_EQ(value, 10002);
  // An ASSERT, since the lines below index the first record.
  ASSERT_EQ(log.Records().size(), 1u);
  EXPECT_EQ(log.Records()[0].text, "Endless Loop");
  EXPECT_EQ(log.Records()[0].level, engine::LogLevel::Info);
}

TEST(DrawEngineRange, ExcludesItsUpperBoundAndYieldsEqualBoundsWithoutADraw) {
  ScriptedDrillRandom random({2});
  EXPECT_EQ(DrawEngineRange(random, 1, 3), 2);
  // With equal bounds the inclusive range would be the empty 1..0, so the bound is returned and no
  // draw is recorded.
  EXPECT_EQ(DrawEngineRange(random, 1, 1), 1);
  EXPECT_EQ(random.Ranges(), (Ranges{{1, 2}}));
}

TEST(DrawUntil, TakesTheFirstKeptCandidateAndGivesUpOnASourceThatRunsOut) {
  int n = 0;
  EXPECT_EQ(DrawUntil([&] { return ++n; }, [](int v) { return v % 4 == 0; }), 4);
  engine::LogCapture log;
  // On giving up, the result is a rejected value: callers can receive one that fails their own
  // condition.
  EXPECT_EQ(DrawUntil([] { return 0; }, [](int v) { return v > 7; }), 0);  // a script that ran out
  EXPECT_TRUE(log.Contains("kept giving rejected values"));
}

}  // namespace
}  // namespace drills
