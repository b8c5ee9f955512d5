// Question tables from nested loops and a predicate: their rows in loop order, a uniform pick
// over all of them, and the tables that cannot be built.
#include "drills/common/question_table.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "drills/common/scripted_drill_random.h"
#include "engine/platform/log.h"

namespace drills {
namespace {

bool SumIsEven(const QuestionRow& r) { return (r[0] + r[1] + r[2]) % 2 == 0; }
bool Never(const QuestionRow&) { return false; }

TEST(QuestionTable, KeepsTheRowsOfItsPredicateInLoopOrder) {
  // Both bounds of a range are included, which makes 2 x 2 x 2 = 8 combinations, of which the
  // predicate keeps four.
  constexpr LoopRange loops[] = {{1, 2}, {0, 1}, {5, 6}};
  const QuestionTable table({loops, &SumIsEven});
  // The last loop runs fastest. From 1, 0 the sum with 5 is 6 and stays, the sum with 6 is 7 and
  // goes. The fourth place of a row stays 0 when there is no fourth loop.
  const std::vector<QuestionRow> expected = {{1, 0, 5, 0}, {1, 1, 6, 0}, {2, 0, 6, 0}, {2, 1, 5, 0}};
  EXPECT_EQ(std::vector<QuestionRow>(table.Rows().begin(), table.Rows().end()), expected);
}

TEST(QuestionTable, PicksAnyRowByOneDrawOverTheWholeTable) {
  constexpr LoopRange loops[] = {{1, 2}, {0, 1}, {5, 6}};
  const QuestionTable table({loops, &SumIsEven});
  // The scripted draws are row indices: 0 picks the first row and 3 the last.
  ScriptedDrillRandom random({0, 3});
  EXPECT_EQ(table.Pick(random), &table.Rows()[0]);
  EXPECT_EQ(table.Pick(random), &table.Rows()[3]);
  // Each pick costs exactly one draw, and its range includes the upper end: 0 to 3 for four rows.
  EXPECT_EQ(random.Ranges(), (std::vector<std::pair<int, int>>{{0, 3}, {0, 3}}));
}

TEST(QuestionTable, AnEmptyOrMalformedTablePicksNothing) {
  engine::LogCapture log;
  // Five loops are one more than a table takes. The cases that need a permitted number of loops
  // use the first two.
  constexpr LoopRange loops[] = {{1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}};
  // No draw is scripted, because a pick from an empty table must return null before it asks for a
  // number; the empty list of ranges below confirms this.
  ScriptedDrillRandom random({});
  EXPECT_EQ(QuestionTable({std::span(loops, 2), &Never}).Pick(random), nullptr);
  EXPECT_EQ(QuestionTable({loops, &SumIsEven}).Size(), 0u);
  EXPECT_EQ(QuestionTable({std::span(loops, 2), nullptr}).Size(), 0u);
  EXPECT_TRUE(random.Ranges().empty());
  EXPECT_TRUE(log.Contains("empty question table"));
  EXPECT_TRUE(log.Contains("up to 4 loops"));
}

}  // namespace
}  // namespace drills
