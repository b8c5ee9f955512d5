#pragma once
// Unit 10_1, area: levels 1 to 3 on a keypad (area_modes.h), level 4 the units of area
// (area_units_mode.h). Their button tables and panels, and the names of their button classes.
//
//   framework::UnitPanels{10, 1, drills::menu10_1::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/geometry/menu10_1/area_modes.h"
#include "drills/geometry/menu10_1/area_units_mode.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu10_1 {

extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons;

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu10_1

using CMenu10_1ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu10_1::kEasyButtons>;
using CMenu10_1ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu10_1::kNomalButtons>;
using CMenu10_1ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu10_1::kDifficultButtons>;
using CMenu10_1ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu10_1::kDifficult1Buttons>;

namespace drills::menu10_1 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel, &BuildNomalModePanel,
                                                                &BuildDifficultModePanel, &BuildDifficult1ModePanel};

}  // namespace drills::menu10_1
