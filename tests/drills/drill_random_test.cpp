// Inclusive draws over the engine's random source, the loud refusal of an empty range, and the
// scripted source that records what each draw asked for.
#include <gtest/gtest.h>

#include <set>

#include "drills/common/scripted_drill_random.h"
#include "engine/platform/log.h"

namespace drills {
namespace {

TEST(DrillRandom, DrawsBothEndsOfAnInclusiveRangeAndNothingElse) {
  engine::Random source(7);
  EngineDrillRandom random(source);
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) seen.insert(random.Inclusive(2, 4));
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(random.Inclusive(5, 5), 5);
}

TEST(DrillRandom, RefusesAnEmptyRangeLoudly) {
  engine::LogCapture log;
  engine::Random source(7);
  EngineDrillRandom random(source);
  EXPECT_EQ(random.Inclusive(10, 9), 9) << "a digit outside its place";
  EXPECT_TRUE(log.Contains("Empty draw range 10..9: drawing 9"));
}

TEST(ScriptedDrillRandom, GivesItsValuesRecordsTheRangesAndFlagsSlips) {
  engine::LogCapture log;
  ScriptedDrillRandom random({3, 24, 9});
  EXPECT_EQ(random.Inclusive(2, 7), 3);
  EXPECT_EQ(random.Inclusive(13, 36), 24);
  EXPECT_TRUE(log.Records().empty());
  EXPECT_EQ(random.Inclusive(1, 2), 1) << "a scripted value outside the range";
  EXPECT_TRUE(log.Contains("Scripted draw 9 lies outside 1..2"));
  EXPECT_EQ(random.Inclusive(4, 6), 4);
  EXPECT_TRUE(log.Contains("Scripted draws ran out"));
  EXPECT_EQ(random.Ranges(), (std::vector<std::pair<int, int>>{{2, 7}, {13, 36}, {1, 2}, {4, 6}}));
}

}  // namespace
}  // namespace drills
