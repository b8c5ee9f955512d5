#pragma once
// Unit 14_1, "変わり方": the rows, button tables and panels of its three levels, and the names of
// its mode and button classes.
//
//   framework::UnitPanels{14, 1, drills::menu14_1::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/numbers/menu14_1/change_table_mode.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu14_1 {

extern const ChangeTableLevel kEasyLevel, kNomalLevel, kDifficultLevel;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons;

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu14_1

using CMenu14_1ContentsSceneEasyMode =
    drills::LevelMode<drills::menu14_1::ChangeTableMode, drills::menu14_1::kEasyLevel>;
using CMenu14_1ContentsSceneNomalMode =
    drills::LevelMode<drills::menu14_1::ChangeTableMode, drills::menu14_1::kNomalLevel>;
using CMenu14_1ContentsSceneDifficultMode =
    drills::LevelMode<drills::menu14_1::ChangeTableMode, drills::menu14_1::kDifficultLevel>;
using CMenu14_1ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu14_1::kEasyButtons>;
using CMenu14_1ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu14_1::kNomalButtons>;
using CMenu14_1ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu14_1::kDifficultButtons>;

namespace drills::menu14_1 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel, &BuildNomalModePanel,
                                                                &BuildDifficultModePanel};

}  // namespace drills::menu14_1
