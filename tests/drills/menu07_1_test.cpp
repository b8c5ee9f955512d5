// Unit 7_1 through its panels: the word problem's sentence, expression and two-part hint, and the
// numbers kept across leaving and reopening a level.
#include <gtest/gtest.h>

#include "drills/numbers/menu07_1/menu07_1_levels.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

using Ranges = std::vector<std::pair<int, int>>;

TEST(Menu07_1, AWordProblemShowsItsSentenceAndItsWorkedHintAfterTheThirdWrongAnswer) {
  // Draws 8, 15 and 12 become 800, 150 and 120, so the change is 800 - 270 = 530; the 53 typed
  // below is therefore wrong.
  tests::DrillLevel level(7, 1, 1, {8, 15, 12, 1});
  EXPECT_EQ(level.TextAt({0, 0}),
            "800円を持って買い物に行きました。"
            "150円のグミと120円のチョコレートを１つずつ買うと、おつりはいくらになりますか。");
  EXPECT_EQ(level.TextAt({1, 0}), "800   -   ( 150 + 120 )");
  EXPECT_EQ(level.ScaleAt({1, 1}), 0);
  level.AnswerWrongThrice("53");
  EXPECT_EQ(level.ScaleAt({1, 1}), 1);
  // The hint works in two steps: the bracket first, 150 + 120 = 270, then 800 - 270 = 530.
  EXPECT_EQ(level.TextAt({1, 1, 0}), "270円");
  EXPECT_EQ(level.TextAt({1, 1, 1}), "530円");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>530</color>");
  EXPECT_EQ(level.ScaleAt({3}), 0);
  EXPECT_EQ(level.ScaleAt({4}), 1);
  // The next question must be scripted before the button is tapped, because the tap draws it: 600
  // - (110 + 130) = 360.
  level.Script({6, 11, 13, 3});
  level.Tap("EasyNextButton");
  EXPECT_EQ(level.TextAt({1, 0}), "600   -   ( 110 + 130 )");
  EXPECT_EQ(level.ScaleAt({1, 1}), 0);
  EXPECT_EQ(level.TextAt({2, 0, 0}), "");
  EXPECT_EQ(level.Stars(), 0) << "the hinted question earned nothing";
  level.Type("360");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 1);
}

TEST(Menu07_1, NumbersOutliveALevelsRestartSoTheNextQuestionDiffersFromTheLast) {
  tests::DrillLevel level(7, 1, 3, {5, 20, 8, 3});
  ASSERT_TRUE(level.p.TapNamed("ModeModoruButton"));
  level.p.h.Wait(1.0);
  // Draw 5 repeats the first draw kept from before the restart, so it is refused and 0 is taken.
  // The rest give 700, 150 and 120.
  level.Script({5, 0, 7, 15, 12});
  level.p.StartLevel(3);
  // Two ranges of 0 to 5 in a row are the trace of the refused draw; without the kept number there
  // would be only one.
  EXPECT_EQ(level.m_draws->Ranges(), (Ranges{{0, 5}, {0, 5}, {5, 9}, {10, 29}, {10, 19}}));
  EXPECT_EQ(level.TextAt({1, 0}), "700 －（ 150 ＋ 120 ）");
}

}  // namespace
