/*
 * Answers its lookups by scanning one constant table; the spans it returns are views into that
 * table and stay valid for the whole program.
 */
#include "shell/unit_catalog.h"

#include <array>

namespace shell {
namespace {

// Keep each chapter's rows together, since UnitsOfChapter returns one unbroken run: chapter 4
// starts at index 3 and has 4 rows, so it gets indices 3 to 6.
constexpr std::array<UnitEntry, 30> kUnits{{
    {1, 1, 6},  {2, 1, 3},  {3, 1, 5},  {4, 1, 3},  {4, 2, 6},  {4, 3, 6},  {4, 4, 4},  {5, 1, 4},
    {6, 1, 8},  {7, 1, 5},  {7, 2, 4},  {8, 1, 3},  {8, 2, 6},  {8, 3, 7},  {8, 4, 4},  {9, 1, 5},
    {9, 2, 4},  {9, 3, 8},  {9, 4, 8},  {10, 1, 4}, {11, 1, 2}, {12, 1, 8}, {12, 2, 9}, {12, 3, 3},
    {13, 1, 6}, {13, 2, 3}, {13, 3, 5}, {13, 4, 5}, {14, 1, 3}, {15, 1, 6},
}};

}  // namespace

std::span<const UnitEntry> Units() { return kUnits; }

int LevelCount(int chapter, int unit) {
  for (const UnitEntry& u : kUnits)
    if (u.chapter == chapter && u.unit == unit) return u.levels;
  return 0;
}

std::span<const UnitEntry> UnitsOfChapter(int chapter) {
  size_t first = kUnits.size(), count = 0;
  for (size_t i = 0; i < kUnits.size(); ++i) {
    if (kUnits[i].chapter != chapter) continue;
    if (first == kUnits.size()) first = i;
    ++count;
  }
  if (count == 0) return {};
  return std::span<const UnitEntry>(kUnits).subspan(first, count);
}

}  // namespace shell
