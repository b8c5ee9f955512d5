// The back key: the dialog first, then the level, then the unit; one action per press and none
// for 0.5 s after it or while the scene's input is locked.
#include <gtest/gtest.h>

#include "shell/managers/congratulation_dialog_manager.h"
#include "tests/support/practice_harness.h"

namespace {

TEST(PracticeBackKey, ClosesTheDialogThenReturnsThenLeavesOnePressAtATime) {
  tests::PracticeHarness p;
  p.EarnFifthStarOfLevel1(4, 2);
  ASSERT_TRUE(CCongratulationDialogManager::Instance()->m_bDialogShow);
  // Two events of one press in one frame act once: the dialog closes, the level stays.
  p.h.World().Input().QueueKeyDown(27);
  p.h.World().Input().QueueKeyDown(27);
  p.h.Frames(1);
  p.h.Wait(0.45);
  EXPECT_EQ(p.Controller().ScreenModeNumber(), 2);
  p.h.Back();  // within 0.5 s of the last: dropped
  p.h.Wait(0.1);
  EXPECT_EQ(p.Controller().ScreenModeNumber(), 2);
  p.h.Back();
  p.h.Frames(1);
  EXPECT_EQ(p.Controller().ScreenModeNumber(), 1);
  p.h.Wait(0.45);  // the menu is back at 0.4 s, the key free again at 0.5 s
  p.h.Back();
  p.h.Frames(1);
  EXPECT_FALSE(p.Controller().IsLeaving());
  p.h.Wait(0.1);
  p.h.Back();
  p.h.Frames(1);
  EXPECT_TRUE(p.Controller().IsLeaving());
}

TEST(PracticeBackKey, IsIgnoredWhileAStarFlies) {
  tests::PracticeHarness p;
  p.Open(4, 2);
  p.StartLevel(1);
  p.Controller().UnlockCheck("次の練習ができるようになりました。");
  p.h.Back();
  p.h.Wait(1.2);
  EXPECT_EQ(p.Controller().ScreenModeNumber(), 2);
  p.h.Wait(0.15);
  p.h.Back();
  p.h.Frames(1);
  EXPECT_EQ(p.Controller().ScreenModeNumber(), 1);
}

}  // namespace
