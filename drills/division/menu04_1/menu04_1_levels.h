#pragma once
// Unit 4_1: level 1 "何十になるわり算" and level 2 "何百になるわり算", fixed questions of tens and
// hundreds with one hint picture each, and level 3 "文章問題", the word problems of sharing.
//
//   framework::UnitPanels{4, 1, drills::menu04_1::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/common/fixed_question_mode.h"
#include "drills/division/menu04_1/share_word_problem_mode.h"
#include "framework/practice_scenes.h"

namespace drills::menu04_1 {

extern const FixedQuestionLevel kEasyLevel, kNomalLevel;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons;

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas);
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas);

}  // namespace drills::menu04_1

using CMenu4_1ContentsSceneEasyMode = drills::LevelMode<drills::FixedQuestionMode, drills::menu04_1::kEasyLevel>;
using CMenu4_1ContentsSceneNomalMode = drills::LevelMode<drills::FixedQuestionMode, drills::menu04_1::kNomalLevel>;
using CMenu4_1ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu04_1::kEasyButtons>;
using CMenu4_1ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu04_1::kNomalButtons>;
using CMenu4_1ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu04_1::kDifficultButtons>;

namespace drills::menu04_1 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel, &BuildNomalModePanel,
                                                                &BuildDifficultModePanel};

}  // namespace drills::menu04_1
