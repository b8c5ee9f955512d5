// The start scene's back key: the quit question, closing an open dialog, and the 0.5 s guard.
#include <gtest/gtest.h>

#include "shell_scene_harness.h"

namespace {

// Each test gets a new fixture and with it a fresh harness, so no stored mode or open dialog
// carries over.
struct StartSceneBackKey : ::testing::Test {
  ShellSceneHarness s;
};

TEST_F(StartSceneBackKey, AsksToQuitAndOnlyTheYesAnswerQuits) {
  s.OpenStartScene(0);
  s.CheckQuitQuestion();
}

TEST_F(StartSceneBackKey, ASecondPressWithinHalfASecondIsIgnored) {
  s.OpenStartScene(0);
  s.h.Back();
  s.h.Wait(0.45);
  s.h.Back();  // ignored: it would have closed the question
  s.h.Wait(0.1);
  EXPECT_EQ(s.DialogType(), 2);
  // Now 1.05 s after the first press, so the guard has run out. The type drops to 0 as soon as the
  // closing begins, and no wait is needed.
  s.h.Wait(0.5);
  s.h.Back();
  EXPECT_EQ(s.DialogType(), 0);
}

TEST_F(StartSceneBackKey, DoesNothingWhileALeavingPressBounces) {
  s.OpenStartScene(0);
  ASSERT_TRUE(s.h.Tap("Canvas/ObejctList/StartButton"));
  s.h.Back();
  // Past the 0.2 s bounce, so a question that had merely been delayed would be open by now.
  s.h.Wait(0.3);
  EXPECT_EQ(s.DialogType(), 0);
  // 0.8 s in all, more than the 0.2 s bounce and the 0.5 s fade together.
  s.h.Wait(0.5);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "MainMenuScene");
}

TEST_F(StartSceneBackKey, ClosesTheFirstStartModeQuestionWithoutStoringAMode) {
  s.OpenStartScene(std::nullopt);
  ASSERT_TRUE(s.h.Tap("Canvas/ObejctList/StartButton"));
  s.h.Wait(0.7);
  ASSERT_EQ(s.DialogType(), 2);
  s.h.Back();
  s.h.Wait(0.5);
  EXPECT_EQ(s.DialogType(), 0);
  // Without the key the start still counts as the first, which is why the next press asks for the
  // mode again.
  EXPECT_FALSE(s.h.Settings().HasKey("PlayModeNumber"));
  EXPECT_EQ(s.h.World().ActiveSceneName(), "StartScene");

  ASSERT_TRUE(s.h.Tap("Canvas/ObejctList/StartButton"));
  s.h.Wait(0.7);
  EXPECT_EQ(s.DialogType(), 2);
  EXPECT_NE(s.h.FindText("モード選択"), "");
}

}  // namespace
