#pragma once
// Unit 3_1, "角": levels 1 and 2 read an angle with a protractor (protractor_mode.h), level 3
// draws one (drawing_mode.h), levels 4 and 5 give an angle's size (angle_size_modes.h).
//
//   framework::UnitPanels{3, 1, drills::menu03_1::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/geometry/menu03_1/angle_size_modes.h"
#include "drills/geometry/menu03_1/drawing_mode.h"
#include "drills/geometry/menu03_1/protractor_mode.h"
#include "framework/practice_scenes.h"

namespace drills::menu03_1 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel, &BuildNomalModePanel,
                                                                &BuildDifficultModePanel, &BuildDifficult1ModePanel,
                                                                &BuildDifficult2ModePanel};

}  // namespace drills::menu03_1
