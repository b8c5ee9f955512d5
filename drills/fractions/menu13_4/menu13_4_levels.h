#pragma once
// Unit 13_4 "分数のひき算": one fraction taken from another of the same denominator, from two
// proper fractions (level 1, "かんたん") to two mixed numbers with borrowing (level 5,
// "むすかしい2"). Levels 2 to 5 take the difference as a mixed number; levels 2 and 3 use the
// denominators 3 to 5, the others 5 to 9.
//
//   framework::UnitPanels{13, 4, drills::menu13_4::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/common/fraction_sum_panel.h"
#include "framework/practice_scenes.h"

namespace drills::menu13_4 {

extern const FractionSumLevel kEasyLevel, kNomalLevel, kDifficultLevel, kDifficult1Level, kDifficult2Level;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons, kDifficult2Buttons;

}  // namespace drills::menu13_4

using CMenu13_4ContentsSceneEasyMode = drills::LevelMode<drills::FractionSumMode, drills::menu13_4::kEasyLevel>;
using CMenu13_4ContentsSceneNomalMode = drills::LevelMode<drills::FractionSumMode, drills::menu13_4::kNomalLevel>;
using CMenu13_4ContentsSceneDifficultMode =
    drills::LevelMode<drills::FractionSumMode, drills::menu13_4::kDifficultLevel>;
using CMenu13_4ContentsSceneDifficult1Mode =
    drills::LevelMode<drills::FractionSumMode, drills::menu13_4::kDifficult1Level>;
using CMenu13_4ContentsSceneDifficult2Mode =
    drills::LevelMode<drills::FractionSumMode, drills::menu13_4::kDifficult2Level>;
using CMenu13_4ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu13_4::kEasyButtons>;
using CMenu13_4ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu13_4::kNomalButtons>;
using CMenu13_4ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu13_4::kDifficultButtons>;
using CMenu13_4ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu13_4::kDifficult1Buttons>;
using CMenu13_4ContentsSceneDifficult2ModeButton = drills::DrillLevelButton<drills::menu13_4::kDifficult2Buttons>;

namespace drills::menu13_4 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {
    &BuildFractionSumPanel<kEasyLevel, kEasyButtons>, &BuildFractionSumPanel<kNomalLevel, kNomalButtons>,
    &BuildFractionSumPanel<kDifficultLevel, kDifficultButtons>,
    &BuildFractionSumPanel<kDifficult1Level, kDifficult1Buttons>,
    &BuildFractionSumPanel<kDifficult2Level, kDifficult2Buttons>};

}  // namespace drills::menu13_4
