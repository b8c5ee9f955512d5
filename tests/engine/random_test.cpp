// The seeded generator: fixed output per seed, and the bounds of both ranges.
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace {

// Computed apart from this code, so a change of algorithm (and so of every drawn question) shows.
TEST(RandomTest, SeedGivesTheReferenceSequence) {
  engine::Random r(42);
  EXPECT_EQ(r.Next(), 0x15780b2e0c2ec716ull);
  EXPECT_EQ(r.Next(), 0x6104d9866d113a7eull);
  EXPECT_EQ(r.Next(), 0xae17533239e499a1ull);
  // Seeding again restarts the sequence in the same object, with nothing carried over from the
  // draws above.
  r.Seed(0);
  EXPECT_EQ(r.Next(), 0x99ec5f36cb75f2b4ull);
  EXPECT_EQ(r.Next(), 0xbf6e1f784956452aull);
}

// The mapping from raw bits to ranges is pinned as well, since it decides the drawn questions.
TEST(RandomTest, RangesGiveTheReferenceDraws) {
  // One generator serves all the draws below, so each depends on those before it: adding or moving
  // a draw changes the rest.
  engine::Random r(2024);
  std::vector<int> small;
  for (int i = 0; i < 8; ++i) small.push_back(r.Range(2, 10));
  EXPECT_EQ(small, (std::vector<int>{2, 8, 2, 3, 8, 3, 5, 4}));
  // The range spans 3'000'000'000 values, more than an int can hold, so its width has to be worked
  // out in a wider type.
  EXPECT_EQ(r.Range(-1'000'000'000, 2'000'000'000), 670'355'750);
  EXPECT_EQ(r.Range(-1'000'000'000, 2'000'000'000), -847'997'378);
  EXPECT_EQ(r.Range(-1'000'000'000, 2'000'000'000), 1'795'188'339);
  // Compared exactly on purpose: nine significant digits identify a single float, so a change in
  // the last bit shows.
  EXPECT_EQ(r.Value(), 0.881997347f);
  EXPECT_EQ(r.Value(), 0.366324812f);
  EXPECT_EQ(r.Value(), 0.773409605f);
}

TEST(RandomTest, SameSeedRepeatsAndOtherSeedDiffers) {
  engine::Random a(7), b(7), c(8);
  std::vector<int> drawnA, drawnB, drawnC;
  for (int i = 0; i < 50; ++i) {
    // The generators take turns, so state shared between them would make the two equal seeds drift
    // apart.
    drawnA.push_back(a.Range(0, 1000));
    drawnB.push_back(b.Range(0, 1000));
    drawnC.push_back(c.Range(0, 1000));
  }
  EXPECT_EQ(drawnA, drawnB);
  EXPECT_NE(drawnA, drawnC);
}

struct IntRangeCase {
  int min, max, lowest, highest;
};

TEST(RandomTest, IntRangeExcludesTheUpperBound) {
  // An empty range such as {5, 5} and a reversed one such as {7, 3} both give min. The last case
  // checks that the top of int does not overflow.
  const IntRangeCase cases[] = {
      {2, 10, 2, 9}, {0, 1, 0, 0}, {-3, 3, -3, 2},
      {5, 5, 5, 5},  {7, 3, 7, 7}, {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1},
  };
  engine::Random r(3);
  for (const IntRangeCase& c : cases) {
    std::set<int> seen;
    // The widest case has eight values, so 2000 draws leave practically no chance of missing one.
    for (int i = 0; i < 2000; ++i) seen.insert(r.Range(c.min, c.max));
    EXPECT_EQ(*seen.begin(), c.lowest) << c.min << ".." << c.max;
    EXPECT_EQ(*seen.rbegin(), c.highest) << c.min << ".." << c.max;
    if (c.max > c.min) {
      // With max left out there are max - min values, 8 for 2..10. Empty and reversed ranges are
      // skipped because they still yield one value.
      EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min)) << "every value comes out";
    }
  }
}

TEST(RandomTest, FullIntRangeStaysInside) {
  engine::Random r(5);
  bool negative = false, positive = false;
  for (int i = 0; i < 1000; ++i) {
    // The width, 2^32 - 1, does not fit an int; worked out as one it would overflow.
    const int v = r.Range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

struct FloatRangeCase {
  float min, max, lowest, highest;
};

TEST(RandomTest, FloatRangeStaysWithinBothBounds) {
  // Unlike the int form, a reversed range such as {3, 1} draws from between its bounds instead of
  // always giving min.
  const FloatRangeCase cases[] = {
      {0, 1, 0, 1}, {-2.5f, 2.5f, -2.5f, 2.5f}, {1, 1, 1, 1}, {3, 1, 1, 3}, {0.1f, 0.3f, 0.1f, 0.3f}};
  engine::Random r(11);
  for (const FloatRangeCase& c : cases) {
    // Each starts at the opposite end, so the draws have to pull them apart.
    float lowest = c.highest, highest = c.lowest;
    for (int i = 0; i < 5000; ++i) {
      const float v = r.Range(c.min, c.max);
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
    }
    EXPECT_GE(lowest, c.lowest) << c.min << ".." << c.max;
    EXPECT_LE(highest, c.highest) << c.min << ".." << c.max;
    // The draws spread over the range rather than sticking to one end.
    EXPECT_LT(lowest, c.lowest + (c.highest - c.lowest) * 0.01f + 1e-6f);
    // For 0..1 the highest draw must pass 0.99. The extra 1e-6 is for {1, 1}, where the margin is
    // 0 and 1 > 1 would fail.
    EXPECT_GT(highest, c.highest - (c.highest - c.lowest) * 0.01f - 1e-6f);
  }
}

}  // namespace
