#pragma once
// Unit 8_1's three levels: their rows, button tables and panels.
//
//   framework::UnitPanels{8, 1, drills::menu08_1::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/division/menu08_1/tens_divisor_mode.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu08_1 {

extern const TensDivisorLevel kEasyLevel, kNomalLevel, kDifficultLevel;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons;

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu08_1

using CMenu8_1ContentsSceneEasyMode = drills::LevelMode<drills::TensDivisorMode, drills::menu08_1::kEasyLevel>;
using CMenu8_1ContentsSceneNomalMode = drills::LevelMode<drills::TensDivisorMode, drills::menu08_1::kNomalLevel>;
using CMenu8_1ContentsSceneDifficultMode =
    drills::LevelMode<drills::TensDivisorMode, drills::menu08_1::kDifficultLevel>;
using CMenu8_1ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu08_1::kEasyButtons>;
using CMenu8_1ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu08_1::kNomalButtons>;
using CMenu8_1ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu08_1::kDifficultButtons>;

namespace drills::menu08_1 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel, &BuildNomalModePanel,
                                                                &BuildDifficultModePanel};

}  // namespace drills::menu08_1
