#pragma once
// Unit 13_1, "分数の表し方": level 1 a coloured part of a tape (tape_fraction_mode.h), level 2 a
// point on a scale as a mixed number (scale_mixed_number_mode.h), level 3 the kind of a fraction
// (kinds_of_fractions_mode.h), levels 4 to 6 improper fractions and mixed numbers
// (improper_fraction_modes.h).
//
//   framework::UnitPanels{13, 1, drills::menu13_1::kLevelPanels};   // its row in drills/built_levels.cpp
#include "drills/fractions/menu13_1/improper_fraction_modes.h"
#include "drills/fractions/menu13_1/kinds_of_fractions_mode.h"
#include "drills/fractions/menu13_1/scale_mixed_number_mode.h"
#include "drills/fractions/menu13_1/tape_fraction_mode.h"
#include "framework/practice_scenes.h"

namespace drills::menu13_1 {

// The panels of the unit's levels, level 1 first: the unit's row in drills/built_levels.cpp.
inline constexpr framework::LevelPanelBuilder kLevelPanels[] = {&BuildEasyModePanel,       &BuildNomalModePanel,
                                                                &BuildDifficultModePanel,  &BuildDifficult1ModePanel,
                                                                &BuildDifficult2ModePanel, &BuildDifficult3ModePanel};

}  // namespace drills::menu13_1
