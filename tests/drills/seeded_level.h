#pragma once
// A running drill level whose questions after the first come from a seeded source, for runs over
// many questions.
//
//   tests::SeededLevel level(5, 1, 4, 21);
//   for (int q = 0; q < 300; ++q) level.Mode().SetQuestion();
#include <cstdint>
#include <memory>

#include "drills/common/drill_random.h"
#include "engine/platform/random.h"
#include "tests/drills/drill_level_fixture.h"

namespace tests {
namespace detail {

// Made before the level and gone after it, so the level's draws never outlive their source.
struct SeedSource {
  explicit SeedSource(uint64_t seed) : m_source(seed) {}
  engine::Random m_source;
};

}  // namespace detail

class SeededLevel : private detail::SeedSource, public DrillLevel {
 public:
  // The first question is drawn from a short script that no level's first-question rule rejects.
  SeededLevel(int chapter, int unit, int level, uint64_t seed)
      : SeedSource(seed), DrillLevel(chapter, unit, level, {1, 1, 1, 1}) {
    Mode().UseRandom(std::make_unique<drills::EngineDrillRandom>(m_source));
  }
};

}  // namespace tests
