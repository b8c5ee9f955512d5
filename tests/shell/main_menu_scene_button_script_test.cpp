// The chapter menu's buttons: what each name dispatches, and a name without a chapter number,
// which must dispatch nothing (as a chapter it would open an empty unit menu that cannot be left).
#include "shell/main_menu/main_menu_scene_button_script.h"

#include <gtest/gtest.h>

#include "shell/ui_kit.h"
#include "shell_scene_harness.h"

namespace {

TEST(ChapterMenuButton, NumberFromTheName) {
  const std::pair<const char*, int> cases[] = {
      {"Menu_1_StartButton", 1},
      {"Menu_15_StartButton", 15},
      {"Prev_Button", 19},
      {"Next_Button", 20},
      {"1", 21},
      {"8", 28},
      {"Menu_1_ResetIcon", 30},
      {"Menu_15_ResetIcon", 44},
      {"Menu_0_StartButton", 0},
      {"Menu_16_StartButton", 0},
      {"Menu_01_StartButton", 0},
      {"Menu__StartButton", 0},
      {"Menu_X_StartButton", 0},
      {"Menu_16_ResetIcon", 0},
      {"9", 0},
      {"0", 0},
      {"StartButton", 0},
      {"", 0},
  };
  for (const auto& [name, number] : cases) EXPECT_EQ(CMainMenuSceneButtonScript::ButtonNumberOf(name), number) << name;
}

TEST(ChapterMenuButton, ANameWithoutAChapterNumberDispatchesNothing) {
  ShellSceneHarness s;
  s.OpenMainMenu();
  engine::SceneObject& canvas = *s.h.World().FindObject("Canvas");
  engine::SceneObject& stray = ui::MakeImage(s.h.World(), canvas, "Menu_X_StartButton", {200, 100}, ui::kButtonColour);
  ui::Place(stray, {0, 470});
  stray.AddComponent<CMainMenuSceneButtonScript>();
  s.h.Frames(1);

  ASSERT_TRUE(s.h.Tap("Canvas/Menu_X_StartButton")) << s.h.Error();
  s.h.Wait(3);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "MainMenuScene");
  EXPECT_FALSE(s.h.Settings().HasKey("SelectMainMenuNumber"));
  EXPECT_EQ(s.h.Sounds().PlayCount("Raw/click1"), 1);

  // Its press was released: a chapter still opens.
  ASSERT_TRUE(s.h.Tap("Canvas/Page1/Menu2/Menu_2_StartButton")) << s.h.Error();
  s.h.Wait(3);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "Menu2_1ContentsScene");
}

}  // namespace
