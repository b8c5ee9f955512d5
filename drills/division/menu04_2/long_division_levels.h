#pragma once
// Unit 4_2 levels 1 to 4, "わり算1" to "わり算4": a two-digit number divided by 2 to 7, laid out
// as a long division. Level 1 divides exactly and shows no colours; levels 2 to 4 have a
// remainder. Level 2 divides by 2 to 7 with a carrying ones step, level 3 by 2 to 4 with a
// one-digit ones product, level 4 whole tens by 2 to 4, so its ones product is 0.
//
//   world.FindObject("NomalMode")->GetComponent<CMenu4_2ContentsSceneNomalMode>();
//   framework::BuiltLevel{4, 2, 2, drills::menu04_2::kBuildNomalModePanel};
#include "drills/common/drill_button.h"
#include "drills/division/menu04_2/two_digit_division_mode.h"
#include "drills/division/menu04_2/two_digit_division_panel.h"
#include "framework/practice_scenes.h"

namespace drills::menu04_2 {

extern const TwoDigitDivisionLevel kEasyLevel, kNomalLevel, kDifficultLevel, kDifficult1Level;
extern const DrillButtonSpec kEasyButtons, kNomalButtons, kDifficultButtons, kDifficult1Buttons;

}  // namespace drills::menu04_2

using CMenu4_2ContentsSceneEasyMode = drills::TwoDigitDivisionLevelMode<drills::menu04_2::kEasyLevel>;
using CMenu4_2ContentsSceneNomalMode = drills::TwoDigitDivisionLevelMode<drills::menu04_2::kNomalLevel>;
using CMenu4_2ContentsSceneDifficultMode = drills::TwoDigitDivisionLevelMode<drills::menu04_2::kDifficultLevel>;
using CMenu4_2ContentsSceneDifficult1Mode = drills::TwoDigitDivisionLevelMode<drills::menu04_2::kDifficult1Level>;
using CMenu4_2ContentsSceneEasyModeButton = drills::DrillLevelButton<drills::menu04_2::kEasyButtons>;
using CMenu4_2ContentsSceneNomalModeButton = drills::DrillLevelButton<drills::menu04_2::kNomalButtons>;
using CMenu4_2ContentsSceneDifficultModeButton = drills::DrillLevelButton<drills::menu04_2::kDifficultButtons>;
using CMenu4_2ContentsSceneDifficult1ModeButton = drills::DrillLevelButton<drills::menu04_2::kDifficult1Buttons>;

namespace drills::menu04_2 {

inline constexpr framework::LevelPanelBuilder kBuildEasyModePanel =
    &BuildTwoDigitDivisionPanel<kEasyLevel, kEasyButtons>;
inline constexpr framework::LevelPanelBuilder kBuildNomalModePanel =
    &BuildTwoDigitDivisionPanel<kNomalLevel, kNomalButtons>;
inline constexpr framework::LevelPanelBuilder kBuildDifficultModePanel =
    &BuildTwoDigitDivisionPanel<kDifficultLevel, kDifficultButtons>;
inline constexpr framework::LevelPanelBuilder kBuildDifficult1ModePanel =
    &BuildTwoDigitDivisionPanel<kDifficult1Level, kDifficult1Buttons>;

}  // namespace drills::menu04_2
