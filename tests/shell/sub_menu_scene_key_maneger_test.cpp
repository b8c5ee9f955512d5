// The unit menu's back key: ignored while the menu animates, otherwise the back button's way out.
#include <gtest/gtest.h>

#include "shell_scene_harness.h"

namespace {

TEST(UnitMenuBackKey, WaitsForTheEntryThenLeavesAsTheBackButtonDoes) {
  ShellSceneHarness s;
  s.h.Settings().SetInt("SelectMainMenuNumber", 8);
  s.h.Load("SubMenuScene");
  s.h.Wait(1);
  s.h.Back();  // the first row is still unfolding
  s.h.Wait(1.5);
  EXPECT_FALSE(s.h.World().Ads().IsModalShowing());
  EXPECT_NEAR(s.h.World().FindObject("TopBar")->Position().y, 569, 0.01);

  s.h.Back();
  s.h.Frames(117 - 1);
  EXPECT_FALSE(s.h.World().Ads().IsModalShowing());
  s.h.Frames(1);
  EXPECT_TRUE(s.h.World().Ads().IsModalShowing());
  s.h.World().Ads().CloseInterstitial();
  s.h.Frames(1);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "MainMenuScene");
}

// The back button's press and the back key together leave once: the one interstitial stays up
// until the child closes it, and the chapter menu follows that close.
TEST(UnitMenuBackKey, DoesNothingWhileTheBackButtonsPressBounces) {
  ShellSceneHarness s;
  s.OpenSubMenu(4);
  ASSERT_TRUE(s.h.Tap("Canvas/ModoruButton")) << s.h.Error();
  s.h.Back();
  s.h.Wait(2.5);
  ASSERT_TRUE(s.h.World().Ads().IsModalShowing());
  s.h.Wait(1);
  EXPECT_TRUE(s.h.World().Ads().IsModalShowing());
  EXPECT_EQ(s.h.World().ActiveSceneName(), "SubMenuScene");
  s.h.World().Ads().CloseInterstitial();
  s.h.Frames(1);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "MainMenuScene");
}

}  // namespace
