#pragma once
// Unit 15_1, solids: levels 1 to 4 name, count and fold boxes (solid_modes.h), levels 5 and 6
// select a cuboid's edges and place a marker on a grid (edge_grid_modes.h). Their button tables and
// panels, and the names of their button classes.
//
//   framework::UnitPanels{15, 1, drills::menu15_1::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/geometry/menu15_1/edge_grid_modes.h"
#include "drills/geometry/menu15_1/solid_modes.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu15_1 {

extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons, kDifficult2Buttons,
    kDifficult3Buttons;

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult3ModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu15_1

using CMenu15_1ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu15_1::kEasyButtons>;
using CMenu15_1ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu15_1::kNomalButtons>;
using CMenu15_1ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu15_1::kDifficultButtons>;
using CMenu15_1ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu15_1::kDifficult1Buttons>;
using CMenu15_1ContentsSceneDifficult2ModeButton = drills::DrillLevelButton<drills::menu15_1::kDifficult2Buttons>;
using CMenu15_1ContentsSceneDifficult3ModeButton = drills::DrillLevelButton<drills::menu15_1::kDifficult3Buttons>;

namespace drills::menu15_1 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel,       &BuildNomalModePanel,
                                                                &BuildDifficultModePanel,  &BuildDifficult1ModePanel,
                                                                &BuildDifficult2ModePanel, &BuildDifficult3ModePanel};

}  // namespace drills::menu15_1
