#pragma once
// Unit 9_3, "小数のたし算": levels 1 to 7 add two decimals drawn digit by digit, "かんたん1" and
// "かんたん2" without carrying, "ふつう1" and "ふつう2" in columns with carrying into the ones,
// "むずかしい1" to "むずかしい3" as an expression with a worked column (tens and hundredths,
// a whole number and hundredths, thousandths and tenths); level 8 "文章問題" wraps an addition in
// one of four word problems.
//
//   world.FindObject("Difficult3Mode")->GetComponent<CMenu9_3ContentsSceneDifficult3Mode>();
//   framework::UnitPanels{9, 3, drills::menu09_3::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/chapter9_keypad.h"
#include "drills/common/decimal_column_mode.h"
#include "drills/common/decimal_column_panel.h"
#include "framework/practice_scenes.h"

namespace drills::menu09_3 {

extern const DecimalColumnLevel kEasyLevel, kNomalLevel, kDifficultLevel, kDifficult1Level, kDifficult2Level,
    kDifficult3Level, kDifficult4Level, kDifficult5Level;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons, kDifficult2Buttons,
    kDifficult3Buttons, kDifficult4Buttons, kDifficult5Buttons;

}  // namespace drills::menu09_3

using CMenu9_3ContentsSceneEasyMode = drills::LevelMode<drills::DecimalColumnMode, drills::menu09_3::kEasyLevel>;
using CMenu9_3ContentsSceneNomalMode = drills::LevelMode<drills::DecimalColumnMode, drills::menu09_3::kNomalLevel>;
using CMenu9_3ContentsSceneDifficultMode =
    drills::LevelMode<drills::DecimalColumnMode, drills::menu09_3::kDifficultLevel>;
using CMenu9_3ContentsSceneDifficult1Mode =
    drills::LevelMode<drills::DecimalColumnMode, drills::menu09_3::kDifficult1Level>;
using CMenu9_3ContentsSceneDifficult2Mode =
    drills::LevelMode<drills::DecimalColumnMode, drills::menu09_3::kDifficult2Level>;
using CMenu9_3ContentsSceneDifficult3Mode =
    drills::LevelMode<drills::DecimalColumnMode, drills::menu09_3::kDifficult3Level>;
using CMenu9_3ContentsSceneDifficult4Mode =
    drills::LevelMode<drills::DecimalColumnMode, drills::menu09_3::kDifficult4Level>;
using CMenu9_3ContentsSceneDifficult5Mode =
    drills::LevelMode<drills::DecimalColumnMode, drills::menu09_3::kDifficult5Level>;
using CMenu9_3ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu09_3::kEasyButtons>;
using CMenu9_3ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu09_3::kNomalButtons>;
using CMenu9_3ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu09_3::kDifficultButtons>;
using CMenu9_3ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu09_3::kDifficult1Buttons>;
using CMenu9_3ContentsSceneDifficult2ModeButton = drills::DrillLevelButton<drills::menu09_3::kDifficult2Buttons>;
using CMenu9_3ContentsSceneDifficult3ModeButton = drills::DrillLevelButton<drills::menu09_3::kDifficult3Buttons>;
using CMenu9_3ContentsSceneDifficult4ModeButton = drills::DrillLevelButton<drills::menu09_3::kDifficult4Buttons>;
using CMenu9_3ContentsSceneDifficult5ModeButton = drills::DrillLevelButton<drills::menu09_3::kDifficult5Buttons>;

namespace drills::menu09_3 {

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

}  // namespace drills::menu09_3
