/*
 * Level 1 is decided before the settings are read, so it needs no stored flag.
 */
#include "framework/level_lock.h"

#include "framework/unit_names.h"

namespace framework {

bool IsLevelOpen(const engine::Settings& settings, const UnitDef& unit, int level) {
  return level == 1 || settings.GetInt(LevelLockKey(unit, level), 0) == 1;
}

}  // namespace framework
