#pragma once
// Unit 5_1, "垂直・平行と四角形": levels 1 and 3 choose a line or a quadrilateral
// (choice_modes.h), levels 2 and 4 type a width, a side or an angle (keypad_modes.h). Their button
// tables and panels, and the names of their button classes.
//
//   framework::UnitPanels{5, 1, drills::menu05_1::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/geometry/menu05_1/choice_modes.h"
#include "drills/geometry/menu05_1/keypad_modes.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu05_1 {

extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons;

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu05_1

using CMenu5_1ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu05_1::kEasyButtons>;
using CMenu5_1ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu05_1::kNomalButtons>;
using CMenu5_1ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu05_1::kDifficultButtons>;
using CMenu5_1ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu05_1::kDifficult1Buttons>;

namespace drills::menu05_1 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel, &BuildNomalModePanel,
                                                                &BuildDifficultModePanel, &BuildDifficult1ModePanel};

}  // namespace drills::menu05_1
