// The chapter menu: the opening page from the stored chapter, page turns, lock and cleared marks,
// the "n/30" count, and the ways out to a single-unit and to a multi-unit chapter.
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/text.h"
#include "shell_scene_harness.h"

namespace {

// Panels 1 to 16 stand two to a page: n = 9 and n = 10 both give page (n + 1) / 2 = 5.
std::string PanelPath(int n) { return "Canvas/Page" + std::to_string((n + 1) / 2) + "/Menu" + std::to_string(n); }
std::string StartButtonPath(int c) { return PanelPath(c) + "/Menu_" + std::to_string(c) + "_StartButton"; }
// The mark is the child's name, "Cleared" or "Lock". Units count from 1 within their chapter.
std::string MarkPath(int c, int unit, const char* mark) {
  return PanelPath(c) + "/Units/Unit" + std::to_string(unit) + "/" + mark;
}
constexpr const char* kPrev = "Canvas/PageMoveUI/Prev_Button";
constexpr const char* kNext = "Canvas/PageMoveUI/Next_Button";
std::string PageNumberPath(int p) { return "Canvas/PageMoveUI/PageNumbers/" + std::to_string(p); }

float ScaleX(const engine::Harness& h, const std::string& path) {
  const engine::SceneObject* o = h.Find(path);
  // Menu objects are hidden by scale 0, so a missing object returns -1 and fails both the shown
  // and the hidden check.
  return o ? o->LocalScale().x : -1;
}

// The one page scaled to 1, or 0 when that is not exactly one.
int ShownPage(const engine::Harness& h) {
  int shown = 0;
  for (int p = 1; p <= 8; ++p) {
    if (ScaleX(h, "Canvas/Page" + std::to_string(p)) != 1) continue;
    // A second page at full scale means a turn left the old page behind; 0 is no page number, so
    // the caller's comparison fails.
    if (shown) return 0;
    shown = p;
  }
  return shown;
}

void ExpectPageShown(const engine::Harness& h, int page) {
  EXPECT_EQ(ShownPage(h), page);
  // The upper panel of a page has the odd number: page 4 holds panels 7 and 8, so 2 * 4 - 1 = 7.
  const engine::SceneObject* upper = h.Find(PanelPath(2 * page - 1));
  ASSERT_NE(upper, nullptr);
  EXPECT_NEAR(upper->Position().x, 0, 0.01);
  EXPECT_NEAR(upper->Position().y, 210, 0.01);
  // The number of the page shown has a colour of its own. Channels run from 0 to 1, so they are
  // scaled to 255 and compared within half a step.
  const engine::Color colour = h.Find(PageNumberPath(page))->GetComponent<engine::Text>()->GetColor();
  EXPECT_NEAR(colour.r * 255, 54, 0.5);
  EXPECT_NEAR(colour.g * 255, 4, 0.5);
  EXPECT_NEAR(colour.b * 255, 61, 0.5);
}

struct OpeningCase {
  const char* name;
  // Empty means the key is not set at all, which is a different case from a stored 0.
  std::optional<int> storedChapter;
  int page;
  // Expected scales of the two page buttons: 0 hides the one that would lead past the first or
  // last page.
  float prevScale, nextScale;
};

class ChapterMenuOpening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(ChapterMenuOpening, TurnsToThePageOfTheStoredChapter) {
  const OpeningCase& c = GetParam();
  ShellSceneHarness s;
  if (c.storedChapter) s.h.Settings().SetInt("SelectMainMenuNumber", *c.storedChapter);
  s.OpenMainMenu();
  ExpectPageShown(s.h, c.page);
  EXPECT_EQ(ScaleX(s.h, kPrev), c.prevScale);
  EXPECT_EQ(ScaleX(s.h, kNext), c.nextScale);
  // The page objects are looked up by name, so a wrong name would show up in the log even when the
  // page looks right.
  EXPECT_FALSE(s.h.Log().Contains("Object not found"));
}

// Chapter 7 opens page 4 and chapter 15 page 8. The values 0, 16 and 99 name no chapter and fall
// back to page 1, as when nothing is stored.
INSTANTIATE_TEST_SUITE_P(StoredChapters, ChapterMenuOpening,
                         ::testing::Values(OpeningCase{"NoneStored", std::nullopt, 1, 0, 1},
                                           OpeningCase{"Chapter2", 2, 1, 0, 1}, OpeningCase{"Chapter7", 7, 4, 1, 1},
                                           OpeningCase{"Chapter15", 15, 8, 1, 0},
                                           OpeningCase{"OutOfRangeLow", 0, 1, 0, 1},
                                           OpeningCase{"OutOfRangeHigh", 16, 1, 0, 1},
                                           OpeningCase{"Garbage", 99, 1, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChapterMenu, EmptyProgressShowsNoneClearedAndEveryLaterUnitLocked) {
  ShellSceneHarness s;
  s.OpenMainMenu();
  EXPECT_EQ(s.h.TextOf("TopBarCanvase/TopBar/ClearNumber_Text"), "0/30");
  EXPECT_EQ(s.h.TextOf("TopBarCanvase/TopBar/Month_Text"), "4月");
  for (int c = 1; c <= 15; ++c) {
    EXPECT_EQ(ScaleX(s.h, PanelPath(c) + "/Menu_" + std::to_string(c) + "_ResetIcon"), 0) << c;
    const engine::SceneObject* units = s.h.Find(PanelPath(c) + "/Units");
    ASSERT_NE(units, nullptr);
    for (int u = 1; u <= units->ChildCount(); ++u) {
      EXPECT_EQ(ScaleX(s.h, MarkPath(c, u, "Cleared")), 0) << c << "_" << u;
      // The first unit of a chapter is open from the start, whatever the chapters before it hold;
      // the others wait for the unit before them.
      EXPECT_EQ(ScaleX(s.h, MarkPath(c, u, "Lock")), u == 1 ? 0 : 1) << c << "_" << u;
    }
  }
}

TEST(ChapterMenu, ClearedUnitsShowTheirMarkOpenTheNextAndCount) {
  ShellSceneHarness s;
  // Four flags of 1 give the count of 4. Each opens just the next unit of its own chapter: 4_1
  // opens 4_2, and 9_2 opens 9_3.
  for (const char* key : {"Menu4_1_Unlock", "Menu9_1_Unlock", "Menu9_2_Unlock", "Menu15_1_Unlock"})
    s.h.Settings().SetInt(key, 1);
  s.h.Settings().SetInt("Menu4_3_Unlock", 2);  // only 1 counts as cleared, for the marks and the count
  s.OpenMainMenu();
  EXPECT_EQ(ScaleX(s.h, MarkPath(4, 1, "Cleared")), 1);
  EXPECT_EQ(ScaleX(s.h, MarkPath(4, 2, "Lock")), 0);
  EXPECT_EQ(ScaleX(s.h, MarkPath(4, 2, "Cleared")), 0);
  EXPECT_EQ(ScaleX(s.h, MarkPath(4, 3, "Lock")), 1);
  // Unit 4_3 holds 2, so it does not count as cleared and 4_4 stays locked behind it.
  EXPECT_EQ(ScaleX(s.h, MarkPath(4, 4, "Lock")), 1);
  EXPECT_EQ(ScaleX(s.h, MarkPath(9, 3, "Lock")), 0);
  EXPECT_EQ(ScaleX(s.h, MarkPath(9, 4, "Lock")), 1);
  EXPECT_EQ(ScaleX(s.h, MarkPath(15, 1, "Cleared")), 1);
  EXPECT_EQ(s.h.TextOf("TopBarCanvase/TopBar/ClearNumber_Text"), "4/30");
}

TEST(ChapterMenu, ResetIconsShowOnlyInTheManagingMode) {
  ShellSceneHarness s;
  s.h.Settings().SetInt("PlayModeNumber", 1);
  s.OpenMainMenu();
  // Runs to 16 and not 15: the last page has a second panel without a chapter, and its icon
  // follows the mode too.
  for (int n = 1; n <= 16; ++n)
    EXPECT_EQ(ScaleX(s.h, PanelPath(n) + "/Menu_" + std::to_string(n) + "_ResetIcon"), 1) << n;
}

TEST(ChapterMenu, PageTurnsShowAndHideThePageButtons) {
  ShellSceneHarness s;
  s.h.Settings().SetInt("SelectMainMenuNumber", 13);
  s.OpenMainMenu();
  ExpectPageShown(s.h, 7);
  ASSERT_TRUE(s.h.Tap(kNext)) << s.h.Error();
  // 16 frames are about 0.27 s, enough for the 0.2 s bounce to end and the turn to be under way.
  s.h.Frames(16);
  ASSERT_TRUE(s.h.Tap(kNext));  // during the turn: ignored
  s.h.Wait(1);
  ExpectPageShown(s.h, 8);
  EXPECT_EQ(ScaleX(s.h, kNext), 0);
  // The second tap made no sound either, so one click is the proof that it was dropped.
  EXPECT_EQ(s.h.Sounds().PlayCount("Raw/click1"), 1);

  ASSERT_TRUE(s.h.Tap(PageNumberPath(2))) << s.h.Error();
  s.h.Wait(1);
  ExpectPageShown(s.h, 2);
  EXPECT_EQ(ScaleX(s.h, kNext), 1);
  ASSERT_TRUE(s.h.Tap(kPrev)) << s.h.Error();
  s.h.Wait(1);
  ExpectPageShown(s.h, 1);
  EXPECT_EQ(ScaleX(s.h, kPrev), 0);

  ASSERT_TRUE(s.h.Tap(PageNumberPath(1)));  // the page shown: a bounce and a click, no turn
  s.h.Wait(1);
  ExpectPageShown(s.h, 1);
  // Next, page 2, Prev and page 1 make four clicks; the tap during the turn adds none.
  EXPECT_EQ(s.h.Sounds().PlayCount("Raw/click1"), 4);
}

TEST(ChapterMenu, ASingleUnitChapterLeavesBehindTheCurtain) {
  ShellSceneHarness s;
  s.h.Settings().SetInt("SelectMainMenuNumber", 10);
  s.OpenMainMenu();
  ASSERT_TRUE(s.h.Tap(StartButtonPath(10))) << s.h.Error();
  EXPECT_EQ(s.h.Sounds().PlayCount("Raw/kira"), 1);
  // 0.2 s bounce, 1.2 s closing, 1.2 s curtain.
  s.h.Frames(12 + 72 + 71);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "MainMenuScene");
  EXPECT_EQ(s.CurtainTitle(), "面積");
  EXPECT_EQ(s.CurtainFontSize(), 66);
  s.h.Frames(1);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "Menu10_1ContentsScene");
  // The chapter is stored on the way out, so the menu can open on its page again.
  EXPECT_EQ(s.h.Settings().GetInt("SelectMainMenuNumber"), 10);
}

TEST(ChapterMenu, AMultiUnitChapterLoadsTheUnitMenuRightAfterTheClosing) {
  ShellSceneHarness s;
  s.h.Settings().SetInt("SelectMainMenuNumber", 1);
  s.OpenMainMenu();
  // Page 5 holds chapters 9 and 10, which lets the test press a second chapter while the first is
  // leaving.
  ASSERT_TRUE(s.h.Tap(PageNumberPath(5)));
  s.h.Wait(1);
  ASSERT_TRUE(s.h.Tap(StartButtonPath(9))) << s.h.Error();
  s.h.Frames(15);
  ASSERT_TRUE(s.h.Tap(StartButtonPath(10)));  // the menu is leaving: dropped
  // 0.2 s bounce and 1.2 s closing are 84 frames. Of these 16 are gone, 15 waited and one used by
  // the tap, and one is kept back, which leaves 67.
  s.h.Frames(12 + 72 - 1 - 16);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "MainMenuScene");
  // No curtain on this way out: the unit menu loads as soon as the closing ends.
  EXPECT_EQ(s.h.World().FindObject("FadeScreenManager"), nullptr);
  s.h.Frames(1);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "SubMenuScene");
  // Chapter 9 and not 10: the dropped press must not overwrite the choice, nor play the sound a
  // second time.
  EXPECT_EQ(s.h.Settings().GetInt("SelectMainMenuNumber"), 9);
  EXPECT_EQ(s.h.Sounds().PlayCount("Raw/kira"), 1);
}

}  // namespace
