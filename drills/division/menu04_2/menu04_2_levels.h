#pragma once
// Unit 4_2, a two-digit number divided by a one-digit number, laid out as a long division: levels
// 1 to 4 "わり算1" to "わり算4" and the word problems of levels 5 "文章問題1" and 6 "文章問題2".
// Level 1 divides exactly and shows no colours; levels 2 to 4 have a remainder. Level 2 divides by
// 2 to 7 with a carrying ones step, level 3 by 2 to 4 with a one-digit ones product, level 4 whole
// tens by 2 to 4, so its ones product is 0. Level 5 asks level 1's divisions as sharing problems,
// level 6 level 2's with what is left over.
//
//   world.FindObject("NomalMode")->GetComponent<CMenu4_2ContentsSceneNomalMode>();
//   framework::UnitPanels{4, 2, drills::menu04_2::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/common/long_division_mode.h"
#include "drills/common/long_division_panel.h"
#include "framework/practice_scenes.h"

namespace drills::menu04_2 {

extern const LongDivisionLevel kEasyLevel, kNomalLevel, kDifficultLevel, kDifficult1Level, kDifficult2Level,
    kDifficult3Level;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons, kDifficult2Buttons,
    kDifficult3Buttons;

}  // namespace drills::menu04_2

using CMenu4_2ContentsSceneEasyMode = drills::LevelMode<drills::LongDivisionMode, drills::menu04_2::kEasyLevel>;
using CMenu4_2ContentsSceneNomalMode = drills::LevelMode<drills::LongDivisionMode, drills::menu04_2::kNomalLevel>;
using CMenu4_2ContentsSceneDifficultMode =
    drills::LevelMode<drills::LongDivisionMode, drills::menu04_2::kDifficultLevel>;
using CMenu4_2ContentsSceneDifficult1Mode =
    drills::LevelMode<drills::LongDivisionMode, drills::menu04_2::kDifficult1Level>;
using CMenu4_2ContentsSceneDifficult2Mode =
    drills::LevelMode<drills::LongDivisionMode, drills::menu04_2::kDifficult2Level>;
using CMenu4_2ContentsSceneDifficult3Mode =
    drills::LevelMode<drills::LongDivisionMode, drills::menu04_2::kDifficult3Level>;
using CMenu4_2ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu04_2::kEasyButtons>;
using CMenu4_2ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu04_2::kNomalButtons>;
using CMenu4_2ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu04_2::kDifficultButtons>;
using CMenu4_2ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu04_2::kDifficult1Buttons>;
using CMenu4_2ContentsSceneDifficult2ModeButton = drills::DrillLevelButton<drills::menu04_2::kDifficult2Buttons>;
using CMenu4_2ContentsSceneDifficult3ModeButton = drills::DrillLevelButton<drills::menu04_2::kDifficult3Buttons>;

namespace drills::menu04_2 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {
    &BuildLongDivisionPanel<kEasyLevel, kEasyButtons>,
    &BuildLongDivisionPanel<kNomalLevel, kNomalButtons>,
    &BuildLongDivisionPanel<kDifficultLevel, kDifficultButtons>,
    &BuildLongDivisionPanel<kDifficult1Level, kDifficult1Buttons>,
    &BuildLongDivisionPanel<kDifficult2Level, kDifficult2Buttons>,
    &BuildLongDivisionPanel<kDifficult3Level, kDifficult3Buttons>};

}  // namespace drills::menu04_2
