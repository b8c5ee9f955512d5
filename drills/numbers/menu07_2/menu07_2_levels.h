#pragma once
// Unit 7_2, "計算のきまり": levels 1 to 4, "計算のきまり1" to "計算のきまり4". The commutative law
// (L ＋ R ＝ R ＋ □), the associative law of addition (L＋M＋R＝□＋(M＋R)), the distributive law in
// two alternating forms, and products near 100 worked as (100 ± n) × m.
//
//   framework::UnitPanels{7, 2, drills::menu07_2::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/numbers/menu07_2/calculation_rule_mode.h"
#include "engine/scene/engine.h"
#include "framework/practice_scenes.h"

namespace drills::menu07_2 {

extern const CalculationRuleLevel kEasyLevel, kNomalLevel, kDifficultLevel, kDifficult1Level;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons;

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu07_2

using CMenu7_2ContentsSceneEasyMode =
    drills::LevelMode<drills::menu07_2::CalculationRuleMode, drills::menu07_2::kEasyLevel>;
using CMenu7_2ContentsSceneNomalMode =
    drills::LevelMode<drills::menu07_2::CalculationRuleMode, drills::menu07_2::kNomalLevel>;
using CMenu7_2ContentsSceneDifficultMode =
    drills::LevelMode<drills::menu07_2::CalculationRuleMode, drills::menu07_2::kDifficultLevel>;
using CMenu7_2ContentsSceneDifficult1Mode =
    drills::LevelMode<drills::menu07_2::CalculationRuleMode, drills::menu07_2::kDifficult1Level>;
using CMenu7_2ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu07_2::kEasyButtons>;
using CMenu7_2ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu07_2::kNomalButtons>;
using CMenu7_2ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu07_2::kDifficultButtons>;
using CMenu7_2ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu07_2::kDifficult1Buttons>;

namespace drills::menu07_2 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel, &BuildNomalModePanel,
                                                                &BuildDifficultModePanel, &BuildDifficult1ModePanel};

}  // namespace drills::menu07_2
