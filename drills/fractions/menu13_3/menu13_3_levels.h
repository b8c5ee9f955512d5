#pragma once
// Unit 13_3 "分数のたし算": two fractions of one denominator 5 to 9 added, from two proper
// fractions with a sum below 1 (level 1, "かんたん") to two mixed numbers (level 5, "むすかしい2").
// Levels 2 to 5 take the sum as a mixed number.
//
//   framework::UnitPanels{13, 3, drills::menu13_3::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/common/fraction_sum_panel.h"
#include "framework/practice_scenes.h"

namespace drills::menu13_3 {

extern const FractionSumLevel kEasyLevel, kNomalLevel, kDifficultLevel, kDifficult1Level, kDifficult2Level;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons, kDifficult2Buttons;

}  // namespace drills::menu13_3

using CMenu13_3ContentsSceneEasyMode = drills::LevelMode<drills::FractionSumMode, drills::menu13_3::kEasyLevel>;
using CMenu13_3ContentsSceneNomalMode = drills::LevelMode<drills::FractionSumMode, drills::menu13_3::kNomalLevel>;
using CMenu13_3ContentsSceneDifficultMode =
    drills::LevelMode<drills::FractionSumMode, drills::menu13_3::kDifficultLevel>;
using CMenu13_3ContentsSceneDifficult1Mode =
    drills::LevelMode<drills::FractionSumMode, drills::menu13_3::kDifficult1Level>;
using CMenu13_3ContentsSceneDifficult2Mode =
    drills::LevelMode<drills::FractionSumMode, drills::menu13_3::kDifficult2Level>;
using CMenu13_3ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu13_3::kEasyButtons>;
using CMenu13_3ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu13_3::kNomalButtons>;
using CMenu13_3ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu13_3::kDifficultButtons>;
using CMenu13_3ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu13_3::kDifficult1Buttons>;
using CMenu13_3ContentsSceneDifficult2ModeButton = drills::DrillLevelButton<drills::menu13_3::kDifficult2Buttons>;

namespace drills::menu13_3 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {
    &BuildFractionSumPanel<kEasyLevel, kEasyButtons>, &BuildFractionSumPanel<kNomalLevel, kNomalButtons>,
    &BuildFractionSumPanel<kDifficultLevel, kDifficultButtons>,
    &BuildFractionSumPanel<kDifficult1Level, kDifficult1Buttons>,
    &BuildFractionSumPanel<kDifficult2Level, kDifficult2Buttons>};

}  // namespace drills::menu13_3
