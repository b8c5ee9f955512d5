#pragma once
// A draw source for tests: hands out the values it was given, in order, and records the range
// each draw asked for, so a test can force a question and check the ranges a level uses.
//
//   auto random = std::make_unique<drills::ScriptedDrillRandom>(std::vector<int>{3, 24, 2});
//   auto* script = random.get();
//   mode.UseRandom(std::move(random));
//   script->Ranges()[0];   // {2, 7}: the divisor's range
//
// A scripted value outside the range asked for, or a draw after the script has run out, is
// logged as an error and gives the range's lower end; an empty range gives what the engine's draw
// gives (drill_random.h).
#include <cstddef>
#include <utility>
#include <vector>

#include "drills/common/drill_random.h"

namespace drills {

class ScriptedDrillRandom final : public DrillRandom {
 public:
  explicit ScriptedDrillRandom(std::vector<int> values) : m_values(std::move(values)) {}
  int Inclusive(int lo, int hi) override;

  const std::vector<std::pair<int, int>>& Ranges() const { return m_ranges; }

 private:
  std::vector<int> m_values;
  std::size_t m_next = 0;
  std::vector<std::pair<int, int>> m_ranges;
};

}  // namespace drills
