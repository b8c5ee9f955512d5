// Unit 7_2 through its panels: the blank that shows the entry, the plain answer after the third
// wrong answer, level 3's forms and level 4's hint.
#include <gtest/gtest.h>

#include "drills/numbers/menu07_2/menu07_2_levels.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

TEST(Menu07_2, TheBlankShowsTheEntryAfterEveryKeyAndTheAnswerAfterTheThirdWrongOne) {
  tests::DrillLevel level(7, 2, 1, {0, 2, 4, 5, 1});
  EXPECT_EQ(level.TextAt({1, 0}), "24 ＋ 51 ＝ 51 ＋ ");
  level.Type("123");
  // The entry holds two digits, so the third key of 123 starts it over and leaves 3. {2, 0, 0} is
  // the entry field and {1, 3, 0} the blank inside the expression; the two have to agree after a
  // key, a backspace and the hint.
  EXPECT_EQ(level.TextAt({2, 0, 0}), "3");
  EXPECT_EQ(level.TextAt({1, 3, 0}), "3");
  level.Tap("EraserButton");
  level.Type("12");
  level.Tap("BackSpaceButton");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "1");
  EXPECT_EQ(level.TextAt({1, 3, 0}), "1");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.TextAt({1, 3, 0}), "") << "a wrong answer empties both";
  level.AnswerWrongThrice("9");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "24");
  EXPECT_EQ(level.TextAt({1, 3, 0}), "24");
  // The next button draws its question at once, so the draws are queued before the tap: 1 gives
  // the product form, then 7 and 38.
  level.Script({1, 7, 3, 8});
  level.Tap("EasyNextButton");
  EXPECT_EQ(level.TextAt({1, 0}), "7 × 38 ＝ 38 × ");
  EXPECT_EQ(level.TextAt({1, 3, 0}), "");
  EXPECT_EQ(level.Stars(), 0);
}

TEST(Menu07_2, Level3OpensOnTheFormWithTheSumInBracketsAfterTheBlankAndAlternates) {
  tests::DrillLevel level(7, 2, 3, {3, 5, 8});
  EXPECT_EQ(level.ScaleAt({1, 1}), 1);
  EXPECT_EQ(level.ScaleAt({1, 0}), 0);
  EXPECT_EQ(level.TextAt({1, 1, 0}), "3×5＋3×8＝");
  EXPECT_EQ(level.TextAt({1, 1, 1}), "×(5＋8)");
  level.Type("3");
  EXPECT_EQ(level.TextAt({1, 1, 2, 0}), "3");
  // A right answer makes the next question, so its draws go in before the confirm: 4, 2, 6 become
  // 4×(2＋6).
  level.Script({4, 2, 6});
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 1);
  EXPECT_EQ(level.ScaleAt({1, 0}), 1);
  EXPECT_EQ(level.TextAt({1, 0, 0}), "4×(2＋6)＝");
  EXPECT_EQ(level.TextAt({1, 0, 1}), "×2＋4×6");
  EXPECT_EQ(level.TextAt({1, 0, 2, 0}), "");
  // Each opening starts on the first form again.
  level.p.h.Wait(2.0);  // the star's animation holds the back button
  ASSERT_TRUE(level.p.TapNamed("ModeModoruButton"));
  level.p.h.Wait(1.5);
  level.Script({2, 7, 8});
  level.p.StartLevel(3);
  EXPECT_EQ(level.ScaleAt({1, 1}), 1);
  EXPECT_EQ(level.TextAt({1, 1, 0}), "2×7＋2×8＝");
}

TEST(Menu07_2, Level4ShowsItsTwoLineHintAndThePlainProduct) {
  tests::DrillLevel level(7, 2, 4, {1, 3, 6});
  // Draws 1, 3, 6 give 100 − 3 = 97 times 6, and 600 − 18 = 582 is the answer shown below.
  EXPECT_EQ(level.TextAt({1, 0}), "<color=#ff0000>97</color> × <color=#009900>6</color> ＝");
  EXPECT_EQ(level.ScaleAt({1, 1}), 0);
  level.AnswerWrongThrice("500");
  EXPECT_EQ(level.ScaleAt({1, 1}), 1);
  EXPECT_EQ(level.TextAt({2, 0, 0}), "582");
}

TEST(Menu07_2, AKeysTextReachesTheTypingFormOfSetAnswerText) {
  tests::DrillLevel level(7, 2, 2, {2, 5, 5, 5});
  auto& mode = level.ModeAs<drills::menu07_2::CalculationRuleMode>();
  // A string literal converts to bool by a standard conversion, which C++ prefers to the
  // user-defined one to std::string. The growing 25 shows that a key's text is appended and not
  // taken for the flag of the bool form.
  mode.SetAnswerText("2");
  mode.SetAnswerText("5");
  EXPECT_EQ(level.TextAt({1, 4, 0}), "25");
  // false keeps 25 in the entry, true empties the blank; neither changes the question.
  mode.SetAnswerText(false);
  EXPECT_EQ(level.TextAt({2, 0, 0}), "25");
  mode.SetAnswerText(true);
  EXPECT_EQ(level.TextAt({1, 4, 0}), "");
  EXPECT_EQ(level.TextAt({1, 0}), "25＋5＋45＝");
  EXPECT_EQ(level.TextAt({1, 1}), "＋(5＋45)");
}

}  // namespace
