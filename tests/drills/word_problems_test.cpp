// Word-problem templates of both token families, and the lists a level builds and drops.
#include "drills/common/word_problems.h"

#include <gtest/gtest.h>

#include "engine/platform/log.h"

namespace drills {
namespace {

TEST(WordProblems, FillsEveryTokenOfEitherFamily) {
  // A token is the whole word with its digit on both sides, and that digit picks the value,
  // whatever the order in the sentence.
  EXPECT_EQ(Fill("2Number2人で1Number1まいの色紙を", kNumberTokens, 67, 4), "4人で67まいの色紙を");
  // A token that occurs twice is filled both times, while the plain 1 before こ stays.
  EXPECT_EQ(Fill("1Num1円で1こ2Num2円の、1Num1円", kNumTokens, 250, 60), "250円で1こ60円の、250円");
  EXPECT_EQ(Fill("1Number1", kNumTokens, 1, 2), "1Number1") << "the other family stays";
  // Text values go in as written.
  EXPECT_EQ(Fill("お米が家に1Num1kgあります。スーパーで2Num2kg", kNumTokens, "2.35", "3"),
            "お米が家に2.35kgあります。スーパーで3kg");
  EXPECT_EQ(Fill("3Num3円では、1Num1円と2Num2円", kNumTokens, 150, 150, 1500), "1500円では、150円と150円");
  EXPECT_EQ(Fill("3Num3", kNumTokens, 1, 2), "3Num3") << "two numbers leave the third token";
}

TEST(WordProblems, ABuildReplacesTheListsAndADroppedListReadsEmpty) {
  constexpr WordProblem table[] = {{"a", "まい"}, {"b", "こ"}};
  WordProblemLists lists;
  lists.Build(table);
  // Appending instead of replacing would make the count 4.
  lists.Build(table);
  EXPECT_EQ(lists.Count(), 2);
  EXPECT_EQ(lists.Unit(1), "こ");
  lists.Drop();
  engine::LogCapture log;
  // Reading a dropped list gives an empty string and a log entry.
  EXPECT_EQ(lists.Question(1), "");
  EXPECT_TRUE(log.Contains("read from a list of 0"));
}

}  // namespace
}  // namespace drills
