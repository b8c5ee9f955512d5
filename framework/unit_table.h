#pragma once
// The 30 practice units: the titles of their opening and closing curtains, the way each scene is
// left, and the modes whose DestoryObject runs on every return to the level menu.
//
//   const framework::UnitDef* unit = framework::FindUnit(4, 2);
//   unit->Levels().size();   // 6, from the level table
//
// Rules the table keeps (checked by the contract test): single-unit chapters leave to the chapter
// menu and close with their opening title; the units of a multi-unit chapter leave to the unit menu
// and close with one title of the chapter; clean-up names only the unit's own levels.
#include <cstdint>
#include <initializer_list>
#include <span>

#include "framework/level_table.h"

namespace framework {

enum class LeaveTo { ChapterMenu, UnitMenu };

struct UnitDef {
  int chapter;
  int unit;
  const char* openTitle;
  int openSize;
  const char* closeTitle;
  int closeSize;
  LeaveTo leaveTo;
  uint16_t cleanUp;  // bit n - 1: level n's mode is cleaned up on return to the level menu

  std::span<const LevelDef> Levels() const { return LevelTable(chapter, unit); }
  int LevelCount() const { return static_cast<int>(Levels().size()); }
  bool CleansUp(int level) const { return level >= 1 && level <= 16 && (cleanUp >> (level - 1)) & 1u; }
};

// The clean-up set of the given level numbers.
constexpr uint16_t CleanUp(std::initializer_list<int> levels) {
  uint16_t mask = 0;
  for (int level : levels) mask = static_cast<uint16_t>(mask | (1u << (level - 1)));
  return mask;
}

// In chapter, then unit order.
std::span<const UnitDef> Units();
// Null for a unit that does not exist.
const UnitDef* FindUnit(int chapter, int unit);

}  // namespace framework
