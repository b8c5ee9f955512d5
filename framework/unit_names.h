#pragma once
// The names a unit's scene, classes, modes and stored keys take, all derived from its chapter and
// unit numbers.
//
//   framework::ControllerClassName(*unit);   // "CMenu4_2ContentsSceneEventScript"
//   framework::KeyPrefix(*unit);             // "Menu4_2", cut from that class name
//   framework::LevelLockKey(*unit, 3);       // "Menu4_2_2_Unlock": the flag that opens level 3
//
// The key prefix is the controller's class name without its leading "C", cut after 7 characters in
// chapters 1 to 9 and after 8 in chapters 10 to 15, which is the form the progress store expects.
#include <string>
#include <string_view>

#include "framework/unit_table.h"

namespace framework {

// "EasyMode", "NomalMode", "DifficultMode", "Difficult1Mode" .. "Difficult6Mode" for levels 1..9;
// empty outside.
std::string_view ModeName(int level);
// "Menu4_2ContentsScene"
std::string SceneName(const UnitDef& unit);
// "CMenu4_2ContentsScene": the head of every class name of the unit.
std::string ClassPrefix(const UnitDef& unit);
std::string ControllerClassName(const UnitDef& unit);
std::string KeyPrefix(const UnitDef& unit);
// The stored flag that opens level n (n of 2 or more): the previous level's completion flag.
std::string LevelLockKey(const UnitDef& unit, int level);

}  // namespace framework
