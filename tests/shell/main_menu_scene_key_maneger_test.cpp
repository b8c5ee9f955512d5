// The chapter menu's back key: ignored while the menu opens, turns a page or leaves; otherwise
// it asks to quit, and closes an open question without an answer.
#include <gtest/gtest.h>

#include "shell_scene_harness.h"

namespace {

TEST(ChapterMenuBackKey, WaitsForTheOpeningAndThePageTurns) {
  ShellSceneHarness s;
  s.h.Settings().SetInt("SelectMainMenuNumber", 5);
  s.h.Load("MainMenuScene");
  s.h.Wait(0.3);
  s.h.Back();  // entry slide
  s.h.Wait(0.6);
  s.h.Back();  // turn to page 3
  s.h.Wait(1);
  EXPECT_EQ(s.DialogType(), 0);

  s.h.Back();
  s.h.Wait(0.6);
  ASSERT_EQ(s.DialogType(), 2);
  s.h.Back();  // closes the question without an answer
  s.h.Wait(0.5);
  EXPECT_EQ(s.DialogType(), 0);
  s.CheckQuitQuestion();
}

TEST(ChapterMenuBackKey, IsIgnoredWhileTheMenuLeaves) {
  ShellSceneHarness s;
  s.OpenMainMenu();
  ASSERT_TRUE(s.h.Tap("Canvas/Page1/Menu1/Menu_1_StartButton"));
  s.h.Wait(0.5);
  s.h.Back();
  s.h.Wait(0.5);
  EXPECT_EQ(s.DialogType(), 0);
}

// From the moment a chapter press is taken, while its bounce still runs, and from the reset's
// yes on: no quit question over the departing menu, and the way out runs as without the key.
TEST(ChapterMenuBackKey, DoesNothingFromTheMomentALeavingPressIsTaken) {
  ShellSceneHarness s;
  s.OpenMainMenu();
  ASSERT_TRUE(s.h.Tap("Canvas/Page1/Menu2/Menu_2_StartButton"));
  s.h.Back();
  for (int i = 0; i < 6; ++i) {
    s.h.Wait(0.5);
    EXPECT_LE(s.DialogType(), 0) << "at " << s.h.Time() << " s";  // -1 once the chapter's scene is in
  }
  s.h.Wait(2);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "Menu2_1ContentsScene");

  ShellSceneHarness reset;
  reset.h.Settings().SetInt("PlayModeNumber", 1);
  reset.OpenMainMenu();
  ASSERT_TRUE(reset.h.Tap("Canvas/Page1/Menu1/Menu_1_ResetIcon"));
  reset.h.Wait(0.7);
  ASSERT_TRUE(reset.h.TapText("リセット")) << reset.h.Error();
  reset.h.Back();  // the box is closing and the menu about to close for the reload
  reset.h.Wait(0.5);
  EXPECT_EQ(reset.DialogType(), 0);
}

}  // namespace
