// Every outcome of the draws of units 13_3 and 13_4: each range holds a value (or takes its
// fallback), and every answer is written in single digits with no part 0.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "drills/fractions/menu13_3/menu13_3_levels.h"
#include "drills/fractions/menu13_4/menu13_4_levels.h"

namespace {

// Walks every outcome of a chain of draws like an odometer: each run takes the current value at
// each place, and Next turns the last place that can still move on, resetting the places after it
// (their ranges may depend on the earlier draws).
class EveryOutcome final : public drills::DrillRandom {
 public:
  int Inclusive(int lo, int hi) override {
    EXPECT_LE(lo, hi) << "an empty range at draw " << m_at;
    if (m_at == m_places.size()) m_places.push_back({lo, lo});
    Place& p = m_places[m_at++];
    p.hi = hi;
    return p.value;
  }
  bool Next() {
    m_places.resize(m_at);
    m_at = 0;
    while (!m_places.empty()) {
      if (m_places.back().value < m_places.back().hi) {
        ++m_places.back().value;
        return true;
      }
      m_places.pop_back();
    }
    return false;
  }

 private:
  struct Place {
    int value, hi;
  };
  std::vector<Place> m_places;
  std::size_t m_at = 0;
};

using Outcomes = std::set<std::pair<int, int>>;

Outcomes AllOutcomes(const drills::FractionSumLevel& level, int d) {
  Outcomes out;
  EveryOutcome random;
  do {
    const drills::FractionOperands o = level.draw(random, d);
    out.insert({o.bunsi1, o.bunsi2});
  } while (random.Next());
  return out;
}

bool OneDigit(int n) { return n >= 1 && n <= 9; }

TEST(FractionSumDraws, EveryOutcomeIsAnsweredInSingleDigitsWithNoPartZero) {
  const drills::FractionSumLevel* levels[] = {&drills::menu13_3::kEasyLevel,       &drills::menu13_3::kNomalLevel,
                                              &drills::menu13_3::kDifficultLevel,  &drills::menu13_3::kDifficult1Level,
                                              &drills::menu13_3::kDifficult2Level, &drills::menu13_4::kEasyLevel,
                                              &drills::menu13_4::kNomalLevel,      &drills::menu13_4::kDifficultLevel,
                                              &drills::menu13_4::kDifficult1Level, &drills::menu13_4::kDifficult2Level};
  for (const drills::FractionSumLevel* const& level : levels) {
    for (int d = level->denominatorMin; d <= level->denominatorMax; ++d) {
      SCOPED_TRACE("row " + std::to_string(&level - levels) + " d=" + std::to_string(d));
      const Outcomes outcomes = AllOutcomes(*level, d);
      for (const auto& [a, b] : outcomes) {
        const int r = level->operation == drills::FractionOperation::Add ? a + b : a - b;
        if (level->mixedAnswer) {
          EXPECT_TRUE(OneDigit(r / d) && OneDigit(r % d)) << a << " and " << b;
        } else {
          EXPECT_TRUE(OneDigit(r) && r < d) << a << " and " << b;
        }
        // Each operand is shown as its level says: a fraction part always proper where mixed.
        if (level->first == drills::OperandForm::Mixed) {
          EXPECT_TRUE(a / d >= 1 && a % d >= 1) << a;
        }
        if (level->second == drills::OperandForm::Mixed) {
          EXPECT_TRUE(b / d >= 1 && b % d >= 1) << b;
        }
      }
    }
  }
}

TEST(FractionSumDraws, SubtractionFallsBackWhereItsRangesWouldBeEmpty) {
  // Level 2 with thirds: the minuend's fraction part is 1, so 7/3 - 2/3 or 10/3 - 2/3.
  EXPECT_EQ(AllOutcomes(drills::menu13_4::kNomalLevel, 3), (Outcomes{{7, 2}, {10, 2}}));
  for (const auto& [a, b] : AllOutcomes(drills::menu13_4::kNomalLevel, 4)) EXPECT_EQ(a % 4, 1);
  // Level 3: the subtrahend's fraction part is always 1, and nothing is borrowed.
  for (int d = 3; d <= 5; ++d)
    for (const auto& [a, b] : AllOutcomes(drills::menu13_4::kDifficultLevel, d)) {
      EXPECT_EQ(b % d, 1) << a << " - " << b << " over " << d;
      EXPECT_GT(a % d, b % d);
    }
}

}  // namespace
