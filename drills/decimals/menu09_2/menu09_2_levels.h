#pragma once
// Unit 9_2, "しくみ1" to "しくみ4": the structure of decimals. Each level's mode has its own file;
// here are the levels' button classes and the builders of their panels.
//
//   framework::UnitPanels{9, 2, drills::menu09_2::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu09_2 {

extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons;

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu09_2

using CMenu9_2ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu09_2::kEasyButtons>;
using CMenu9_2ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu09_2::kNomalButtons>;
using CMenu9_2ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu09_2::kDifficultButtons>;
using CMenu9_2ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu09_2::kDifficult1Buttons>;

namespace drills::menu09_2 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel, &BuildNomalModePanel,
                                                                &BuildDifficultModePanel, &BuildDifficult1ModePanel};

}  // namespace drills::menu09_2
