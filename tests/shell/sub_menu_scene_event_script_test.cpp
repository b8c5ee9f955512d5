// The unit menu: its header, rows and locks, the curtain titles and font sizes of its units, and
// the way back to the chapter menu through the interstitial advert.
#include "shell/sub_menu/sub_menu_scene_event_script.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "shell_scene_harness.h"

namespace {

constexpr int kCurtainFrames = 72;  // the curtain covers and shows its title in 1.2 s

// The first number is how many units the chapter has, not the chapter: chapter 9 has four, so its
// second row is RowPath(4, 2), "Canvas/SubMenu4/Row2".
std::string RowPath(int units, int unit) {
  return "Canvas/SubMenu" + std::to_string(units) + "/Row" + std::to_string(unit);
}
std::string ButtonPath(int units, int unit) {
  return RowPath(units, unit) + "/Menu" + std::to_string(unit) + "_Button";
}
std::string PlayPath(int units, int unit) {
  return RowPath(units, unit) + "/Panel/" + std::to_string(unit) + "PlayButton";
}

// A missing object gives -1, so a wrong path fails both the folded (0) and the unfolded (1)
// expectation.
float ScaleX(const engine::Harness& h, const std::string& path) {
  const engine::SceneObject* o = h.Find(path);
  return o ? o->LocalScale().x : -1;
}

std::string FaceOf(const engine::Harness& h, int units, int unit) {
  const engine::SceneObject* face = h.Find(ButtonPath(units, unit) + "/Face");
  return face ? face->GetComponent<engine::Image>()->Sprite() : "";
}

// Needs "SubMenuScene" to be loaded, since the controller is looked up by name and dereferenced at
// once.
const CSubMenuSceneEventScript& Menu(const engine::Harness& h) {
  return *h.Find("SubMenuSceneEventScript")->GetComponent<CSubMenuSceneEventScript>();
}

TEST(UnitMenu, OpensItsFirstRowAndPlaysUnitOneBehindTheCurtain) {
  ShellSceneHarness s;
  s.OpenSubMenu(9);
  EXPECT_EQ(s.h.TextOf("TopBarCanvase/TopBar/TitleText"), "<size=46>小数</size>");
  EXPECT_EQ(s.h.TextOf("TopBarCanvase/TopBar/ClearNumber_Text"), "0/25");
  EXPECT_EQ(s.h.TextOf("TopBarCanvase/TopBar/Month_Text"), "4月");
  // There is a panel for each number of units; the one that fits the chapter has scale 1 and the
  // others tested here stay at 0.
  EXPECT_EQ(ScaleX(s.h, "Canvas/SubMenu4"), 1);
  EXPECT_EQ(ScaleX(s.h, "Canvas/SubMenu3"), 0);
  EXPECT_EQ(s.h.TextOf(RowPath(4, 2) + "/Panel/Label"), "<size=36>小数のしくみ</size>");
  EXPECT_EQ(ScaleX(s.h, RowPath(4, 1) + "/Panel"), 1);
  EXPECT_EQ(ScaleX(s.h, PlayPath(4, 1)), 1);
  EXPECT_EQ(ScaleX(s.h, RowPath(4, 2) + "/Panel"), 0);
  EXPECT_FALSE(Menu(s.h).m_bAnimation);
  EXPECT_EQ(s.h.Sounds().PlayCount("Raw/boing"), 1);
  // No flag is stored for unit 1, so unit 2 shows the lock instead of its own picture.
  EXPECT_EQ(FaceOf(s.h, 4, 2), "Object/lock");

  ASSERT_TRUE(s.h.Tap(PlayPath(4, 1))) << s.h.Error();
  EXPECT_EQ(s.h.Sounds().PlayCount("Raw/changescreen"), 1);
  // 12 + 72 - 1 = 83 frames reach the last frame before the load: the title is up but the unit
  // menu is still active. The single frame below makes the 84th, and the unit's scene takes over.
  s.h.Frames(ShellSceneHarness::kPressFrames + kCurtainFrames - 1);
  EXPECT_EQ(s.CurtainTitle(), "小数の表し方");
  EXPECT_EQ(s.CurtainFontSize(), 66);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "SubMenuScene");
  s.h.Frames(1);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "Menu9_1ContentsScene");
  EXPECT_EQ(s.h.Settings().GetString("SubMenuNextSceneTitle"), "小数の表し方");
}

TEST(UnitMenu, ALockedUnitWarnsShakesAndStays) {
  ShellSceneHarness s;
  s.OpenSubMenu(9);
  ASSERT_TRUE(s.h.Tap(ButtonPath(4, 2))) << s.h.Error();
  // Time for row 1 to fold and row 2 to unfold. A locked row still opens; the lock takes effect
  // when its play button is pressed.
  s.h.Wait(1.7);
  EXPECT_EQ(ScaleX(s.h, RowPath(4, 1) + "/Panel"), 0);
  ASSERT_TRUE(s.h.Tap(PlayPath(4, 2))) << s.h.Error();
  s.h.Frames(ShellSceneHarness::kPressFrames + 1);
  EXPECT_EQ(s.h.Sounds().PlayCount("Raw/warning"), 1);
  // One frame after the bounce the shake is running, and it holds the animation flag until it
  // ends.
  EXPECT_TRUE(Menu(s.h).m_bAnimation);
  s.h.Wait(3);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "SubMenuScene");
  // The title is stored even for a refused unit, so this key alone does not show that a unit was
  // entered.
  EXPECT_EQ(s.h.Settings().GetString("SubMenuNextSceneTitle"), "小数のしくみ");
  EXPECT_FALSE(Menu(s.h).m_bAnimation);
  // The shake has to put the button back at its exact scale.
  EXPECT_EQ(s.h.Find(ButtonPath(4, 2))->LocalScale(), engine::Vec3::One());
}

TEST(UnitMenu, AClearedUnitOpensTheNext) {
  ShellSceneHarness s;
  // A unit's flag opens only the unit after it: with 9_1 cleared, 9_2 shows its picture and 9_3
  // keeps the lock.
  s.h.Settings().SetInt("Menu9_1_Unlock", 1);
  s.OpenSubMenu(9);
  EXPECT_EQ(FaceOf(s.h, 4, 2), "Object/Menu_2");
  EXPECT_EQ(FaceOf(s.h, 4, 3), "Object/lock");
  ASSERT_TRUE(s.h.Tap(ButtonPath(4, 2)));
  s.h.Wait(1.7);
  ASSERT_TRUE(s.h.Tap(PlayPath(4, 2))) << s.h.Error();
  // 1.5 s is 90 frames, just above the 84 that the bounce and the curtain take.
  s.h.Wait(1.5);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "Menu9_2ContentsScene");
}

TEST(UnitMenu, PressingTheOpenRowsButtonOnlyBounces) {
  ShellSceneHarness s;
  s.OpenSubMenu(7);
  ASSERT_TRUE(s.h.Tap(ButtonPath(2, 1))) << s.h.Error();
  s.h.Frames(ShellSceneHarness::kPressFrames + 1);
  EXPECT_FALSE(Menu(s.h).m_bAnimation);
  s.h.Wait(1.5);
  EXPECT_EQ(s.h.Sounds().PlayCount("Raw/click2"), 1);
  // The one "boing" comes from the row's unfolding on entry; a second would mean that the open row
  // had unfolded again.
  EXPECT_EQ(s.h.Sounds().PlayCount("Raw/boing"), 1);
  EXPECT_EQ(ScaleX(s.h, RowPath(2, 1) + "/Panel"), 1);
}

// The header and count are the top bar's texts for the chapter, the count being cleared levels out
// of all levels. The curtain title and font size belong to the unit.
struct UnitCase {
  int chapter, unit;
  const char* header;
  const char* count;
  const char* curtain;
  int fontSize;
};

class UnitMenuTitles : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitMenuTitles, CurtainTitleAndFontSizeOfTheUnit) {
  const UnitCase& c = GetParam();
  ShellSceneHarness s;
  // Clears the unit before, so the tested one is open: case 8, 4 stores "Menu8_3_Unlock". The
  // count is still "0/20", because it adds level flags and not unit flags.
  if (c.unit > 1)
    s.h.Settings().SetInt("Menu" + std::to_string(c.chapter) + "_" + std::to_string(c.unit - 1) + "_Unlock", 1);
  s.OpenSubMenu(c.chapter);
  EXPECT_EQ(s.h.TextOf("TopBarCanvase/TopBar/TitleText"), c.header);
  EXPECT_EQ(s.h.TextOf("TopBarCanvase/TopBar/ClearNumber_Text"), c.count);
  // The row paths need the chapter's number of units, which the table leaves out and the
  // controller knows.
  const int units = Menu(s.h).m_nSubMenuCount;
  // Row 1 is already unfolded on entry and pressing its button would only bounce it, so only later
  // units need their row opened first.
  if (c.unit > 1) {
    ASSERT_TRUE(s.h.Tap(ButtonPath(units, c.unit))) << s.h.Error();
    s.h.Wait(1.7);
  }
  ASSERT_TRUE(s.h.Tap(PlayPath(units, c.unit))) << s.h.Error();
  // The title and its size are set as soon as the bounce is over, well before the curtain's 72
  // frames have passed.
  s.h.Frames(ShellSceneHarness::kPressFrames + 1);
  EXPECT_EQ(s.CurtainTitle(), c.curtain);
  EXPECT_EQ(s.CurtainFontSize(), c.fontSize);
  s.h.Wait(1.5);
  EXPECT_EQ(s.h.World().ActiveSceneName(),
            "Menu" + std::to_string(c.chapter) + "_" + std::to_string(c.unit) + "ContentsScene");
}

INSTANTIATE_TEST_SUITE_P(Units, UnitMenuTitles,
                         ::testing::Values(UnitCase{4, 1, "1けたでわるわりざん", "0/19", "何十、何百のわり算", 60},
                                           UnitCase{4, 4, "1けたでわるわりざん", "0/19", "倍の計算", 66},
                                           UnitCase{7, 2, "式と計算", "0/9", "計算のきまり", 66},
                                           UnitCase{8, 1, "2けたでわるわりざん", "0/20", "何十でわる計算", 60},
                                           UnitCase{8, 2, "2けたでわるわりざん", "0/20", "2けた÷2けたの筆算", 56},
                                           UnitCase{8, 4, "2けたでわるわりざん", "0/20", "わり算のきまり", 66},
                                           UnitCase{12, 3, "小数のかけ算とわり算", "0/20", "小数の倍", 66},
                                           UnitCase{13, 4, "<size=46>分数</size>", "0/19", "分数のひき算", 66}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, hence for example "Chapter8Unit4".
                           return "Chapter" + std::to_string(info.param.chapter) + "Unit" +
                                  std::to_string(info.param.unit);
                         });

TEST(UnitMenuWayBack, GoesThroughTheInterstitialToTheChapterMenu) {
  ShellSceneHarness s;
  s.OpenSubMenu(4);
  ASSERT_TRUE(s.h.Tap("Canvas/ModoruButton")) << s.h.Error();
  // 0.2 s bounce, then 1.15 s of row folding and 0.8 s of the top bar leaving.
  s.h.Frames(ShellSceneHarness::kPressFrames + 117 - 1);
  // 1.15 s + 0.8 s is 1.95 s, or 117 frames at 60 a second. One frame short of that, after the 12
  // of the bounce, the advert must not be up yet.
  EXPECT_FALSE(s.h.World().Ads().IsModalShowing());
  s.h.Frames(1);
  EXPECT_TRUE(s.h.World().Ads().IsModalShowing());
  s.h.Wait(1);
  // The advert holds the way out: however long it stays up, the chapter menu loads only after the
  // close, one frame later.
  EXPECT_EQ(s.h.World().ActiveSceneName(), "SubMenuScene");
  s.h.World().Ads().CloseInterstitial();
  s.h.Frames(1);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "MainMenuScene");
}

TEST(UnitMenuWayBack, WithoutAnAdvertGoesStraightBack) {
  ShellSceneHarness s;
  // Set before the menu opens, so that a load begun during its entry already fails.
  s.h.World().Ads().SetNextLoadOutcome(engine::AdLoadOutcome::Failed);
  s.OpenSubMenu(12);
  ASSERT_TRUE(s.h.Tap("Canvas/ModoruButton")) << s.h.Error();
  s.h.Frames(ShellSceneHarness::kPressFrames + 117);
  // The same frame on which the advert would have appeared; the chapter menu follows one frame
  // later, as it does after a close.
  EXPECT_EQ(s.h.World().ActiveSceneName(), "SubMenuScene");
  s.h.Frames(1);
  EXPECT_EQ(s.h.World().ActiveSceneName(), "MainMenuScene");
}

}  // namespace
