#pragma once
// Unit 12_3's three levels, "小数の倍1" to "小数の倍3": their rows, button classes and panels.
//
//   framework::UnitPanels{12, 3, drills::menu12_3::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/decimals/menu12_3/multiple_mode.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu12_3 {

extern const MultipleLevel kEasyLevel, kNomalLevel, kDifficultLevel;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons;

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu12_3

using CMenu12_3ContentsSceneEasyMode = drills::LevelMode<drills::MultipleMode, drills::menu12_3::kEasyLevel>;
using CMenu12_3ContentsSceneNomalMode = drills::LevelMode<drills::MultipleMode, drills::menu12_3::kNomalLevel>;
using CMenu12_3ContentsSceneDifficultMode = drills::LevelMode<drills::MultipleMode, drills::menu12_3::kDifficultLevel>;
using CMenu12_3ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu12_3::kEasyButtons>;
using CMenu12_3ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu12_3::kNomalButtons>;
using CMenu12_3ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu12_3::kDifficultButtons>;

namespace drills::menu12_3 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel, &BuildNomalModePanel,
                                                                &BuildDifficultModePanel};

}  // namespace drills::menu12_3
