/*
 * Opens the congratulation dialog over a practice scene, steps simulated time and compares scales,
 * alpha, light angles and flags with the expected schedule. The fixture loads a new scene for each
 * test, so the dialog starts closed at zero scale. ShowDialog plays the opening; the close button
 * runs a press animation before the closing, while CloseDialog starts the closing directly.
 * m_bDialogShow stays true until the closing has ended, and m_bAnimation is raised only on the
 * button's way out.
 */
#include "shell/managers/congratulation_dialog_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "practice_fixture.h"

namespace {

constexpr const char* kDialog = "TopBarCanvase/CongratulationDialog";
constexpr const char* kCloseButton = "TopBarCanvase/CongratulationDialog/Panel/CloseButton";

class CongratulationDialogTest : public ::testing::Test {
 protected:
  CongratulationDialogTest() { LoadPracticeScene(h); }
  CCongratulationDialogManager& Dialog() { return *CCongratulationDialogManager::Instance(); }
  // The path must exist in the loaded scene, because the result of Find is used without a check.
  engine::Vec3 ScaleOf(const char* path) { return h.Find(path)->LocalScale(); }

  engine::Harness h;
};

TEST_F(CongratulationDialogTest, OpensOverTheSceneAndTurnsItsLights) {
  EXPECT_EQ(ScaleOf(kDialog), (engine::Vec3{0, 0, 0}));
  Dialog().ShowDialog("すべてクリアしました。");
  EXPECT_TRUE(Dialog().m_bDialogShow);
  EXPECT_EQ(ScaleOf(kDialog), (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(h.TextOf("TopBarCanvase/CongratulationDialog/Panel/Message"), "すべてクリアしました。");
  h.Wait(0.2);
  EXPECT_FLOAT_EQ(h.Find(kDialog)->GetComponent<engine::Image>()->GetColor().a, 0.8f);
  h.Wait(0.3);
  EXPECT_EQ(ScaleOf("TopBarCanvase/CongratulationDialog/Light"), (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(ScaleOf("TopBarCanvase/CongratulationDialog/Panel"), (engine::Vec3{1, 1, 1}));
  h.Wait(11.9);  // the turns began when the light was up, at 0.4 s: now a tenth of their 120 s
  // 0.2 + 0.3 + 11.9 s have passed since ShowDialog, so the turns have run for 12.4 - 0.4 = 12 s.
  // The turn is eased, so the share of time, 0.1, goes through the ease curve before it scales the
  // full angle.
  const float progress = engine::Evaluate(engine::kDefaultEase, 0.1f);
  EXPECT_NEAR(h.Find("TopBarCanvase/CongratulationDialog/Light/Light1")->LocalEulerAngles().z, 1080 * progress, 1);
  EXPECT_NEAR(h.Find("TopBarCanvase/CongratulationDialog/Light/Light2")->LocalEulerAngles().z, -1280 * progress, 1);
}

TEST_F(CongratulationDialogTest, TheCloseButtonClosesAfterItsPressAndHoldsTheDrillsUntilTheEnd) {
  Dialog().ShowDialog("次の練習ができるようになりました。");
  h.Wait(1);
  ASSERT_TRUE(h.Tap(kCloseButton)) << h.Error();
  EXPECT_TRUE(Dialog().m_bAnimation);
  ASSERT_TRUE(h.Tap(kCloseButton)) << h.Error();  // a second press changes nothing
  // The second tap has itself used one frame, so waiting two frames less than 0.5 s stops one
  // frame before the end.
  h.Wait(0.5 - 2 * engine::Harness::kFrame);      // 0.2 s press, then 0.3 s closing
  EXPECT_TRUE(Dialog().m_bDialogShow);
  EXPECT_TRUE(Dialog().m_bAnimation);
  h.Frames(1);
  EXPECT_FALSE(Dialog().m_bDialogShow);
  EXPECT_FALSE(Dialog().m_bAnimation);
  EXPECT_EQ(ScaleOf(kDialog), (engine::Vec3{0, 0, 0}));
}

TEST_F(CongratulationDialogTest, CloseDialogAsTheBackKeyDoesSkipsThePressAnimation) {
  Dialog().ShowDialog("すべてクリアしました。");
  h.Wait(1);
  Dialog().CloseDialog();
  // The flag marks the press animation, not the closing, so it stays false on this path.
  EXPECT_FALSE(Dialog().m_bAnimation);
  h.Wait(0.3 - engine::Harness::kFrame);
  EXPECT_TRUE(Dialog().m_bDialogShow);
  EXPECT_FALSE(Dialog().m_bAnimation);
  h.Frames(1);
  EXPECT_FALSE(Dialog().m_bDialogShow);
  EXPECT_EQ(ScaleOf(kDialog), (engine::Vec3{0, 0, 0}));
}

TEST_F(CongratulationDialogTest, OpeningAgainKeepsOneShakeLoop) {
  Dialog().ShowDialog("すべてクリアしました。");
  h.Wait(1.5);                                    // shaking
  const int steady = h.World().Timers().Count();  // two light turns and one shake
  Dialog().ShowDialog("すべてクリアしました。");
  EXPECT_EQ(ScaleOf("TopBarCanvase/CongratulationDialog/Light"), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(ScaleOf("TopBarCanvase/CongratulationDialog/Panel"), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(ScaleOf("TopBarCanvase/CongratulationDialog/Panel/Decoration"), (engine::Vec3{1, 1, 1}));
  h.Wait(1.5);
  // A second shake loop left running beside the first would raise this count by one.
  EXPECT_EQ(h.World().Timers().Count(), steady);
  EXPECT_EQ(ScaleOf("TopBarCanvase/CongratulationDialog/Panel"), (engine::Vec3{1, 1, 1}));
}
}  // namespace
