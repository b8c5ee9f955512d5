// xoshiro256** seeded through splitmix64, and the ranges drawn from it (rules in random.h).
#include "engine/platform/random.h"

#include <algorithm>

namespace engine {
namespace {

uint64_t SplitMix64(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) {
  // Four distinct splitmix64 outputs are never all zero, the one state xoshiro cannot leave.
  for (uint64_t& word : m_state) word = SplitMix64(seed);
}

uint64_t Random::Next() {
  const uint64_t result = RotateLeft(m_state[1] * 5, 7) * 9;
  const uint64_t t = m_state[1] << 17;
  m_state[2] ^= m_state[0];
  m_state[3] ^= m_state[1];
  m_state[1] ^= m_state[2];
  m_state[0] ^= m_state[3];
  m_state[2] ^= t;
  m_state[3] = RotateLeft(m_state[3], 45);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // At most 2^32 - 1, so a 32-bit draw times the span fits in 64 bits.
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  uint64_t product = (Next() >> 32) * span;
  if (static_cast<uint32_t>(product) < span) {
    const uint32_t biased = static_cast<uint32_t>(-span) % span;
    while (static_cast<uint32_t>(product) < biased) product = (Next() >> 32) * span;
  }
  return static_cast<int>(minInclusive + static_cast<int64_t>(product >> 32));
}

float Random::Value() {
  constexpr float kLargest24Bit = 16777215.0f;
  return static_cast<float>(Next() >> 40) / kLargest24Bit;
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float value = minInclusive + (maxInclusive - minInclusive) * Value();
  return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

}  // namespace engine
