#pragma once
// Unit 11_1, "整理のしかた": the button tables and panels of its two levels, and the names of its
// button classes.
//
//   framework::BuiltLevel{11, 1, 1, &drills::menu11_1::BuildEasyModePanel};
#include "drills/common/drill_button.h"
#include "drills/numbers/menu11_1/data_table_modes.h"
#include "engine/scene/engine.h"

namespace drills::menu11_1 {

extern const DrillButtonSpec kEasyButtons, kNomalButtons;

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu11_1

using CMenu11_1ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu11_1::kEasyButtons>;
using CMenu11_1ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu11_1::kNomalButtons>;
