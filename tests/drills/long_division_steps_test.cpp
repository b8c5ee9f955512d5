// The worked steps of long divisions of one, two and three steps, in the note styles the levels
// use, and the divisions that have no steps.
#include "drills/common/long_division_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.h"

namespace drills {
namespace {

// product, its note, difference, subtraction note; one row per step
using Rows = std::vector<std::vector<std::string>>;

Rows RowsOf(int dividend, int divisor, int digits, const NoteStyle& style) {
  Rows rows;
  for (const LongDivisionStep& s : LongDivisionSteps(dividend, divisor, digits, style))
    rows.push_back({s.productText, s.productNote, s.differenceText, s.subtractionNote});
  return rows;
}

TEST(LongDivisionSteps, WritesEachStepInTheDividendsColumns) {
  const std::string blue = "<color=#2769B0>", green = "<color=#215722>", purple = "<color=#A6217D>", end = "</color>";
  const NoteStyle minuendColoured{"#3D589A", {}, "#408735"};
  struct Case {
    int dividend, divisor, digits;
    const NoteStyle* style;
    Rows rows;
  };
  const Case cases[] = {
      // two steps, three-digit rows
      {802,
       34,
       2,
       &kChapter8Notes,
       {{"6 8 0", "…" + blue + "34" + end + "×" + green + "20" + end, "1 2 2", "…802－680"},
        {"1 0 2", "…" + blue + "34" + end + "×" + purple + "3" + end, "2 0", "…122－102"}}},
      // exact, with a two-digit second step
      {408,
       12,
       2,
       &kChapter8Notes,
       {{"3 6 0", "…" + blue + "12" + end + "×" + green + "30" + end, "4 8", "…408－360"},
        {"4 8", "…" + blue + "12" + end + "×" + purple + "4" + end, "0", "…48－48"}}},
      // a whole number of tens: the second product is 0
      {431,
       21,
       2,
       &kChapter8Notes,
       {{"4 2 0", "…" + blue + "21" + end + "×" + green + "20" + end, "1 1", "…431－420"},
        {"0", "…" + blue + "21" + end + "×" + purple + "0" + end, "1 1", "…11－0"}}},
      // one step without tags
      {82, 13, 1, &kPlainNotes, {{"7 8", "…13×6", "4", "…82－78"}}},
      // three steps with a zero in the middle
      {814,
       4,
       3,
       &kPlainNotes,
       {{"8 0 0", "…4×200", "1 4", "…814－800"}, {"0", "…4×0", "1 4", "…14－0"}, {"1 2", "…4×3", "2", "…14－12"}}},
      // a style that colours the minuend
      {74,
       3,
       2,
       &minuendColoured,
       {{"6 0", "…<color=#3D589A>3</color>×20", "1 4", "…<color=#408735>74</color>－60"},
        {"1 2", "…<color=#3D589A>3</color>×4", "2", "…<color=#408735>14</color>－12"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dividend) + " / " + std::to_string(c.divisor));
    EXPECT_EQ(RowsOf(c.dividend, c.divisor, c.digits, *c.style), c.rows);
  }
}

TEST(LongDivisionSteps, KeepsTheValuesOfEachStep) {
  const std::vector<LongDivisionStep> steps = LongDivisionSteps(536, 21, 2, kChapter8Notes);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].multiplier, 20);
  EXPECT_EQ(steps[0].product, 420);
  EXPECT_EQ(steps[0].difference, 116);
  EXPECT_EQ(steps[1].multiplier, 5);
  EXPECT_EQ(steps[1].product, 105);
  EXPECT_EQ(steps[1].difference, 11);
}

TEST(LongDivisionSteps, ADivisionWithoutStepsIsLoggedAndGivesNone) {
  engine::LogCapture log;
  EXPECT_TRUE(LongDivisionSteps(80, 0, 2, kPlainNotes).empty());
  EXPECT_TRUE(LongDivisionSteps(999, 3, 2, kPlainNotes).empty()) << "a quotient of 333 has no two steps";
  EXPECT_TRUE(LongDivisionSteps(99, 3, 4, kPlainNotes).empty());
  EXPECT_TRUE(log.Contains("No long division of 999 by 3 in 2 steps"));
}

}  // namespace
}  // namespace drills
