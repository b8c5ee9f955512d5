#pragma once
// A running long-division grid level of unit 8_2 or 8_3 with its draws forced, driven through
// the panel's buttons, with its cells and frame at hand.
//
//   tests::GridLevel level(3, 7, {RowIndex(kDifficult4Level, {3, 4, 2, 3}), 20, 1});   // 802 / 34
//   level.Type("2320");
//   level.Tap("KakuninnButton");
#include <string>
#include <vector>

#include "drills/common/long_division_mode.h"
#include "tests/drills/drill_level_fixture.h"

namespace tests {

// The index of `row` in the level's table, for a scripted pick of it; -1 when it is not there.
inline int RowIndex(const drills::LongDivisionLevel& level, drills::QuestionRow row) {
  const drills::QuestionTable table(level.table);
  for (std::size_t i = 0; i < table.Size(); ++i)
    if (table.Rows()[i] == row) return static_cast<int>(i);
  return -1;
}

class GridLevel : public DrillLevel {
 public:
  GridLevel(int unit, int level, std::vector<int> draws) : DrillLevel(8, unit, level, std::move(draws)) {}

  drills::LongDivisionMode& Mode() { return ModeAs<drills::LongDivisionMode>(); }
  engine::SceneObject& Object(const std::vector<int>& path) {
    engine::SceneObject* o = p.Panel(m_level);
    for (int i : path) o = o->Child(i);
    return *o;
  }
  std::string At(const std::vector<int>& path) { return p.h.TextOf(Object(path).Path()); }
  std::string Cell(int i) { return p.h.TextOf(Object({2, i, 0}).Path()); }
  std::vector<std::string> Cells() {
    std::vector<std::string> out;
    for (int i = 0; i < Mode().CellCount(); ++i) out.push_back(Cell(i));
    return out;
  }
  engine::SceneObject& Frame() { return Object({2, Mode().CellCount()}); }
};

}  // namespace tests
