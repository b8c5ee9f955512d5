#pragma once
// The draws of the drills: a whole number in an inclusive range a..b, as the levels state them.
//
//   drills::EngineDrillRandom random(world.QuestionRandom());
//   int divisor = random.Inclusive(2, 7);   // 2, 3, .. or 7
//   int digit = drills::Pick<int>(random, kOddTenths);   // one of the list
//
// The engine's integer range excludes its upper bound; this adds the one. An empty range (b below
// a) is a slip in a level's table: it is logged as an error and gives b, never a crash. A digit's
// table bounds it above by 9 or by another digit, so b stays in the digit's place ((11 - 1)..9
// gives 9, where a would give 10 and spill into the next place).
#include <cassert>
#include <span>

#include "engine/platform/random.h"

namespace drills {

class DrillRandom {
 public:
  virtual ~DrillRandom() = default;
  virtual int Inclusive(int lo, int hi) = 0;
};

// One entry of a list, each with the same chance.
template <class T>
const T& Pick(DrillRandom& random, std::span<const T> list) {
  assert(!list.empty() && "a level picks from a list of its own table");
  return list[random.Inclusive(0, static_cast<int>(list.size()) - 1)];
}

// False, after logging, for an empty range.
bool CheckDrawRange(int lo, int hi);

class EngineDrillRandom final : public DrillRandom {
 public:
  explicit EngineDrillRandom(engine::Random& source) : m_source(&source) {}
  int Inclusive(int lo, int hi) override;

 private:
  engine::Random* m_source;  // not owned: the engine's question stream outlives every mode
};

}  // namespace drills
