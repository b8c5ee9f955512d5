// Stored values that no run of the app writes (a hand-edited or damaged file): the menus count
// only the flags that hold 1, and a unit menu without a chapter of its own leads back to the
// chapter menu instead of a dead end.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "shell_scene_harness.h"

namespace {

// The 30 units, and chapter 4's units with their numbers of levels.
constexpr const char* kUnits[] = {"1_1",  "2_1",  "3_1",  "4_1",  "4_2",  "4_3",  "4_4",  "5_1",  "6_1",  "7_1",
                                  "7_2",  "8_1",  "8_2",  "8_3",  "8_4",  "9_1",  "9_2",  "9_3",  "9_4",  "10_1",
                                  "11_1", "12_1", "12_2", "12_3", "13_1", "13_2", "13_3", "13_4", "14_1", "15_1"};
constexpr std::pair<const char*, int> kChapter4[] = {{"4_1", 3}, {"4_2", 6}, {"4_3", 6}, {"4_4", 4}};

// Unit 1_1 cleared and unit 4_1's level 1 done, every other flag holding a value other than 0 or 1:
// only the 1s count, and the values stay as stored.
TEST(DamagedProgress, OnlyAFlagOfOneCountsInTheMenus) {
  for (const int flag : {-1000, 2, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(flag);
    ShellSceneHarness s;
    std::vector<std::string> odd;
    for (const char* unit : kUnits) odd.push_back("Menu" + std::string(unit) + "_Unlock");
    for (const auto& [unit, levels] : kChapter4)
      for (int level = 1; level <= levels; ++level)
        odd.push_back("Menu" + std::string(unit) + "_" + std::to_string(level) + "_Unlock");
    std::erase(odd, "Menu1_1_Unlock");
    std::erase(odd, "Menu4_1_1_Unlock");
    for (const std::string& key : odd) s.h.Settings().SetInt(key, flag);
    s.h.Settings().SetInt("Menu1_1_Unlock", 1);
    s.h.Settings().SetInt("Menu4_1_1_Unlock", 1);
    s.OpenMainMenu();
    EXPECT_EQ(s.h.TextOf("TopBarCanvase/TopBar/ClearNumber_Text"), "1/30");
    s.OpenSubMenu(4);
    EXPECT_EQ(s.h.TextOf("TopBarCanvase/TopBar/ClearNumber_Text"), "1/19");
    for (const std::string& key : odd) EXPECT_EQ(s.h.Settings().GetInt(key), flag) << key;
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
