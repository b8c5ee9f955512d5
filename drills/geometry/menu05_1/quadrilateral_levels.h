#pragma once
// Unit 5_1, "垂直・平行と四角形": levels 1 and 3 choose a line or a quadrilateral
// (choice_levels.h), levels 2 and 4 type a width, a side or an angle (keypad_levels.h).
//
//   framework::UnitPanels{5, 1, drills::menu05_1::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/geometry/menu05_1/choice_levels.h"
#include "drills/geometry/menu05_1/keypad_levels.h"
#include "framework/practice_scenes.h"

namespace drills::menu05_1 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel, &BuildNomalModePanel,
                                                                &BuildDifficultModePanel, &BuildDifficult1ModePanel};

}  // namespace drills::menu05_1
