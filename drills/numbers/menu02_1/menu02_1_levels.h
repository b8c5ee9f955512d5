#pragma once
// Unit 2_1, "折れ線グラフと表": the button tables and panels of its three levels, and the names of
// its mode and button classes.
//
//   framework::UnitPanels{2, 1, drills::menu02_1::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/numbers/menu02_1/monthly_means_mode.h"
#include "drills/numbers/menu02_1/temperature_graph_mode.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu02_1 {

extern const MonthlyMeansLevel kNomalLevel, kDifficultLevel;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons;

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu02_1

using CMenu2_1ContentsSceneNomalMode =
    drills::LevelMode<drills::menu02_1::MonthlyMeansMode, drills::menu02_1::kNomalLevel>;
using CMenu2_1ContentsSceneDifficultMode =
    drills::LevelMode<drills::menu02_1::MonthlyMeansMode, drills::menu02_1::kDifficultLevel>;
using CMenu2_1ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu02_1::kEasyButtons>;
using CMenu2_1ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu02_1::kNomalButtons>;
using CMenu2_1ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu02_1::kDifficultButtons>;

namespace drills::menu02_1 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel, &BuildNomalModePanel,
                                                                &BuildDifficultModePanel};

}  // namespace drills::menu02_1
