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

}  // namespace
