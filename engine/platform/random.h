#pragma once
// Seedable random numbers, the same sequence for the same seed on every compiler.
//
//   engine::Random r(42);
//   r.Range(2, 10);        // 2..9: the upper bound of an integer range is excluded
//   r.Range(0.0f, 1.0f);   // 0..1 with both bounds included
//
// The engine keeps two streams: one for questions, one for visual effects (shakes, sparkles),
// so that an effect never changes which questions are drawn.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1);
  void Seed(uint64_t seed);

  // min..max-1; equal bounds, or max below min, yield min.
  int Range(int minInclusive, int maxExclusive);
  // min..max, both included.
  float Range(float minInclusive, float maxInclusive);
  // 0..1, both included.
  float Value();
  // The next raw 64 bits.
  uint64_t Next();

 private:
  uint64_t m_state[4];
};

}  // namespace engine
