#pragma once
// Typing on the chapter-9 keypad in tests: digits and points ("3.720"), and the wait for a star.
//
//   tests::Enter(level, "0.35");
#include <string>

#include "tests/drills/drill_level_fixture.h"

namespace tests {

inline void Enter(DrillLevel& level, const std::string& keys) {
  for (char k : keys) level.Tap(k == '.' ? "ShousuuTennButton" : std::string(1, k));
}

// A star flies after a right answer; presses wait until it has landed.
inline void WaitForTheStar(DrillLevel& level) { level.p.h.Wait(1.5); }

}  // namespace tests
