#pragma once
// Unit 13_2, "分数の大きさ": level 1 the unit fraction of a fraction's size
// (equal_fraction_mode.h), level 2 the larger of two fractions (compare_fractions_mode.h), level 3
// the missing numerator of an equal fraction (missing_numerator_mode.h).
//
//   framework::UnitPanels{13, 2, drills::menu13_2::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/fractions/menu13_2/compare_fractions_mode.h"
#include "drills/fractions/menu13_2/equal_fraction_mode.h"
#include "drills/fractions/menu13_2/missing_numerator_mode.h"
#include "framework/practice_scenes.h"

namespace drills::menu13_2 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel, &BuildNomalModePanel,
                                                                &BuildDifficultModePanel};

}  // namespace drills::menu13_2
