/*
 * Ties each level's data to the classes and panel that run it. A level's row or button spec is a
 * constant passed as a template argument, so levels that share a mode's code still get distinct
 * component types. The panel builders equip a panel with those types, and the table at the end
 * lists the builders in level order for the unit's row. A new level therefore needs its constants,
 * its aliases, a builder and a place in that table.
 */
#pragma once
// Unit 12_2's nine levels, "かんたん1" to "文章問題": their rows, button classes and panels.
//
//   framework::UnitPanels{12, 2, drills::menu12_2::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/decimals/menu12_2/hundredths_mode.h"
#include "drills/decimals/menu12_2/kind_quotient_mode.h"
#include "drills/decimals/menu12_2/quotient_mode.h"
#include "drills/decimals/menu12_2/remainder_mode.h"
#include "drills/decimals/menu12_2/whole_dividend_mode.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu12_2 {

// The extern matters: a const at namespace scope is otherwise private to its source file, and
// these must be one object everywhere because the mode types below are formed from them. Levels 5,
// 6 and 7 have no row here, as their modes are classes of their own.
extern const QuotientLevel kEasyLevel, kNomalLevel, kDifficultLevel, kDifficult1Level;
extern const HundredthsLevel kDifficult5Level, kDifficult6Level;
// From kDifficult1Buttons on, the number in the name is three less than the level:
// kDifficult6Buttons belongs to level 9.
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons, kDifficult2Buttons,
    kDifficult3Buttons, kDifficult4Buttons, kDifficult5Buttons, kDifficult6Buttons;

// All the builders share one signature so that kLevelPanels can hold their addresses. Each must
// equip its panel with the mode and the button spec of the same level, since the two are named
// separately there.
void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas);
// Differs from the others in building two answer cells, which have to exist before the panel is
// equipped because they are also added to its buttons.
void BuildDifficult3ModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult4ModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult5ModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult6ModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu12_2

using CMenu12_2ContentsSceneEasyMode = drills::LevelMode<drills::QuotientMode, drills::menu12_2::kEasyLevel>;
using CMenu12_2ContentsSceneNomalMode = drills::LevelMode<drills::QuotientMode, drills::menu12_2::kNomalLevel>;
using CMenu12_2ContentsSceneDifficultMode = drills::LevelMode<drills::QuotientMode, drills::menu12_2::kDifficultLevel>;
using CMenu12_2ContentsSceneDifficult1Mode =
    drills::LevelMode<drills::QuotientMode, drills::menu12_2::kDifficult1Level>;
using CMenu12_2ContentsSceneDifficult5Mode =
    drills::LevelMode<drills::HundredthsMode, drills::menu12_2::kDifficult5Level>;
using CMenu12_2ContentsSceneDifficult6Mode =
    drills::LevelMode<drills::HundredthsMode, drills::menu12_2::kDifficult6Level>;
using CMenu12_2ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu12_2::kEasyButtons>;
using CMenu12_2ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu12_2::kNomalButtons>;
using CMenu12_2ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu12_2::kDifficultButtons>;
using CMenu12_2ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu12_2::kDifficult1Buttons>;
using CMenu12_2ContentsSceneDifficult2ModeButton = drills::DrillLevelButton<drills::menu12_2::kDifficult2Buttons>;
using CMenu12_2ContentsSceneDifficult3ModeButton = drills::DrillLevelButton<drills::menu12_2::kDifficult3Buttons>;
using CMenu12_2ContentsSceneDifficult4ModeButton = drills::DrillLevelButton<drills::menu12_2::kDifficult4Buttons>;
using CMenu12_2ContentsSceneDifficult5ModeButton = drills::DrillLevelButton<drills::menu12_2::kDifficult5Buttons>;
using CMenu12_2ContentsSceneDifficult6ModeButton = drills::DrillLevelButton<drills::menu12_2::kDifficult6Buttons>;

namespace drills::menu12_2 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {
    &BuildEasyModePanel,       &BuildNomalModePanel,      &BuildDifficultModePanel,
    &BuildDifficult1ModePanel, &BuildDifficult2ModePanel, &BuildDifficult3ModePanel,
    &BuildDifficult4ModePanel, &BuildDifficult5ModePanel, &BuildDifficult6ModePanel};

}  // namespace drills::menu12_2
