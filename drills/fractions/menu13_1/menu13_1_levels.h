#pragma once
// Unit 13_1, "分数の表し方": level 1 a coloured part of a tape (tape_fraction_mode.h), level 2 a
// point on a scale as a mixed number (scale_mixed_number_mode.h), level 3 the kind of a fraction
// (kinds_of_fractions_mode.h), levels 4 to 6 improper fractions and mixed numbers
// (improper_fraction_modes.h). Their rows, button tables and panels, and the names of their mode
// and button classes.
//
//   framework::UnitPanels{13, 1, drills::menu13_1::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/fractions/menu13_1/improper_fraction_modes.h"
#include "drills/fractions/menu13_1/kinds_of_fractions_mode.h"
#include "drills/fractions/menu13_1/scale_mixed_number_mode.h"
#include "drills/fractions/menu13_1/tape_fraction_mode.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu13_1 {

extern const ImproperFractionLevel kDifficult1Level, kDifficult2Level, kDifficult3Level;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons, kDifficult2Buttons,
    kDifficult3Buttons;

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult3ModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu13_1

using CMenu13_1ContentsSceneDifficult1Mode =
    drills::LevelMode<drills::ImproperFractionMode, drills::menu13_1::kDifficult1Level>;
using CMenu13_1ContentsSceneDifficult2Mode =
    drills::LevelMode<drills::ImproperFractionMode, drills::menu13_1::kDifficult2Level>;
using CMenu13_1ContentsSceneDifficult3Mode =
    drills::LevelMode<drills::ImproperFractionMode, drills::menu13_1::kDifficult3Level>;
using CMenu13_1ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu13_1::kEasyButtons>;
using CMenu13_1ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu13_1::kNomalButtons>;
using CMenu13_1ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu13_1::kDifficultButtons>;
using CMenu13_1ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu13_1::kDifficult1Buttons>;
using CMenu13_1ContentsSceneDifficult2ModeButton = drills::DrillLevelButton<drills::menu13_1::kDifficult2Buttons>;
using CMenu13_1ContentsSceneDifficult3ModeButton = drills::DrillLevelButton<drills::menu13_1::kDifficult3Buttons>;

namespace drills::menu13_1 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel,       &BuildNomalModePanel,
                                                                &BuildDifficultModePanel,  &BuildDifficult1ModePanel,
                                                                &BuildDifficult2ModePanel, &BuildDifficult3ModePanel};

}  // namespace drills::menu13_1
