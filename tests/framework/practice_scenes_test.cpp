// Every unit's scene, built from the tables: its cards, menu and bar, the panel of every one of its
// levels at its child index, and its way out.
#include <gtest/gtest.h>

#include "drills/built_levels.h"
#include "drills/common/drill_button.h"
#include "framework/unit_names.h"
#include "tests/support/practice_harness.h"

namespace {

// Levels count from 1 while the vector counts from 0, so the size is compared before levels[level
// - 1] is read. A unit without an entry in BuiltLevels() gives false, as does a level past the end
// of its list or one whose entry is empty. Callers must pass 1 or more, because 0 would index
// before the start.
bool IsBuilt(const framework::UnitDef& unit, int level) {
  for (const framework::UnitPanels& u : drills::BuiltLevels())
    if (u.chapter == unit.chapter && u.unit == unit.unit)
      return level <= static_cast<int>(u.levels.size()) && u.levels[level - 1];
  return false;
}

TEST(PracticeScenes, EveryUnitOpensWithItsCardsAndPanelsAndCanBeLeft) {
  for (const framework::UnitDef& unit : framework::Units()) {
    SCOPED_TRACE(framework::SceneName(unit));
    tests::PracticeHarness p;
    p.Open(unit.chapter, unit.unit);
    const int levels = unit.LevelCount();
    EXPECT_EQ(p.Controller().TypeName(), framework::ControllerClassName(unit));
    // 1 is the number of the level menu: the screen numbers in the level table begin at 2.
    EXPECT_EQ(p.Controller().ScreenModeNumber(), 1);
    EXPECT_EQ(p.Named("LevelSelectMenuSliderList")->ChildCount(), levels);
    EXPECT_EQ(p.Named("LevelSelectMenu")->Child(3)->ChildCount(), levels);
    EXPECT_EQ(p.Named("LevelSelectMenu")->Child(4)->ChildCount(), levels);
    // A locked card shows its icon at scale 1 and an open one at scale 0. The harness is new for
    // each unit and no progress is stored, so only level 1 is open.
    for (int level = 1; level <= levels; ++level)
      EXPECT_EQ(p.LockIcon(level)->LocalScale().x, level == 1 ? 0 : 1) << "card " << level;
    for (const char* name : {"ModeNameText", "ModeModoruButton", "FreeDrawButton", "ModoruButton", "StartButton"})
      EXPECT_NE(p.Named(name), nullptr) << name;

    engine::SceneObject* canvas = p.Named("Canvas");
    for (int level = 1; level <= levels; ++level) {
      // An ASSERT leaves the whole test, so the units after a failing one go unchecked.
      ASSERT_TRUE(IsBuilt(unit, level)) << "level " << level << " has no drill";
      engine::SceneObject* panel = canvas->Child(level - 1);
      ASSERT_NE(panel, nullptr) << "level " << level;
      EXPECT_EQ(panel->Name(), framework::ModeName(level));
      auto* mode = panel->GetComponent<framework::PracticeMode>();
      ASSERT_NE(mode, nullptr);
      EXPECT_EQ(mode->TypeName(), framework::ClassPrefix(unit) + std::string(framework::ModeName(level)));
      // Every button of the panel carries the level's button class.
      drills::DrillButton* button = nullptr;
      // The guard keeps the first button the walk meets, and that one is compared below. For unit
      // 9_2 level 2 the mode is CMenu9_2ContentsSceneNomalMode, and its button adds "Button" to
      // that.
      panel->Walk([&](engine::SceneObject& o) {
        if (!button) button = o.GetComponent<drills::DrillButton>();
      });
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->TypeName(), std::string(mode->TypeName()) + "Button");
      EXPECT_EQ(panel->LocalScale().x, 0) << "a panel shows before its level starts";
    }

    p.h.Back();
    p.h.Wait(2.5);
    // An interstitial may be showing after the way out was taken. It has to be closed, with two
    // frames to react, before the loads are counted.
    if (p.h.World().Ads().IsModalShowing()) {
      p.h.World().Ads().CloseInterstitial();
      p.h.Frames(2);
    }
    const bool toUnitMenu = unit.leaveTo == framework::LeaveTo::UnitMenu;
    EXPECT_EQ(p.Loads("SubMenuScene"), toUnitMenu ? 1 : 0);
    EXPECT_EQ(p.Loads("MainMenuScene"), toUnitMenu ? 0 : 1);
  }
}

}  // namespace
