#pragma once
// Unit 3_1, "角": levels 1 and 2 read an angle with a protractor (protractor_mode.h), level 3
// draws one (drawing_mode.h), levels 4 and 5 give an angle's size (angle_size_modes.h). Their rows,
// button tables and panels, and the names of their mode and button classes.
//
//   framework::UnitPanels{3, 1, drills::menu03_1::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/geometry/menu03_1/angle_size_modes.h"
#include "drills/geometry/menu03_1/drawing_mode.h"
#include "drills/geometry/menu03_1/protractor_mode.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu03_1 {

extern const ProtractorLevel kEasyLevel, kNomalLevel;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons, kDifficult2Buttons;

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu03_1

using CMenu3_1ContentsSceneEasyMode = drills::LevelMode<drills::menu03_1::ProtractorMode, drills::menu03_1::kEasyLevel>;
using CMenu3_1ContentsSceneNomalMode =
    drills::LevelMode<drills::menu03_1::ProtractorMode, drills::menu03_1::kNomalLevel>;
using CMenu3_1ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu03_1::kEasyButtons>;
using CMenu3_1ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu03_1::kNomalButtons>;
using CMenu3_1ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu03_1::kDifficultButtons>;
using CMenu3_1ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu03_1::kDifficult1Buttons>;
using CMenu3_1ContentsSceneDifficult2ModeButton = drills::DrillLevelButton<drills::menu03_1::kDifficult2Buttons>;

namespace drills::menu03_1 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel, &BuildNomalModePanel,
                                                                &BuildDifficultModePanel, &BuildDifficult1ModePanel,
                                                                &BuildDifficult2ModePanel};

}  // namespace drills::menu03_1
