// How the chapter-12 levels judge what was typed: by value against the exact answer, in the
// places the answer carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/drills/drill_level_fixture.h"

namespace {

// Digits type themselves; "." is the point key, "R" and "Q" select 12_2 L6's remainder and
// quotient cells.
void Press(tests::DrillLevel& level, std::string_view keys) {
  for (char k : keys)
    level.Tap(k == '.' ? "Ten_button" : k == 'R' ? "AmariAnswerText" : k == 'Q' ? "ShouAnswerText" : std::string(1, k));
}

TEST(Chapter12Checks, EntriesAreJudgedByValue) {
  struct Check {
    int unit, level;
    std::vector<int> draws;
    const char* typed;
    bool right;
  };
  const std::vector<int> product46{2, 3, 2, 2, 2, 2};                    // 2.3 × 20 = 46.0, then 2.2 × 20
  const std::vector<int> quotient23{2, 1, 2, 3, 2, 1, 2, 3};             // 48.3 ÷ 21 = 2.3
  const std::vector<int> multiple35{1, 40};                              // 14 ÷ 4 = 3.5, then 15 ÷ 6
  const std::vector<int> hundredths{2, 8, 7, 0, 4, 1, 2, 3};             // 0.56 ÷ 8 = 0.07
  const std::vector<int> remainder{1, 2, 3, 3, 4, 5, 0, 4, 1, 2, 1, 5};  // 73.5 ÷ 23 = 3 r 4.5
  const Check checks[] = {
      {1, 3, product46, "46", true},
      {1, 3, product46, "46.0", true},
      {1, 3, product46, "46.", true},
      {1, 3, product46, "4.6", false},
      {1, 3, product46, "0.", false},
      {2, 4, quotient23, "2.30", true},
      {2, 4, quotient23, "23", false},
      {3, 1, multiple35, "3.50", true},
      {3, 1, multiple35, "3.5", true},
      {3, 1, multiple35, "3", false},
      {3, 1, multiple35, "3.", false},
      {2, 5, hundredths, ".07", true},
      {2, 5, hundredths, "0.070", true},
      {2, 6, remainder, "3R4.50", true},
      {2, 6, remainder, "3R4.6", false},
      {2, 6, remainder, "30R4.5", false},
      {1, 3, product46, "123456.789012345678901234", false},  // past what a number holds: no value
  };
  for (const Check& c : checks) {
    tests::DrillLevel level(12, c.unit, c.level, c.draws);
    Press(level, c.typed);
    level.Tap("KakuninnButton");
    EXPECT_EQ(level.Stars(), c.right ? 1 : 0) << "12_" << c.unit << " L" << c.level << ": " << c.typed;
    EXPECT_EQ(level.Mode().m_nFalseCount, c.right ? 0 : 1) << "12_" << c.unit << " L" << c.level << ": " << c.typed;
  }
}

}  // namespace
