// The start scene: the mode question on first and later starts, and the fade out to the chapter
// menu 0.5 s after the way out begins.
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/canvas_group.h"
#include "shell_scene_harness.h"

namespace {

constexpr const char* kStartButton = "Canvas/ObejctList/StartButton";
constexpr const char* kSettingsIcon = "Canvas/ObejctList/Setting_icon";
constexpr int kFadeFrames = 30;  // 0.5 s from the way out to the load

struct StartCase {
  const char* name;
  std::optional<int> stored;  // "PlayModeNumber" before the start; none on the first start
  const char* control;
  const char* choice;  // the mode dialog's button, or null when no dialog is expected
  int storedAfter;
  bool leaves;  // the choice (or the start press itself) leads on to "MainMenuScene"
};

class StartSceneTable : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartSceneTable, StoresTheModeAndLeavesHalfASecondAfterTheWayOut) {
  const StartCase& c = GetParam();
  ShellSceneHarness s;
  s.OpenStartScene(c.stored);
  ASSERT_TRUE(s.h.Tap(c.control)) << s.h.Error();

  if (c.choice) {
    s.h.Wait(0.7);  // the press bounce, then the dialog's opening
    ASSERT_EQ(s.DialogType(), 2);
    EXPECT_NE(s.h.FindText("モード選択"), "");
    ASSERT_TRUE(s.h.TapText(c.choice)) << s.h.Error();
  } else {
    s.h.Frames(ShellSceneHarness::kPressFrames);
  }
  EXPECT_EQ(s.h.Settings().GetInt("PlayModeNumber", -1), c.storedAfter);

  s.h.Frames(kFadeFrames - 1);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "StartScene");
  s.h.Frames(1);
  EXPECT_EQ(s.h.World().ActiveSceneName(), c.leaves ? "MainMenuScene" : "StartScene");
  EXPECT_EQ(s.h.Sounds().PlayCount("Raw/changescreen"), c.leaves ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    FirstAndLaterStarts, StartSceneTable,
    ::testing::Values(StartCase{"FirstStartNormal", std::nullopt, kStartButton, "通常モード", 0, true},
                      StartCase{"FirstStartManaging", std::nullopt, kStartButton, "管理モード", 1, true},
                      StartCase{"FirstSettingsNormal", std::nullopt, kSettingsIcon, "通常モード", 0, true},
                      StartCase{"FirstSettingsManaging", std::nullopt, kSettingsIcon, "管理モード", 1, true},
                      StartCase{"LaterStartNormal", 0, kStartButton, nullptr, 0, true},
                      StartCase{"LaterStartManaging", 1, kStartButton, nullptr, 1, true},
                      StartCase{"LaterSettingsToManaging", 0, kSettingsIcon, "管理モード", 1, false},
                      StartCase{"LaterSettingsToNormal", 1, kSettingsIcon, "通常モード", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartScene, AfterASettingsChoiceTheStartButtonLeadsOnAtOnce) {
  ShellSceneHarness s;
  s.OpenStartScene(0);
  ASSERT_TRUE(s.h.Tap(kSettingsIcon));
  s.h.Wait(0.7);
  ASSERT_TRUE(s.h.TapText("管理モード"));
  s.h.Wait(0.5);
  ASSERT_TRUE(s.h.Tap(kStartButton)) << s.h.Error();
  s.h.Frames(ShellSceneHarness::kPressFrames + kFadeFrames);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "MainMenuScene");
  EXPECT_EQ(s.h.Settings().GetInt("PlayModeNumber"), 1);
}

TEST(StartScene, PressesDuringTheFadeOutDoNothing) {
  ShellSceneHarness s;
  s.OpenStartScene(0);
  ASSERT_TRUE(s.h.Tap(kStartButton));
  s.h.Frames(ShellSceneHarness::kPressFrames + 5);
  ASSERT_TRUE(s.h.Tap(kSettingsIcon));
  s.h.Back();
  s.h.Frames(5);
  EXPECT_EQ(s.DialogType(), 0);
  EXPECT_LT(s.h.World().FindObject("ObejctList")->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
  s.h.Wait(0.5);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "MainMenuScene");
  EXPECT_EQ(s.h.Sounds().PlayCount("Raw/changescreen"), 1);
}

TEST(StartScene, StartUpMakesTheAppWideSettings) {
  ShellSceneHarness s;
  s.OpenStartScene(std::nullopt);
  EXPECT_TRUE(s.h.World().Ads().IsInitialized());
  EXPECT_EQ(s.h.World().App().TargetFrameRate(), 60);
  EXPECT_FALSE(s.h.World().App().FullScreen());
  EXPECT_NE(s.h.World().FindObject("SoundManager"), nullptr);
}

}  // namespace
