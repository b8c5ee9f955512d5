#pragma once
// Unit 4_4, "倍の計算": levels 1 and 2 the tape-diagram word problems of times as large, levels 3
// and 4 mental division. Their button tables and panels.
//
//   framework::UnitPanels{4, 4, drills::menu04_4::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/division/menu04_4/mental_division_mode.h"
#include "drills/division/menu04_4/times_as_large_mode.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu04_4 {

extern const MentalDivisionLevel kDifficultLevel, kDifficult1Level;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons;

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu04_4

using CMenu4_4ContentsSceneDifficultMode =
    drills::LevelMode<drills::MentalDivisionMode, drills::menu04_4::kDifficultLevel>;
using CMenu4_4ContentsSceneDifficult1Mode =
    drills::LevelMode<drills::MentalDivisionMode, drills::menu04_4::kDifficult1Level>;
using CMenu4_4ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu04_4::kEasyButtons>;
using CMenu4_4ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu04_4::kNomalButtons>;
using CMenu4_4ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu04_4::kDifficultButtons>;
using CMenu4_4ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu04_4::kDifficult1Buttons>;

namespace drills::menu04_4 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel, &BuildNomalModePanel,
                                                                &BuildDifficultModePanel, &BuildDifficult1ModePanel};

}  // namespace drills::menu04_4
