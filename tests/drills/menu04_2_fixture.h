#pragma once
// A running level of unit 4_2 with its questions forced, driven through the panel's buttons.
//
//   Menu04_2Level level(2, {3, 24, 2});   // level 2 opens on 74 ÷ 3
//   level.Type("24");
//   level.Tap("KakuninnButton");
#include <string>
#include <vector>

#include "drills/division/menu04_2/two_digit_division_mode.h"
#include "tests/drills/drill_level_fixture.h"

namespace tests {

class Menu04_2Level : public DrillLevel {
 public:
  Menu04_2Level(int level, std::vector<int> draws) : DrillLevel(4, 2, level, std::move(draws)) {}

  drills::TwoDigitDivisionMode& Mode() { return ModeAs<drills::TwoDigitDivisionMode>(); }
  std::string Cell(int i) { return TextAt({2, i, 0}); }
  std::string At(std::initializer_list<int> path) { return TextAt(path); }
  std::string StarKey() { return m_prefix + "_" + std::to_string(m_level) + "_Unlock_Count"; }
};

}  // namespace tests
