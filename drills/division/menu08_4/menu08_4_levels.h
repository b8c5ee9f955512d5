/*
 * Ties each level of the unit to its question table, its button table and the function that builds
 * its panel. The mode and button aliases take the tables as template arguments, so each level is a
 * type of its own without a class body. A panel builder then equips its panel with the matching
 * mode alias and button table, and kLevelPanels lists the builders in level order.
 */
#pragma once
// Unit 8_4's four levels: their question tables, button tables and panels.
//
//   framework::UnitPanels{8, 4, drills::menu08_4::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/division/menu08_4/rules_of_division_mode.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu08_4 {

// The extern matters: a const object at namespace scope otherwise has internal linkage, and the
// definitions in the .cpp would not be the objects that the aliases below refer to.
extern const RulesOfDivisionLevel kEasyLevel, kNomalLevel, kDifficultLevel, kDifficult1Level;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons;

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);
// Puts the question sentence on the sheet, not in the figure, so the hint is the figure's first
// child here and its second in the other levels.
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu08_4

using CMenu8_4ContentsSceneEasyMode = drills::LevelMode<drills::RulesOfDivisionMode, drills::menu08_4::kEasyLevel>;
using CMenu8_4ContentsSceneNomalMode = drills::LevelMode<drills::RulesOfDivisionMode, drills::menu08_4::kNomalLevel>;
using CMenu8_4ContentsSceneDifficultMode =
    drills::LevelMode<drills::RulesOfDivisionMode, drills::menu08_4::kDifficultLevel>;
using CMenu8_4ContentsSceneDifficult1Mode =
    drills::LevelMode<drills::RulesOfDivisionMode, drills::menu08_4::kDifficult1Level>;
using CMenu8_4ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu08_4::kEasyButtons>;
using CMenu8_4ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu08_4::kNomalButtons>;
using CMenu8_4ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu08_4::kDifficultButtons>;
using CMenu8_4ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu08_4::kDifficult1Buttons>;

namespace drills::menu08_4 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel, &BuildNomalModePanel,
                                                                &BuildDifficultModePanel, &BuildDifficult1ModePanel};

}  // namespace drills::menu08_4
