#pragma once
// The draws of the drills: a whole number in an inclusive range a..b, as the levels state them.
//
//   drills::EngineDrillRandom random(world.QuestionRandom());
//   int divisor = random.Inclusive(2, 7);   // 2, 3, .. or 7
//
// The engine's integer range excludes its upper bound; this adds the one. An empty range (b below
// a) is a slip in a level's table: it is logged as an error and gives a, never a crash.
//
//   int money = drills::DrawNoRepeat(random, 5, 9, m_nMotteiruKane, 100);   // 500..900, not the last
//
// A no-repeat draw compares the value it makes (factor times the draw) with the value that stood in
// the same place of the previous question, whatever that question was; a range of one value is
// drawn once, as it cannot differ.
#include "engine/platform/random.h"

namespace drills {

class DrillRandom {
 public:
  virtual ~DrillRandom() = default;
  virtual int Inclusive(int lo, int hi) = 0;
};

// factor x (a draw from lo..hi), drawn again while it equals `previous`.
int DrawNoRepeat(DrillRandom& random, int lo, int hi, int previous, int factor = 1);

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
