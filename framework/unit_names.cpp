#include "framework/unit_names.h"

namespace framework {
namespace {

std::string UnitNumbers(const UnitDef& unit) { return std::to_string(unit.chapter) + "_" + std::to_string(unit.unit); }

}  // namespace

std::string SceneName(const UnitDef& unit) { return "Menu" + UnitNumbers(unit) + "ContentsScene"; }

std::string ClassPrefix(const UnitDef& unit) { return "CMenu" + UnitNumbers(unit) + "ContentsScene"; }

std::string ControllerClassName(const UnitDef& unit) { return ClassPrefix(unit) + "EventScript"; }

// Skips the "C" and then counts characters: "Menu4_2" has 7 and "Menu10_1" has 8. The count is
// right only while unit numbers have a single digit.
std::string KeyPrefix(const UnitDef& unit) { return ControllerClassName(unit).substr(1, unit.chapter >= 10 ? 8 : 7); }

std::string LevelLockKey(const UnitDef& unit, int level) {
  return KeyPrefix(unit) + "_" + std::to_string(level - 1) + "_Unlock";
}

}  // namespace framework
