#pragma once
// Seedable random numbers, the same sequence for the same seed on every compiler.
//
//   engine::Random r(42);
//   r.Range(2, 10);        // 2..9: the upper bound of an integer range is excluded
//   r.Range(0.0f, 1.0f);   // 0..1 with both bounds included
//
// The engine keeps two streams: one for questions, one for visual effects (shakes, sparkles),
// so that an effect never changes which questions are drawn.
//
// Rules:
// - The generator is xoshiro256** whose four state words are the first four outputs of
//   splitmix64 started at the seed; no standard-library distribution is used, so a seed gives the
//   same numbers with every compiler and library.
// - Range(int): the upper 32 bits of one output scaled by the span (Lemire's multiply-shift),
//   redrawn on the few values that would bias it, so every outcome is equally likely.
// - Value(): the top 24 bits of one output divided by 2^24 - 1, so 0 and 1 both come out.
// - Range(float): min + (max - min) * Value(), kept within the bounds despite rounding; max below
//   min gives a value between the two.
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
