#pragma once
// Unit 9_4, "小数のひき算": levels 1 to 7 subtract two decimals drawn digit by digit, "かんたん1"
// and "かんたん2" without borrowing, "ふつう1" and "ふつう2" in columns that borrow from the ones
// (the answer row shows the lowered ones digit), "むずかしい1" to "むずかしい3" as an expression with
// a worked column (from the ones, from a whole number, tenths minus thousandths); level 8
// "文章問題" wraps a subtraction in one of four word problems.
//
//   world.FindObject("DifficultMode")->GetComponent<CMenu9_4ContentsSceneDifficultMode>();
//   framework::UnitPanels{9, 4, drills::menu09_4::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/chapter9_keypad.h"
#include "drills/common/decimal_column_mode.h"
#include "drills/common/decimal_column_panel.h"
#include "framework/practice_scenes.h"

namespace drills::menu09_4 {

extern const DecimalColumnLevel kEasyLevel, kNomalLevel, kDifficultLevel, kDifficult1Level, kDifficult2Level,
    kDifficult3Level, kDifficult4Level, kDifficult5Level;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons, kDifficult2Buttons,
    kDifficult3Buttons, kDifficult4Buttons, kDifficult5Buttons;

}  // namespace drills::menu09_4

using CMenu9_4ContentsSceneEasyMode = drills::LevelMode<drills::DecimalColumnMode, drills::menu09_4::kEasyLevel>;
using CMenu9_4ContentsSceneNomalMode = drills::LevelMode<drills::DecimalColumnMode, drills::menu09_4::kNomalLevel>;
using CMenu9_4ContentsSceneDifficultMode =
    drills::LevelMode<drills::DecimalColumnMode, drills::menu09_4::kDifficultLevel>;
using CMenu9_4ContentsSceneDifficult1Mode =
    drills::LevelMode<drills::DecimalColumnMode, drills::menu09_4::kDifficult1Level>;
using CMenu9_4ContentsSceneDifficult2Mode =
    drills::LevelMode<drills::DecimalColumnMode, drills::menu09_4::kDifficult2Level>;
using CMenu9_4ContentsSceneDifficult3Mode =
    drills::LevelMode<drills::DecimalColumnMode, drills::menu09_4::kDifficult3Level>;
using CMenu9_4ContentsSceneDifficult4Mode =
    drills::LevelMode<drills::DecimalColumnMode, drills::menu09_4::kDifficult4Level>;
using CMenu9_4ContentsSceneDifficult5Mode =
    drills::LevelMode<drills::DecimalColumnMode, drills::menu09_4::kDifficult5Level>;
using CMenu9_4ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu09_4::kEasyButtons>;
using CMenu9_4ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu09_4::kNomalButtons>;
using CMenu9_4ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu09_4::kDifficultButtons>;
using CMenu9_4ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu09_4::kDifficult1Buttons>;
using CMenu9_4ContentsSceneDifficult2ModeButton = drills::DrillLevelButton<drills::menu09_4::kDifficult2Buttons>;
using CMenu9_4ContentsSceneDifficult3ModeButton = drills::DrillLevelButton<drills::menu09_4::kDifficult3Buttons>;
using CMenu9_4ContentsSceneDifficult4ModeButton = drills::DrillLevelButton<drills::menu09_4::kDifficult4Buttons>;
using CMenu9_4ContentsSceneDifficult5ModeButton = drills::DrillLevelButton<drills::menu09_4::kDifficult5Buttons>;

namespace drills::menu09_4 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {
    &BuildDecimalColumnPanel<kEasyLevel, kEasyButtons>,
    &BuildDecimalColumnPanel<kNomalLevel, kNomalButtons>,
    &BuildDecimalColumnPanel<kDifficultLevel, kDifficultButtons>,
    &BuildDecimalColumnPanel<kDifficult1Level, kDifficult1Buttons>,
    &BuildDecimalColumnPanel<kDifficult2Level, kDifficult2Buttons>,
    &BuildDecimalColumnPanel<kDifficult3Level, kDifficult3Buttons>,
    &BuildDecimalColumnPanel<kDifficult4Level, kDifficult4Buttons>,
    &BuildDecimalColumnPanel<kDifficult5Level, kDifficult5Buttons>};

}  // namespace drills::menu09_4
