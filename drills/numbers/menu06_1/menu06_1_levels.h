/*
 * Ties each level of the unit to its button table, its panel builder and its mode and button
 * classes. The tables and rounding rows are declared first because the aliases further down take
 * them as template arguments, which gives each level its own button class and turns one rounding
 * mode into two levels. The panel array closes the chain by listing the builders in level order.
 */
#pragma once
// Unit 6_1, "がい数": the button tables and panels of its levels, and the names of its mode and
// button classes.
//
//   framework::UnitPanels{6, 1, drills::menu06_1::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/numbers/menu06_1/estimation_modes.h"
#include "drills/numbers/menu06_1/nearer_thousand_mode.h"
#include "drills/numbers/menu06_1/rounding_modes.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu06_1 {

// Without extern, a const at namespace scope would be local to each source file and need its value
// here. With it, all includers share one object, whose address PlaceRoundingMode keeps.
extern const PlaceRoundingLevel kRoundUpLevel, kRoundDownLevel;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons, kDifficult2Buttons,
    kDifficult3Buttons, kDifficult4Buttons, kDifficult5Buttons;

// The builders share one signature because kLevelPanels stores them as pointers, and their place
// there sets the level: index 4 is BuildDifficult2ModePanel, level 5. Each creates its parts in a
// fixed order, question first, since the modes find them by child path.
void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas);
// Levels 5 and 6 share one layout and differ in mode class and button table.
void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult3ModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult4ModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult5ModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu06_1

using CMenu6_1ContentsSceneDifficult2Mode =
    drills::LevelMode<drills::menu06_1::PlaceRoundingMode, drills::menu06_1::kRoundUpLevel>;
using CMenu6_1ContentsSceneDifficult3Mode =
    drills::LevelMode<drills::menu06_1::PlaceRoundingMode, drills::menu06_1::kRoundDownLevel>;
using CMenu6_1ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu06_1::kEasyButtons>;
using CMenu6_1ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu06_1::kNomalButtons>;
using CMenu6_1ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu06_1::kDifficultButtons>;
using CMenu6_1ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu06_1::kDifficult1Buttons>;
using CMenu6_1ContentsSceneDifficult2ModeButton = drills::DrillLevelButton<drills::menu06_1::kDifficult2Buttons>;
using CMenu6_1ContentsSceneDifficult3ModeButton = drills::DrillLevelButton<drills::menu06_1::kDifficult3Buttons>;
using CMenu6_1ContentsSceneDifficult4ModeButton = drills::DrillLevelButton<drills::menu06_1::kDifficult4Buttons>;
using CMenu6_1ContentsSceneDifficult5ModeButton = drills::DrillLevelButton<drills::menu06_1::kDifficult5Buttons>;

namespace drills::menu06_1 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {
    &BuildEasyModePanel,       &BuildNomalModePanel,      &BuildDifficultModePanel,  &BuildDifficult1ModePanel,
    &BuildDifficult2ModePanel, &BuildDifficult3ModePanel, &BuildDifficult4ModePanel, &BuildDifficult5ModePanel};

}  // namespace drills::menu06_1
