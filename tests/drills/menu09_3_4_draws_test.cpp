// The draws of units 9_3 and 9_4: every level's carrying or borrowing happens in every question,
// the numbers end in a non-zero digit, and the digits that bound another digit's range take every
// value of their range (the ranges that the tables leave empty are narrowed).
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "drills/decimals/menu09_3/menu09_3_levels.h"
#include "drills/decimals/menu09_4/menu09_4_levels.h"
#include "engine/platform/log.h"

namespace {

using drills::Decimal;
using Places = std::set<int>;

// The places (10^e) whose column carries one into the next (addition) or borrows from it.
Places Regrouped(Decimal a, Decimal b, bool subtraction) {
  Places out;
  int carry = 0;
  for (int e = -3; e <= 2; ++e) {
    const int x = a.Digit(e), y = b.Digit(e);
    if (subtraction) {
      carry = x - carry < y ? 1 : 0;
    } else {
      carry = x + y + carry >= 10 ? 1 : 0;
    }
    if (carry) out.insert(e);
  }
  return out;
}

bool EndsInZero(Decimal d) { return d.Places() > 0 && d.Digit(-d.Places()) == 0; }

struct LevelCase {
  const drills::DecimalColumnLevel* level;
  int problem;
  // The regrouping the question must show, given its numbers.
  std::function<bool(const Places&, Decimal top, Decimal bottom)> pattern;
  // The digit whose range bounds another's, and the range it must cover.
  int boundingPlace;
  bool ofBottom;
  int lo, hi;
};

TEST(Menu09_3_4Draws, EveryQuestionRegroupsAsItsLevelSaysAndEndsInANonZeroDigit) {
  namespace a = drills::menu09_3;
  namespace s = drills::menu09_4;
  const auto exactly = [](Places want) { return [want](const Places& p, Decimal, Decimal) { return p == want; }; };
  const LevelCase cases[] = {
      {&a::kEasyLevel, 0, exactly({}), 0, false, 1, 4},
      {&a::kNomalLevel, 0, exactly({}), 1, false, 1, 4},
      {&a::kDifficultLevel, 0, exactly({-1}), -1, false, 1, 9},
      {&a::kDifficult1Level, 0, exactly({-2, -1}), -2, false, 2, 9},
      {&a::kDifficult2Level, 0, exactly({-2, -1}), -2, false, 2, 9},
      {&a::kDifficult3Level, 0, exactly({0}), 0, false, 2, 9},
      {&a::kDifficult4Level, 0, exactly({-1}), -1, false, 2, 9},
      // The word problems: 0 and 1 always carry the hundredths, the tenths only for some digits.
      {&a::kDifficult5Level, 0, [](const Places& p, Decimal, Decimal) { return p.count(-2) && !p.count(0); }, -2, false,
       1, 7},
      {&a::kDifficult5Level, 1, [](const Places& p, Decimal, Decimal) { return p.count(-2) && !p.count(0); }, -2, false,
       1, 7},
      {&a::kDifficult5Level, 2, exactly({}), 0, true, 2, 4},
      {&a::kDifficult5Level, 3, exactly({-2, -1}), 0, false, 1, 6},
      {&s::kEasyLevel, 0, exactly({}), 0, false, 4, 9},
      {&s::kNomalLevel, 0, exactly({}), 1, false, 4, 9},
      {&s::kDifficultLevel, 0, exactly({-1}), 0, false, 5, 9},
      {&s::kDifficult1Level, 0, exactly({-1}), -1, false, 4, 6},
      {&s::kDifficult2Level, 0, exactly({-1}), -1, false, 4, 6},
      {&s::kDifficult3Level, 0, exactly({0, -1, -2}), 0, false, 4, 8},
      {&s::kDifficult4Level, 0,
       [](const Places& p, Decimal top, Decimal bottom) {
         const bool tenths = top.Digit(-1) <= bottom.Digit(-1);
         return tenths ? p == Places{-3, -2, -1} : p == Places{-3, -2};
       },
       0, false, 1, 8},
      {&s::kDifficult5Level, 0, exactly({-1}), -1, false, 1, 7},
      {&s::kDifficult5Level, 2, exactly({-1}), 0, false, 1, 9},
      {&s::kDifficult5Level, 3, exactly({0, -1}), 0, false, 1, 7},
  };
  engine::LogCapture log;
  engine::Random source(11);
  drills::EngineDrillRandom random(source);
  for (const LevelCase& c : cases) {
    const drills::DecimalColumnLevel& level = *c.level;
    SCOPED_TRACE("case " + std::to_string(&c - cases) + " problem " + std::to_string(c.problem));
    std::set<int> bounding;
    for (int i = 0; i < 3000; ++i) {
      const drills::ColumnQuestion q = level.draw(random, c.problem);
      const Decimal answer = level.subtraction ? q.top - q.bottom : q.top + q.bottom;
      ASSERT_TRUE(c.pattern(Regrouped(q.top, q.bottom, level.subtraction), q.top, q.bottom))
          << q.top.Plain() << (level.subtraction ? " - " : " + ") << q.bottom.Plain();
      ASSERT_GT(answer, Decimal(0));
      ASSERT_FALSE(EndsInZero(q.top) || EndsInZero(q.bottom)) << q.top.Plain() << ", " << q.bottom.Plain();
      // Only the word problems of 9_3 keep a hundredths 0 in the answer (36.10).
      if (level.subtraction || level.layout != drills::ColumnLayout::WordProblem) {
        ASSERT_FALSE(EndsInZero(answer)) << answer.Plain();
      }
      if (&level == &s::kDifficultLevel) {
        ASSERT_GE(answer.Digit(0), 1);
      }
      bounding.insert((c.ofBottom ? q.bottom : q.top).Digit(c.boundingPlace));
    }
    std::set<int> range;
    for (int d = c.lo; d <= c.hi; ++d) range.insert(d);
    EXPECT_EQ(bounding, range);
  }
  EXPECT_TRUE(log.Records().empty()) << log.Records().front().text;
}

}  // namespace
