#pragma once
// The levels of every practice unit: the title written into "ModeNameText" when a level starts
// and the screen number the scene controller takes while it runs (153 levels in 30 units).
//
//   for (const framework::LevelDef& level : framework::LevelTable(4, 2)) ...   // six levels
//
// Level n (from 1) is played by the mode object named ModeName(n) (unit_names.h). Titles are
// shown exactly as stored, rich-text size tags included.
#include <span>

namespace framework {

struct LevelDef {
  const char* title;
  int screenNumber;  // only ever compared with 1 (the level menu)
};

// The unit's levels in card order; empty for a unit that does not exist.
std::span<const LevelDef> LevelTable(int chapter, int unit);

}  // namespace framework
