#pragma once
// Unit 11_1, "整理のしかた": the button tables and panels of its two levels, and the names of its
// button classes.
//
//   framework::UnitPanels{11, 1, drills::menu11_1::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/numbers/menu11_1/data_table_modes.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu11_1 {

extern const DrillButtonSpec kEasyButtons, kNomalButtons;

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu11_1

using CMenu11_1ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu11_1::kEasyButtons>;
using CMenu11_1ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu11_1::kNomalButtons>;

namespace drills::menu11_1 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel, &BuildNomalModePanel};

}  // namespace drills::menu11_1
