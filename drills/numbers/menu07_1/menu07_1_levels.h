#pragma once
// Unit 7_1, "計算のじゅんじょ": levels 1 to 5, "計算のきまり1" to "計算のきまり5". Levels 1 and 2 are
// word problems with brackets (money left, how many people), level 3 six kinds of bracket
// expressions, levels 4 and 5 multiplication and division before addition and subtraction.
//
//   framework::UnitPanels{7, 1, drills::menu07_1::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/numbers/menu07_1/expression_mode.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu07_1 {

// The extern matters: a const at namespace scope is otherwise private to its source file, and the
// aliases below, which take these objects as template arguments, would name a different type in
// each one.
extern const ExpressionLevel kEasyLevel, kNomalLevel, kDifficultLevel, kDifficult1Level, kDifficult2Level;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons, kDifficult2Buttons;

// The five builders share one signature, so a pointer to any of them fits the same field of a
// level entry.
void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);
// The digit in the name is not the level: Difficult is level 3, Difficult1 level 4 and Difficult2
// level 5.
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu07_1

using CMenu7_1ContentsSceneEasyMode = drills::LevelMode<drills::menu07_1::ExpressionMode, drills::menu07_1::kEasyLevel>;
using CMenu7_1ContentsSceneNomalMode =
    drills::LevelMode<drills::menu07_1::ExpressionMode, drills::menu07_1::kNomalLevel>;
using CMenu7_1ContentsSceneDifficultMode =
    drills::LevelMode<drills::menu07_1::ExpressionMode, drills::menu07_1::kDifficultLevel>;
using CMenu7_1ContentsSceneDifficult1Mode =
    drills::LevelMode<drills::menu07_1::ExpressionMode, drills::menu07_1::kDifficult1Level>;
using CMenu7_1ContentsSceneDifficult2Mode =
    drills::LevelMode<drills::menu07_1::ExpressionMode, drills::menu07_1::kDifficult2Level>;
using CMenu7_1ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu07_1::kEasyButtons>;
using CMenu7_1ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu07_1::kNomalButtons>;
using CMenu7_1ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu07_1::kDifficultButtons>;
using CMenu7_1ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu07_1::kDifficult1Buttons>;
using CMenu7_1ContentsSceneDifficult2ModeButton = drills::DrillLevelButton<drills::menu07_1::kDifficult2Buttons>;

namespace drills::menu07_1 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel, &BuildNomalModePanel,
                                                                &BuildDifficultModePanel, &BuildDifficult1ModePanel,
                                                                &BuildDifficult2ModePanel};

}  // namespace drills::menu07_1
