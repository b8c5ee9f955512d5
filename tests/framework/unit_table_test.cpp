// The unit and level tables against the progress store's catalogue and the rules they keep.
#include "framework/unit_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "framework/level_table.h"
#include "framework/unit_names.h"
#include "shell/unit_catalog.h"

namespace framework {
namespace {

// Two tables describe the same units, so a unit or level added to one must be added to the other.
// The total of levels is written out below and has to change with them.
TEST(UnitTable, CountsPrefixesAndCleanUpAgreeWithTheCatalogue) {
  int levels = 0;
  for (const UnitDef& unit : Units()) {
    SCOPED_TRACE(SceneName(unit));
    EXPECT_EQ(unit.LevelCount(), shell::LevelCount(unit.chapter, unit.unit));
    levels += unit.LevelCount();
    EXPECT_EQ(KeyPrefix(unit), "Menu" + std::to_string(unit.chapter) + "_" + std::to_string(unit.unit));
    // Each level has one bit, the lowest for level 1, and the shift drops those the unit may use.
    // With four levels bits 0 to 3 are allowed: a mask of 8 shifts to 0, while 16 leaves 1 and
    // fails.
    EXPECT_EQ(unit.cleanUp >> unit.LevelCount(), 0) << "clean-up names a level the unit lacks";
  }
  EXPECT_EQ(Units().size(), shell::Units().size());
  EXPECT_EQ(levels, 153);
}

TEST(UnitTable, ChaptersDecideTheWayOutAndTheClosingTitle) {
  std::map<int, std::pair<std::string, int>> closingOfChapter;
  for (const UnitDef& unit : Units()) {
    SCOPED_TRACE(SceneName(unit));
    // A chapter of one unit has no unit menu to go back to, so its unit leaves to the chapter menu
    // and closes under the title it opened with.
    const bool single = shell::UnitsOfChapter(unit.chapter).size() == 1;
    EXPECT_EQ(unit.leaveTo, single ? LeaveTo::ChapterMenu : LeaveTo::UnitMenu);
    if (single) {
      EXPECT_STREQ(unit.closeTitle, unit.openTitle);
      EXPECT_EQ(unit.closeSize, unit.openSize);
    }
    // try_emplace stores the title and size of the chapter's first unit and leaves them alone
    // afterwards. Each later unit of the chapter finds that entry, gets false in first, and must
    // match it. The title is kept as a std::string so that the pairs compare by text and not by
    // pointer.
    auto [it, first] = closingOfChapter.try_emplace(unit.chapter, unit.closeTitle, unit.closeSize);
    if (!first) {
      EXPECT_EQ(it->second, std::make_pair(std::string(unit.closeTitle), unit.closeSize));
    }
  }
}

TEST(LevelTable, ScreenNumbersFollowTheLevelExceptInTwoUnits) {
  for (const UnitDef& unit : Units()) {
    SCOPED_TRACE(SceneName(unit));
    for (int n = 1; n <= unit.LevelCount(); ++n) {
      // The usual number is the level plus 1, as 1 belongs to the level menu. Chapter 3 stops at
      // 4, so its levels 3 and 4 would both give 4. Chapter 6 stops at 7, so level 8 gives min(9,
      // 7) = 7 and shares its number with levels 6 and 7. A screen number therefore doesn't
      // identify a level in these chapters.
      const int expected = unit.chapter == 3 ? std::min(n + 1, 4) : unit.chapter == 6 ? std::min(n + 1, 7) : n + 1;
      EXPECT_EQ(unit.Levels()[n - 1].screenNumber, expected) << "level " << n;
    }
  }
}

// A level's lock key names the level before it, since completing that one opens the next: level 2
// of 4_2 waits for Menu4_2_1_Unlock. Titles come from the table and need not carry the level's
// number, as level 4 of 10_1 shows with 面積3.
TEST(UnitNames, DeriveFromChapterAndUnit) {
  struct Case {
    int chapter, unit, level;
    const char* lockKey;
    const char* mode;
    const char* title;
    int screen;
  };
  const Case cases[] = {
      {4, 2, 2, "Menu4_2_1_Unlock", "NomalMode", "わり算2", 3},
      {10, 1, 4, "Menu10_1_3_Unlock", "Difficult1Mode", "面積3", 5},
      {12, 2, 9, "Menu12_2_8_Unlock", "Difficult6Mode", "文章問題", 10},
      {12, 3, 3, "Menu12_3_2_Unlock", "DifficultMode", "小数の倍3", 4},
      {6, 1, 8, "Menu6_1_7_Unlock", "Difficult5Mode", "がい数の計算2", 7},
  };
  for (const Case& c : cases) {
    // FindUnit gives null for a unit that isn't in the table, as the last check of this test shows
    // with 4_5, so each case must name a real unit before it is dereferenced.
    const UnitDef& unit = *FindUnit(c.chapter, c.unit);
    EXPECT_EQ(LevelLockKey(unit, c.level), c.lockKey);
    EXPECT_EQ(ModeName(c.level), c.mode);
    EXPECT_STREQ(unit.Levels()[c.level - 1].title, c.title);
    EXPECT_EQ(unit.Levels()[c.level - 1].screenNumber, c.screen);
  }
  const UnitDef& unit = *FindUnit(12, 3);
  EXPECT_EQ(ControllerClassName(unit), "CMenu12_3ContentsSceneEventScript");
  EXPECT_EQ(SceneName(unit), "Menu12_3ContentsScene");
  EXPECT_EQ(FindUnit(4, 5), nullptr);
}

// Levels 1 to 3 use the stems Easy, Nomal and Difficult, and from level 4 on the stem is Difficult
// followed by the level minus 3, so level 9 gives Difficult6. The scene objects are looked up by
// these names, so the spelling Nomal has to stay.
TEST(UnitNames, ALevelsClassesModeObjectAndNextButtonComeFromItsNumbers) {
  struct Case {
    LevelId id;
    const char* modeClass;
    const char* buttonClass;
    const char* modeObject;
    const char* nextButton;
  };
  // clang-format off
  static constexpr Case cases[] = {
      {{9, 2, 1}, "CMenu9_2ContentsSceneEasyMode", "CMenu9_2ContentsSceneEasyModeButton", "EasyMode", "EasyNextButton"},
      {{9, 2, 2}, "CMenu9_2ContentsSceneNomalMode", "CMenu9_2ContentsSceneNomalModeButton", "NomalMode",
       "NomalNextButton"},
      {{9, 2, 4}, "CMenu9_2ContentsSceneDifficult1Mode", "CMenu9_2ContentsSceneDifficult1ModeButton",
       "Difficult1Mode", "Difficult1NextButton"},
      {{12, 2, 9}, "CMenu12_2ContentsSceneDifficult6Mode", "CMenu12_2ContentsSceneDifficult6ModeButton",
       "Difficult6Mode", "Difficult6NextButton"},
      {{13, 1, 3}, "CMenu13_1ContentsSceneDifficultMode", "CMenu13_1ContentsSceneDifficultModeButton",
       "DifficultMode", "DifficultNextButton"},
  };
  // clang-format on
  static_assert(std::string_view(cases[3].id.ButtonClass()) == "CMenu12_2ContentsSceneDifficult6ModeButton",
                "static tables hold the names made at compile time");
  for (const Case& c : cases) {
    EXPECT_STREQ(c.id.ModeClass(), c.modeClass);
    EXPECT_STREQ(c.id.ButtonClass(), c.buttonClass);
    EXPECT_STREQ(c.id.ModeObject(), c.modeObject);
    EXPECT_STREQ(c.id.NextButton(), c.nextButton);
  }
  // 0 and 10 lie just outside the nine named levels. The answer there must be an empty string and
  // not null, which EXPECT_STREQ tells apart.
  for (const LevelId& outside : {LevelId{4, 2, 0}, LevelId{4, 2, 10}}) {
    EXPECT_STREQ(outside.ModeClass(), "") << "level " << outside.Level();
    EXPECT_STREQ(outside.NextButton(), "") << "not the level menu's \"NextButton\"";
  }
}

}  // namespace
}  // namespace framework
