// The progress reset of the managing mode: exactly the chosen chapter's keys become 0, the menu
// closes, reloads and reopens on that chapter's page; "しない" and the back key change nothing.
#include <gtest/gtest.h>

#include "engine/platform/settings.h"
#include "shell/unit_catalog.h"
#include "shell_scene_harness.h"

namespace {

// Every progress key of every unit set to 1 (star counts to 7), and keys of other kinds.
void FillProgress(engine::Settings& settings) {
  // A unit gives 1 + 2 * levels keys. Chapter 4 has units of 3, 6, 6 and 4 levels, so 4 + 2 * 19 =
  // 42 keys, the number its case expects.
  for (const shell::UnitEntry& unit : shell::Units()) {
    const std::string prefix = "Menu" + std::to_string(unit.chapter) + "_" + std::to_string(unit.unit) + "_";
    settings.SetInt(prefix + "Unlock", 1);
    for (int level = 1; level <= unit.levels; ++level) {
      settings.SetInt(prefix + std::to_string(level) + "_Unlock", 1);
      settings.SetInt(prefix + std::to_string(level) + "_Unlock_Count", 7);
    }
  }
  // Puts the menu into the managing mode; without it the reset icons are scaled to 0 and cannot be
  // tapped.
  settings.SetInt("PlayModeNumber", 1);
  // With all 30 units cleared the review request would open over the menu and get in the way of
  // the taps; this flag ends the requests.
  settings.SetInt("ReviewOnegaiOK", 1);
  settings.SetString("ReviewOnegaiTime", "-8584000000000000000");
}

// Two chapters share a page, and the integer division finds it: chapters 7 and 8 give page 4.
std::string ResetIconPath(int c) {
  return "Canvas/Page" + std::to_string((c + 1) / 2) + "/Menu" + std::to_string(c) + "/Menu_" + std::to_string(c) +
         "_ResetIcon";
}

bool IsKeyOfChapter(const std::string& key, int chapter) {
  // The closing underscore keeps chapter 1 from also matching the keys of chapters 10 to 15.
  return key.starts_with("Menu" + std::to_string(chapter) + "_");
}

struct ResetCase {
  int chapter;
  const char* question;
  // Number of stored keys the reset must set to 0, as a check that the prefix test found them all.
  int keys;
  int page;
  // All 30 units start cleared, so this is 30 less the chapter's units: 26 for the four of chapter
  // 4.
  const char* count;  // "n/30" after the reload
};

class ProgressReset : public ::testing::TestWithParam<ResetCase> {};

TEST_P(ProgressReset, ClearsExactlyTheChaptersKeysAndReopensOnItsPage) {
  const ResetCase& c = GetParam();
  ShellSceneHarness s;
  FillProgress(s.h.Settings());
  // Makes the menu open on the chapter's page, so its reset icon can be tapped without a page
  // turn.
  s.h.Settings().SetInt("SelectMainMenuNumber", c.chapter);
  s.OpenMainMenu();
  const engine::SettingMap before = s.h.Settings().Values();

  ASSERT_TRUE(s.h.Tap(ResetIconPath(c.chapter))) << s.h.Error();
  s.h.Wait(0.7);
  EXPECT_NE(s.h.FindText(c.question), "");
  ASSERT_TRUE(s.h.TapText("リセット")) << s.h.Error();

  // The keys are checked right after the tap, with no wait: the reset writes them before the menu
  // starts to close.
  int cleared = 0;
  for (const auto& [key, value] : s.h.Settings().Values()) {
    const bool ofChapter = IsKeyOfChapter(key, c.chapter);
    if (ofChapter) {
      EXPECT_EQ(value, engine::SettingValue(0)) << key;
      // The stored chapter is left out here and checked after the reload, when it decides the
      // page.
      ++cleared;
    } else if (key != "SelectMainMenuNumber") {
      EXPECT_EQ(value, before.at(key)) << key;
    }
  }
  EXPECT_EQ(cleared, c.keys);
  // An equal size shows that the keys are set to 0 and not deleted.
  EXPECT_EQ(s.h.Settings().Values().size(), before.size());

  // 0.3 s, then the 1.2 s closing, then the reload and its opening.
  s.h.Wait(1.5);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "MainMenuScene");
  s.h.Wait(1.5);
  EXPECT_EQ(s.h.Settings().GetInt("SelectMainMenuNumber"), c.chapter);
  EXPECT_EQ(s.h.World().FindObject("Page" + std::to_string(c.page))->LocalScale().x, 1);
  EXPECT_EQ(s.h.TextOf("TopBarCanvase/TopBar/ClearNumber_Text"), c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Chapters, ProgressReset,
    ::testing::Values(ResetCase{4, "１けたでわるわり算をリセットしてもよろしいですか。", 42, 2, "26/30"},
                      ResetCase{7, "式と計算をリセットしてもよろしいですか。", 20, 4, "28/30"},
                      ResetCase{10, "面積をリセットしてもよろしいですか。", 9, 5, "29/30"},
                      ResetCase{12, "小数のかけ算とわり算をリセットしてもよろしいですか。", 43, 6, "27/30"}),
    [](const auto& info) { return "Chapter" + std::to_string(info.param.chapter); });

TEST(ProgressResetAnswers, NoAndTheBackKeyLeaveEveryKey) {
  ShellSceneHarness s;
  FillProgress(s.h.Settings());
  s.OpenMainMenu();
  const engine::SettingMap before = s.h.Settings().Values();

  ASSERT_TRUE(s.h.Tap(ResetIconPath(1)));
  s.h.Wait(0.7);
  ASSERT_TRUE(s.h.TapText("しない")) << s.h.Error();
  s.h.Wait(0.5);
  // Chapter 2 sits on page 1 beside chapter 1, so no page turn is needed between the two answers.
  ASSERT_TRUE(s.h.Tap(ResetIconPath(2)));
  s.h.Wait(0.7);
  ASSERT_EQ(s.DialogType(), 2);
  s.h.Back();
  s.h.Wait(2);
  EXPECT_EQ(s.DialogType(), 0);
  // Compares the whole map, so a key that was added or removed would fail as well as a changed
  // value.
  EXPECT_EQ(s.h.Settings().Values(), before);
}

TEST(ProgressResetAnswers, ChapterPressesDuringTheClosingAreDropped) {
  ShellSceneHarness s;
  FillProgress(s.h.Settings());
  s.OpenMainMenu();
  ASSERT_TRUE(s.h.Tap(ResetIconPath(2)));
  s.h.Wait(0.7);
  ASSERT_TRUE(s.h.TapText("リセット"));
  s.h.Wait(0.35);  // the question has closed; the menu is about to close
  // Tap succeeds because the button is still there to be hit; that the press was dropped shows
  // below in the missing kira sound and in the stored chapter, still 2.
  ASSERT_TRUE(s.h.Tap("Canvas/Page1/Menu1/Menu_1_StartButton")) << s.h.Error();
  s.h.Wait(3);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "MainMenuScene");
  EXPECT_EQ(s.h.Settings().GetInt("SelectMainMenuNumber"), 2);
  EXPECT_EQ(s.h.Sounds().PlayCount("Raw/kira"), 0);
}

}  // namespace
