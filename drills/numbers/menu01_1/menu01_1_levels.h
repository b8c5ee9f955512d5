#pragma once
// Unit 1_1, "大きな数": levels 1 and 2, "大きい数のしくみ1" and "2", twelve- and sixteen-digit numbers
// read in kanji into place boxes; level 3, "整数のしくみ", a number shifted by tens and hundreds;
// levels 4 to 6, "かけ算1" to "かけ算3", the column multiplication of three digits by three.
//
//   framework::UnitPanels{1, 1, drills::menu01_1::kLevelPanels};   // its row in drills/built_levels.cpp
#include <span>

#include "drills/common/drill_button.h"
#include "drills/numbers/menu01_1/column_multiplication_mode.h"
#include "drills/numbers/menu01_1/place_value_modes.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu01_1 {

// The extern is needed: a const object at namespace scope is otherwise local to its source file,
// and each of these must be one shared object to name the same type everywhere.
extern const LargeNumberLevel kEasyLevel, kNomalLevel;
extern const ColumnMultiplicationLevel kDifficult1Level, kDifficult2Level, kDifficult3Level;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons, kDifficult2Buttons,
    kDifficult3Buttons;

// The builders add children in a fixed order, with the question before the answers and the
// controls after them, because the place-box modes find them by child index.
void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);
// Levels 4 to 6 share one layout. The hint's product row drops 16 units more than the row pitch to
// make room for the rule: the rows around it stand at y 104 and 26, the rule midway at 65.
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult3ModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu01_1

using CMenu1_1ContentsSceneEasyMode =
    drills::LevelMode<drills::menu01_1::LargeNumberMode, drills::menu01_1::kEasyLevel>;
using CMenu1_1ContentsSceneNomalMode =
    drills::LevelMode<drills::menu01_1::LargeNumberMode, drills::menu01_1::kNomalLevel>;
using CMenu1_1ContentsSceneDifficultMode = drills::menu01_1::CMenu1_1ContentsSceneDifficultMode;
using CMenu1_1ContentsSceneDifficult1Mode =
    drills::LevelMode<drills::menu01_1::ColumnMultiplicationMode, drills::menu01_1::kDifficult1Level>;
using CMenu1_1ContentsSceneDifficult2Mode =
    drills::LevelMode<drills::menu01_1::ColumnMultiplicationMode, drills::menu01_1::kDifficult2Level>;
using CMenu1_1ContentsSceneDifficult3Mode =
    drills::LevelMode<drills::menu01_1::ColumnMultiplicationMode, drills::menu01_1::kDifficult3Level>;
using CMenu1_1ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu01_1::kEasyButtons>;
using CMenu1_1ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu01_1::kNomalButtons>;
using CMenu1_1ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu01_1::kDifficultButtons>;
using CMenu1_1ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu01_1::kDifficult1Buttons>;
using CMenu1_1ContentsSceneDifficult2ModeButton = drills::DrillLevelButton<drills::menu01_1::kDifficult2Buttons>;
using CMenu1_1ContentsSceneDifficult3ModeButton = drills::DrillLevelButton<drills::menu01_1::kDifficult3Buttons>;

namespace drills::menu01_1 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel,       &BuildNomalModePanel,
                                                                &BuildDifficultModePanel,  &BuildDifficult1ModePanel,
                                                                &BuildDifficult2ModePanel, &BuildDifficult3ModePanel};

}  // namespace drills::menu01_1
