#pragma once
// Unit 4_3, a three-digit number divided by a one-digit number (2 to 8), laid out as a long
// division in three steps: levels 1 to 3 "わり算1" to "わり算3" and the word problems of levels 4 to
// 6 "文章問題1" to "文章問題3". Level 1 divides exactly, level 2 leaves a remainder, level 3 has a
// quotient whose tens digit is 0; levels 4 to 6 ask levels 1 to 3's divisions as sentences. No
// text carries colours.
//
//   world.FindObject("NomalMode")->GetComponent<CMenu4_3ContentsSceneNomalMode>();
//   framework::UnitPanels{4, 3, drills::menu04_3::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/common/long_division_mode.h"
#include "drills/common/long_division_panel.h"
#include "framework/practice_scenes.h"

namespace drills::menu04_3 {

extern const LongDivisionLevel kEasyLevel, kNomalLevel, kDifficultLevel, kDifficult1Level, kDifficult2Level,
    kDifficult3Level;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons, kDifficult2Buttons,
    kDifficult3Buttons;

}  // namespace drills::menu04_3

using CMenu4_3ContentsSceneEasyMode = drills::LevelMode<drills::LongDivisionMode, drills::menu04_3::kEasyLevel>;
using CMenu4_3ContentsSceneNomalMode = drills::LevelMode<drills::LongDivisionMode, drills::menu04_3::kNomalLevel>;
using CMenu4_3ContentsSceneDifficultMode =
    drills::LevelMode<drills::LongDivisionMode, drills::menu04_3::kDifficultLevel>;
using CMenu4_3ContentsSceneDifficult1Mode =
    drills::LevelMode<drills::LongDivisionMode, drills::menu04_3::kDifficult1Level>;
using CMenu4_3ContentsSceneDifficult2Mode =
    drills::LevelMode<drills::LongDivisionMode, drills::menu04_3::kDifficult2Level>;
using CMenu4_3ContentsSceneDifficult3Mode =
    drills::LevelMode<drills::LongDivisionMode, drills::menu04_3::kDifficult3Level>;
using CMenu4_3ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu04_3::kEasyButtons>;
using CMenu4_3ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu04_3::kNomalButtons>;
using CMenu4_3ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu04_3::kDifficultButtons>;
using CMenu4_3ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu04_3::kDifficult1Buttons>;
using CMenu4_3ContentsSceneDifficult2ModeButton = drills::DrillLevelButton<drills::menu04_3::kDifficult2Buttons>;
using CMenu4_3ContentsSceneDifficult3ModeButton = drills::DrillLevelButton<drills::menu04_3::kDifficult3Buttons>;

namespace drills::menu04_3 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {
    &BuildLongDivisionPanel<kEasyLevel, kEasyButtons>,
    &BuildLongDivisionPanel<kNomalLevel, kNomalButtons>,
    &BuildLongDivisionPanel<kDifficultLevel, kDifficultButtons>,
    &BuildLongDivisionPanel<kDifficult1Level, kDifficult1Buttons>,
    &BuildLongDivisionPanel<kDifficult2Level, kDifficult2Buttons>,
    &BuildLongDivisionPanel<kDifficult3Level, kDifficult3Buttons>};

}  // namespace drills::menu04_3
