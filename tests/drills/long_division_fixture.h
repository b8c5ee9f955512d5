#pragma once
// A running long-division level of units 4_2 and 4_3 with its questions forced, driven through the
// panel's buttons.
//
//   Menu04_2Level level(2, {3, 24, 2});          // unit 4_2 level 2 opens on 74 ÷ 3
//   LongDivisionDrill drill(3, 2, {3, 245, 2});   // unit 4_3 level 2 opens on 737 ÷ 3
//   level.Type("24");
//   level.Tap("KakuninnButton");
#include <string>
#include <vector>

#include "drills/common/long_division_mode.h"
#include "tests/drills/drill_level_fixture.h"

namespace tests {

class LongDivisionDrill : public DrillLevel {
 public:
  LongDivisionDrill(int unit, int level, std::vector<int> draws) : DrillLevel(4, unit, level, std::move(draws)) {}

  drills::LongDivisionMode& Mode() { return ModeAs<drills::LongDivisionMode>(); }
  std::string Cell(int i) { return TextAt({2, i, 0}); }
  std::string At(std::initializer_list<int> path) { return TextAt(path); }
  std::string StarKey() { return m_prefix + "_" + std::to_string(m_level) + "_Unlock_Count"; }
};

class Menu04_2Level : public LongDivisionDrill {
 public:
  Menu04_2Level(int level, std::vector<int> draws) : LongDivisionDrill(2, level, std::move(draws)) {}
};

}  // namespace tests
