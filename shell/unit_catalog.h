#pragma once
// The 30 practice units of the 15 chapters and their numbers of levels (153 in all).
//
//   for (const shell::UnitEntry& u : shell::Units()) ...   // 1_1, 2_1, 3_1, 4_1 .. 4_4, ... 15_1
//   shell::LevelCount(4, 2);                               // 6
#include <span>

namespace shell {

struct UnitEntry {
  int chapter;  // 1..15
  int unit;     // 1..4
  int levels;   // 1..9
};

// In chapter, then unit order.
std::span<const UnitEntry> Units();
// 0 for a unit that does not exist.
int LevelCount(int chapter, int unit);
// The chapter's units in order (empty outside 1..15).
std::span<const UnitEntry> UnitsOfChapter(int chapter);

}  // namespace shell
