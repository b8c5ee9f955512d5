#pragma once
// Unit 9_1, "表し方1" to "表し方5": writing decimals. Each level's mode has its own file; here are
// the levels' button classes and the builders of their panels.
//
//   framework::UnitPanels{9, 1, drills::menu09_1::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu09_1 {

extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons, kDifficult2Buttons;

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu09_1

using CMenu9_1ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu09_1::kEasyButtons>;
using CMenu9_1ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu09_1::kNomalButtons>;
using CMenu9_1ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu09_1::kDifficultButtons>;
using CMenu9_1ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu09_1::kDifficult1Buttons>;
using CMenu9_1ContentsSceneDifficult2ModeButton = drills::DrillLevelButton<drills::menu09_1::kDifficult2Buttons>;

namespace drills::menu09_1 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel, &BuildNomalModePanel,
                                                                &BuildDifficultModePanel, &BuildDifficult1ModePanel,
                                                                &BuildDifficult2ModePanel};

}  // namespace drills::menu09_1
