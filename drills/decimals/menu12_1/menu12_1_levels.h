/*
 * Ties the eight levels of the unit together: each level has a ProductLevel row, a button spec and
 * a panel builder, and the aliases turn row and spec into the component classes that the builder
 * puts on its panel. The rows and specs are defined in menu12_1_levels.cpp, the builders in
 * menu12_1_panels.cpp. kLevelPanels lists the builders in level order, so a builder's position
 * there decides which level it opens.
 */
#pragma once
// Unit 12_1's eight levels, "かんたん1" to "文章問題": their rows, button classes and panels.
//
//   framework::UnitPanels{12, 1, drills::menu12_1::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/decimals/menu12_1/product_mode.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu12_1 {

// Easy is level 1, Nomal level 2, Difficult level 3, and Difficult1 to Difficult5 are levels 4 to
// 8, so the number in a name is three below its level. The extern declarations give these
// constants external linkage; without them, const objects at namespace scope would be local to the
// .cpp file.
extern const ProductLevel kEasyLevel, kNomalLevel, kDifficultLevel, kDifficult1Level, kDifficult2Level,
    kDifficult3Level, kDifficult4Level, kDifficult5Level;
// Each spec carries its level number, 1 to 8, in the same order as the rows.
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons, kDifficult2Buttons,
    kDifficult3Buttons, kDifficult4Buttons, kDifficult5Buttons;

// Level 8's sentences: "1Num1" the multiplicand, "2Num2" the multiplier.
extern const char* const kWordProblems[3];

// The builders are separate functions because the levels differ in their figure, not just in row
// and buttons. This one shows the question in a row, such as 0.7 × 3.
void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
// Multiplies by 20 to 50; its hint adds a note on dropping the final 0.
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);
// Levels 4, 5 and 7 share one figure with two partial products.
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult3ModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult4ModePanel(engine::Engine& world, engine::SceneObject& canvas);
// The one panel with a sentence, and with the whole column inside the hint.
void BuildDifficult5ModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu12_1

using CMenu12_1ContentsSceneEasyMode = drills::LevelMode<drills::ProductMode, drills::menu12_1::kEasyLevel>;
using CMenu12_1ContentsSceneNomalMode = drills::LevelMode<drills::ProductMode, drills::menu12_1::kNomalLevel>;
using CMenu12_1ContentsSceneDifficultMode = drills::LevelMode<drills::ProductMode, drills::menu12_1::kDifficultLevel>;
using CMenu12_1ContentsSceneDifficult1Mode = drills::LevelMode<drills::ProductMode, drills::menu12_1::kDifficult1Level>;
using CMenu12_1ContentsSceneDifficult2Mode = drills::LevelMode<drills::ProductMode, drills::menu12_1::kDifficult2Level>;
using CMenu12_1ContentsSceneDifficult3Mode = drills::LevelMode<drills::ProductMode, drills::menu12_1::kDifficult3Level>;
using CMenu12_1ContentsSceneDifficult4Mode = drills::LevelMode<drills::ProductMode, drills::menu12_1::kDifficult4Level>;
using CMenu12_1ContentsSceneDifficult5Mode = drills::LevelMode<drills::ProductMode, drills::menu12_1::kDifficult5Level>;
using CMenu12_1ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu12_1::kEasyButtons>;
using CMenu12_1ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu12_1::kNomalButtons>;
using CMenu12_1ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu12_1::kDifficultButtons>;
using CMenu12_1ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu12_1::kDifficult1Buttons>;
using CMenu12_1ContentsSceneDifficult2ModeButton = drills::DrillLevelButton<drills::menu12_1::kDifficult2Buttons>;
using CMenu12_1ContentsSceneDifficult3ModeButton = drills::DrillLevelButton<drills::menu12_1::kDifficult3Buttons>;
using CMenu12_1ContentsSceneDifficult4ModeButton = drills::DrillLevelButton<drills::menu12_1::kDifficult4Buttons>;
using CMenu12_1ContentsSceneDifficult5ModeButton = drills::DrillLevelButton<drills::menu12_1::kDifficult5Buttons>;

namespace drills::menu12_1 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {
    &BuildEasyModePanel,       &BuildNomalModePanel,      &BuildDifficultModePanel,  &BuildDifficult1ModePanel,
    &BuildDifficult2ModePanel, &BuildDifficult3ModePanel, &BuildDifficult4ModePanel, &BuildDifficult5ModePanel};

}  // namespace drills::menu12_1
