// The texts a child reads, exactly as they are meant to be written, read off the screen: the
// questions of the common dialog box, the curtain titles, the unit menu's header and rows, and
// level titles with their size tags. A character "corrected" by mistake (a half-width digit made
// full-width, "大きな数" made "大きい数", "むすかしい" given its voiced mark) fails here.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell_scene_harness.h"

namespace {

constexpr const char* kBox = "DialogCanvas/CommonDialogBox/Panel/";

// Marks exactly ten units as cleared, four of them from chapter 4. The keys are those of whole
// units, without a level number, and must be set before the chapter menu opens, because opening it
// is what brings up the review question.
void ClearTenUnits(engine::Settings& settings) {
  const char* units[] = {"1_1", "2_1", "3_1", "4_1", "4_2", "4_3", "4_4", "5_1", "6_1", "7_1"};
  for (const char* unit : units) settings.SetInt(std::string("Menu") + unit + "_Unlock", 1);
}

struct Question {
  const char* what;
  // Brings a fresh harness to the point where the box starts to open. It returns void because
  // ASSERT_TRUE needs that. A failed ASSERT inside leaves only this function, and the loop then
  // stops at its own check of the dialog type.
  std::function<void(ShellSceneHarness&)> open;
  const char* title;
  const char* body;
  const char* yes;
  const char* no;
};

TEST(ChildFacingTexts, TheQuestionsOfTheDialogBox) {
  const Question questions[] = {
      {"the play mode on the first start",
       [](ShellSceneHarness& s) {
         s.OpenStartScene(std::nullopt);
         ASSERT_TRUE(s.h.Tap("Canvas/ObejctList/StartButton"));
       },
       "モード選択",
       "<color=#00CCDD>通常モード</color>：\r\n"
       "-通常プレイ\r\n"
       "\r\n"
       "<color=#00CCDD>管理モード</color>：\r\n"
       "-通常プレイ\r\n"
       "-リセットが可能\r\n",
       "通常モード", "管理モード"},
      {"quitting, from the start scene",
       [](ShellSceneHarness& s) {
         s.OpenStartScene(0);
         s.h.Back();
       },
       "メッセージ", "アプリをおわりますか。", "おわる", "まだ"},
      {"quitting, from the chapter menu",
       [](ShellSceneHarness& s) {
         s.OpenMainMenu();
         s.h.Back();
       },
       "メッセージ", "アプリをおわりますか。", "おわる", "まだ"},
      {"resetting chapter 4",
       [](ShellSceneHarness& s) {
         // Both values are stored before the menu is opened. Chapter 4 sits on Page2, since two
         // chapters share a page, and the reset icon is tapped there.
         s.h.Settings().SetInt("PlayModeNumber", 1);
         s.h.Settings().SetInt("SelectMainMenuNumber", 4);
         s.OpenMainMenu();
         ASSERT_TRUE(s.h.Tap("Canvas/Page2/Menu4/Menu_4_ResetIcon")) << s.h.Error();
       },
       "リセット", "１けたでわるわり算をリセットしてもよろしいですか。", "リセット", "しない"},
      {"the store review",
       [](ShellSceneHarness& s) {
         ClearTenUnits(s.h.Settings());
         s.OpenMainMenu();
       },
       "レビューのお願い", "もしよろしければアプリの評価をお願いいたします。", "評価", "また今度"},
  };
  for (const Question& q : questions) {
    SCOPED_TRACE(q.what);
    ShellSceneHarness s;
    q.open(s);
    // Covers the opening animation, so that the box has settled before it is read.
    s.h.Wait(0.7);
    // Type 2 is the form with two buttons. The paths below lead into YesNoGroup, so another form
    // would make the comparisons meaningless.
    ASSERT_EQ(s.DialogType(), 2);
    EXPECT_EQ(s.h.TextOf(std::string(kBox) + "Title"), q.title);
    // The text is compared as stored, with its colour tags and \r\n line ends, so a plain \n would
    // fail.
    EXPECT_EQ(s.h.TextOf(std::string(kBox) + "Body"), q.body);
    EXPECT_EQ(s.h.TextOf(std::string(kBox) + "ButtonArea/YesNoGroup/YesButton/Text"), q.yes);
    EXPECT_EQ(s.h.TextOf(std::string(kBox) + "ButtonArea/YesNoGroup/NoButton/Text"), q.no);
  }
}

// These nine chapters go straight from the chapter menu to their only unit, and the other six
// appear in the unit menu test below. The font size is checked with the title because longer
// titles use a smaller one: 66 for 角度-like short titles is not a rule, as 角 itself has 60.
TEST(ChildFacingTexts, TheCurtainsOfTheSingleUnitChapters) {
  struct Curtain {
    int chapter;
    const char* title;
    int fontSize;
  };
  const Curtain curtains[] = {{1, "大きな数", 66},           {2, "折れ線グラフと表", 60}, {3, "角", 60},
                              {5, "垂直・平行と四角形", 58}, {6, "がい数", 66},           {10, "面積", 66},
                              {11, "整理のしかた", 66},      {14, "変わり方", 66},        {15, "立体", 66}};
  for (const Curtain& c : curtains) {
    SCOPED_TRACE(c.chapter);
    ShellSceneHarness s;
    s.h.Settings().SetInt("SelectMainMenuNumber", c.chapter);
    s.OpenMainMenu();
    s.h.Wait(1);  // the turn to the chapter's page
    const std::string n = std::to_string(c.chapter);
    // Integer division puts two chapters on a page: 5 gives 6 / 2 = 3 and 6 gives 7 / 2 = 3, while
    // 15 is on page 8.
    ASSERT_TRUE(
        s.h.Tap("Canvas/Page" + std::to_string((c.chapter + 1) / 2) + "/Menu" + n + "/Menu_" + n + "_StartButton"))
        << s.h.Error();
    s.h.Wait(2);  // the press, the menu's closing, the curtain's slide
    EXPECT_EQ(s.CurtainTitle(), c.title);
    EXPECT_EQ(s.CurtainFontSize(), c.fontSize);
  }
}

// The same chapter can be written differently in different places. Chapter 4 has a half-width 1
// and わりざん in this header, but a full-width １ and わり算 in the reset question above. Each text is
// compared exactly, so they must not be made alike.
TEST(ChildFacingTexts, TheUnitMenusHeadersAndRows) {
  struct Menu {
    // The number of units selects the menu object, such as SubMenu3 for chapter 12. Only the first
    // two rows are compared, whatever that number is.
    int chapter, units;
    const char* title;
    const char* rows[2];
  };
  const Menu menus[] = {
      {4, 4, "1けたでわるわりざん", {"何十、何百のわり算", "<size=36>わり算の筆算1</size>"}},
      {7, 2, "式と計算", {"計算のじゅんじょ", "<size=36>計算のきまり</size>"}},
      {8, 4, "2けたでわるわりざん", {"何十でわる計算", "2けた÷2けたの筆算"}},
      {9, 4, "<size=46>小数</size>", {"<size=36>小数の表し方</size>", "<size=36>小数のしくみ</size>"}},
      {12, 3, "小数のかけ算とわり算", {"<size=36>小数のかけ算</size>", "<size=36>小数のわり算</size>"}},
      {13, 4, "<size=46>分数</size>", {"<size=36>分数の表し方</size>", "<size=36>分数の大きさ</size>"}},
  };
  for (const Menu& m : menus) {
    SCOPED_TRACE(m.chapter);
    ShellSceneHarness s;
    s.OpenSubMenu(m.chapter);
    EXPECT_EQ(s.h.TextOf("TopBarCanvase/TopBar/TitleText"), m.title);
    for (int row = 1; row <= 2; ++row)
      EXPECT_EQ(s.h.TextOf("Canvas/SubMenu" + std::to_string(m.units) + "/Row" + std::to_string(row) + "/Panel/Label"),
                m.rows[row - 1]);
  }
}

// The captions are read one frame after the scene loads, without starting a level. Size tags
// belong to the stored title and are part of the comparison.
TEST(ChildFacingTexts, LevelTitlesWithTheirTags) {
  struct Level {
    const char* scene;
    int level;
    const char* title;
  };
  const Level levels[] = {
      {"Menu1_1ContentsScene", 1, "<size=42>大きい数のしくみ1</size>"},
      {"Menu3_1ContentsScene", 3, "かき方"},
      {"Menu5_1ContentsScene", 3, "<size=40>いろいろな四角形1</size>"},
      {"Menu12_2ContentsScene", 9, "文章問題"},
      {"Menu13_3ContentsScene", 4, "むすかしい1"},
      {"Menu13_4ContentsScene", 5, "むすかしい2"},
      {"Menu15_1ContentsScene", 5, "<size=42>面や辺の垂直・平行</size>"},
  };
  for (const Level& l : levels) {
    SCOPED_TRACE(l.scene);
    ShellSceneHarness s;
    s.h.Load(l.scene);
    s.h.Frames(1);
    EXPECT_EQ(s.h.TextOf("LevelSelectMenuCanvas/LevelSelectMenu/Captions/Caption" + std::to_string(l.level)), l.title);
  }
}

}  // namespace
