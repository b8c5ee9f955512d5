#pragma once
// The panels of every unit's levels, for the practice scenes: one row a unit, in chapter order.
//
//   framework::RegisterPracticeScenes(world, drills::BuiltLevels());
#include <span>

#include "framework/practice_scenes.h"

namespace drills {

std::span<const framework::UnitPanels> BuiltLevels();

}  // namespace drills
