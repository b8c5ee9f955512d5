#pragma once
// Unit 13_2, "分数の大きさ": level 1 the unit fraction of a fraction's size
// (equal_fraction_mode.h), level 2 the larger of two fractions (compare_fractions_mode.h), level 3
// the missing numerator of an equal fraction (missing_numerator_mode.h). Their button tables and
// panels, and the names of their button classes.
//
//   framework::UnitPanels{13, 2, drills::menu13_2::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/fractions/menu13_2/compare_fractions_mode.h"
#include "drills/fractions/menu13_2/equal_fraction_mode.h"
#include "drills/fractions/menu13_2/missing_numerator_mode.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu13_2 {

extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons;

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu13_2

using CMenu13_2ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu13_2::kEasyButtons>;
using CMenu13_2ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu13_2::kNomalButtons>;
using CMenu13_2ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu13_2::kDifficultButtons>;

namespace drills::menu13_2 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel, &BuildNomalModePanel,
                                                                &BuildDifficultModePanel};

}  // namespace drills::menu13_2
