// Stored values that no run of the app writes (a hand-edited or damaged file): the menus' counts
// stop at the integer limits instead of overflowing, and a unit menu without a chapter of its own
// leads back to the chapter menu instead of a dead end.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "shell_scene_harness.h"

namespace {

TEST(DamagedProgress, TheMenusCountsStopAtTheIntegerLimits) {
  struct Case {
    int flag;
    const char* total;    // "n/30" of the chapter menu, from Menu1_1_Unlock and Menu2_1_Unlock
    const char* chapter;  // "done/total" of chapter 4's unit menu, from its levels 1 and 2
  };
  const Case cases[] = {{INT_MAX, "2147483647/30", "2147483647/19"}, {INT_MIN, "-2147483648/30", "-2147483648/19"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    ShellSceneHarness s;
    for (const char* key : {"Menu1_1_Unlock", "Menu2_1_Unlock", "Menu4_1_1_Unlock", "Menu4_1_2_Unlock"})
      s.h.Settings().SetInt(key, c.flag);
    s.OpenMainMenu();
    EXPECT_EQ(s.h.TextOf("TopBarCanvase/TopBar/ClearNumber_Text"), c.total);
    s.OpenSubMenu(4);
    EXPECT_EQ(s.h.TextOf("TopBarCanvase/TopBar/ClearNumber_Text"), c.chapter);
  }
}

TEST(DamagedProgress, AUnitMenuWithoutAChapterOfItsOwnLeadsBackToTheChapterMenu) {
  for (const int chapter : {1, 2, 3, 5, 15, 0, -1, 16, 99, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(chapter);
    ShellSceneHarness s;
    s.h.Settings().SetInt("SelectMainMenuNumber", chapter);
    s.h.Load("SubMenuScene");
    s.h.Frames(2);
    EXPECT_EQ(s.h.World().ActiveSceneName(), "MainMenuScene");
    EXPECT_TRUE(s.h.Log().Contains("has no unit menu"));
    s.h.Wait(2.5);  // the opening, and the turn to a single-unit chapter's page
    s.CheckQuitQuestion();
  }
}

}  // namespace
