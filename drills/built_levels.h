#pragma once
// The drill levels built so far, with the builders of their panels, for the practice scenes.
//
//   framework::RegisterPracticeScenes(world, drills::BuiltLevels());
#include <span>

#include "framework/practice_scenes.h"

namespace drills {

std::span<const framework::BuiltLevel> BuiltLevels();

}  // namespace drills
