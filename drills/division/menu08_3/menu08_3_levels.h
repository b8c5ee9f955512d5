#pragma once
// Unit 8_3, a three-digit number divided by a two-digit number in long division: level 1
// "かんたん1" divides exactly with a one-digit quotient, 2 "かんたん2" leaves a remainder that the
// ones take away without a borrow, 3 "ふつう1" divides exactly with a two-digit quotient, 4
// "ふつう2" and 5 "むずかしい1" have a three-digit second product and a one- or two-digit
// remainder, 6 "むずかしい2" a quotient of whole tens, and 7 "文章問題" asks level 5's divisions
// as word problems. Every question is a row of the level's table; the frame goes back to the
// first cell at each question.
//
//   world.FindObject("Difficult4Mode")->GetComponent<CMenu8_3ContentsSceneDifficult4Mode>();
//   framework::UnitPanels{8, 3, drills::menu08_3::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/common/long_division_mode.h"
#include "drills/common/long_division_panel.h"
#include "framework/practice_scenes.h"

namespace drills::menu08_3 {

extern const LongDivisionLevel kEasyLevel, kNomalLevel, kDifficultLevel, kDifficult1Level, kDifficult2Level,
    kDifficult3Level, kDifficult4Level;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons, kDifficult2Buttons,
    kDifficult3Buttons, kDifficult4Buttons;

}  // namespace drills::menu08_3

using CMenu8_3ContentsSceneEasyMode = drills::LevelMode<drills::LongDivisionMode, drills::menu08_3::kEasyLevel>;
using CMenu8_3ContentsSceneNomalMode = drills::LevelMode<drills::LongDivisionMode, drills::menu08_3::kNomalLevel>;
using CMenu8_3ContentsSceneDifficultMode =
    drills::LevelMode<drills::LongDivisionMode, drills::menu08_3::kDifficultLevel>;
using CMenu8_3ContentsSceneDifficult1Mode =
    drills::LevelMode<drills::LongDivisionMode, drills::menu08_3::kDifficult1Level>;
using CMenu8_3ContentsSceneDifficult2Mode =
    drills::LevelMode<drills::LongDivisionMode, drills::menu08_3::kDifficult2Level>;
using CMenu8_3ContentsSceneDifficult3Mode =
    drills::LevelMode<drills::LongDivisionMode, drills::menu08_3::kDifficult3Level>;
using CMenu8_3ContentsSceneDifficult4Mode =
    drills::LevelMode<drills::LongDivisionMode, drills::menu08_3::kDifficult4Level>;
using CMenu8_3ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu08_3::kEasyButtons>;
using CMenu8_3ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu08_3::kNomalButtons>;
using CMenu8_3ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu08_3::kDifficultButtons>;
using CMenu8_3ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu08_3::kDifficult1Buttons>;
using CMenu8_3ContentsSceneDifficult2ModeButton = drills::DrillLevelButton<drills::menu08_3::kDifficult2Buttons>;
using CMenu8_3ContentsSceneDifficult3ModeButton = drills::DrillLevelButton<drills::menu08_3::kDifficult3Buttons>;
using CMenu8_3ContentsSceneDifficult4ModeButton = drills::DrillLevelButton<drills::menu08_3::kDifficult4Buttons>;

namespace drills::menu08_3 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {
    &BuildLongDivisionPanel<kEasyLevel, kEasyButtons>,
    &BuildLongDivisionPanel<kNomalLevel, kNomalButtons>,
    &BuildLongDivisionPanel<kDifficultLevel, kDifficultButtons>,
    &BuildLongDivisionPanel<kDifficult1Level, kDifficult1Buttons>,
    &BuildLongDivisionPanel<kDifficult2Level, kDifficult2Buttons>,
    &BuildLongDivisionPanel<kDifficult3Level, kDifficult3Buttons>,
    &BuildLongDivisionPanel<kDifficult4Level, kDifficult4Buttons>};

}  // namespace drills::menu08_3
