#pragma once
// Unit 8_2, a two-digit number divided by a two-digit number with a one-digit quotient, in long
// division: level 1 "かんたん1" divides exactly, 2 "かんたん2" and 3 "ふつう1" leave a one-digit
// remainder without and with a borrow in the ones, 4 "ふつう2" carries in the product and
// borrows, 5 "むずかしい" leaves a two-digit remainder, and 6 "文章問題" asks level 5's divisions
// as word problems. Every question is a row of the level's table; the frame keeps its cell from
// one question to the next.
//
//   world.FindObject("Difficult2Mode")->GetComponent<CMenu8_2ContentsSceneDifficult2Mode>();
//   framework::UnitPanels{8, 2, drills::menu08_2::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/common/drill_button.h"
#include "drills/common/long_division_mode.h"
#include "drills/common/long_division_panel.h"
#include "framework/practice_scenes.h"

namespace drills::menu08_2 {

extern const LongDivisionLevel kEasyLevel, kNomalLevel, kDifficultLevel, kDifficult1Level, kDifficult2Level,
    kDifficult3Level;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons, kDifficult2Buttons,
    kDifficult3Buttons;

}  // namespace drills::menu08_2

using CMenu8_2ContentsSceneEasyMode = drills::LevelMode<drills::LongDivisionMode, drills::menu08_2::kEasyLevel>;
using CMenu8_2ContentsSceneNomalMode = drills::LevelMode<drills::LongDivisionMode, drills::menu08_2::kNomalLevel>;
using CMenu8_2ContentsSceneDifficultMode =
    drills::LevelMode<drills::LongDivisionMode, drills::menu08_2::kDifficultLevel>;
using CMenu8_2ContentsSceneDifficult1Mode =
    drills::LevelMode<drills::LongDivisionMode, drills::menu08_2::kDifficult1Level>;
using CMenu8_2ContentsSceneDifficult2Mode =
    drills::LevelMode<drills::LongDivisionMode, drills::menu08_2::kDifficult2Level>;
using CMenu8_2ContentsSceneDifficult3Mode =
    drills::LevelMode<drills::LongDivisionMode, drills::menu08_2::kDifficult3Level>;
using CMenu8_2ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu08_2::kEasyButtons>;
using CMenu8_2ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu08_2::kNomalButtons>;
using CMenu8_2ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu08_2::kDifficultButtons>;
using CMenu8_2ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu08_2::kDifficult1Buttons>;
using CMenu8_2ContentsSceneDifficult2ModeButton = drills::DrillLevelButton<drills::menu08_2::kDifficult2Buttons>;
using CMenu8_2ContentsSceneDifficult3ModeButton = drills::DrillLevelButton<drills::menu08_2::kDifficult3Buttons>;

namespace drills::menu08_2 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {
    &BuildLongDivisionPanel<kEasyLevel, kEasyButtons>,
    &BuildLongDivisionPanel<kNomalLevel, kNomalButtons>,
    &BuildLongDivisionPanel<kDifficultLevel, kDifficultButtons>,
    &BuildLongDivisionPanel<kDifficult1Level, kDifficult1Buttons>,
    &BuildLongDivisionPanel<kDifficult2Level, kDifficult2Buttons>,
    &BuildLongDivisionPanel<kDifficult3Level, kDifficult3Buttons>};

}  // namespace drills::menu08_2
