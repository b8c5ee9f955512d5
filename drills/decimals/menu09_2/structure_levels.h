#pragma once
// Unit 9_2, "しくみ1" to "しくみ4": the structure of decimals. Each level's mode has its own file;
// here are the levels' button classes and the builders of their panels.
//
//   framework::BuiltLevel{9, 2, 3, &drills::menu09_2::BuildDifficultModePanel};
#include "drills/common/drill_button.h"
#include "engine/scene/engine.h"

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
