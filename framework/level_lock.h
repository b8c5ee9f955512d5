#pragma once
// Whether a level of a unit is open: level 1 always; level n of 2 or more only while the stored
// completion flag of level n - 1 reads exactly 1 (absent reads 0; any other value keeps it locked).
//
//   if (framework::IsLevelOpen(world.Settings(), *unit, 3)) ...
#include "engine/platform/settings.h"
#include "framework/unit_table.h"

namespace framework {

bool IsLevelOpen(const engine::Settings& settings, const UnitDef& unit, int level);

}  // namespace framework
