#pragma once
// The repeat and rejection rules of the drills' draws, over a DrillRandom.
//
//   d = drills::DrawAvoiding(random, 3, 8, d);                  // 3..8, never the previous one
//   index = drills::DrawAvoiding(random, 0, 4, index, 2);       // redraws come from 2..4 only
//   money = drills::DrawAvoidingTimes(random, 100, 5, 9, money);   // 500..900, never the previous
//   q = drills::DrawBounded([&] { return random.Inclusive(111, 299); }, accepts);
//   r = drills::DrawEngineRange(random, 1, d - 2);             // 1..d-3, and 1 where d - 2 is 1
//   row = drills::DrawUntil([&] { return random.Inclusive(0, 56); }, [&](int r) { return Base(r) != previous; });
//
// DrawAvoiding draws lo..hi and, while the value equals `previous`, draws again from redrawLo..hi
// (lo unless given), so a previous value kept by the caller rules out a repeat also across a
// restart of the level. A redraw range that holds only the previous value cannot avoid it: the
// value is taken, logged. A source that keeps giving the previous value (a test script that ran
// out) is given up on after kGiveUpAfter redraws, logged.
//
// DrawAvoidingTimes compares the value it makes (factor times the draw) with `previous`, the value
// that stood in the same place last time, whatever kind of question put it there.
//
// DrawEngineRange draws as the engine's integer range does, lo..hiExclusive-1, where equal bounds
// yield lo without a draw: the fallback some levels rely on where their range would be empty.
//
// DrawBounded tests at most kBoundedTests candidates; when the last of them fails too, it takes one
// more candidate untested and writes the information line "Endless Loop".
//
// DrawUntil takes candidates until one is kept, for the rules that always have values to keep (a
// row whose divisor differs from the last one's); a source that keeps giving rejected ones (a test
// script that ran out) is given up on after kGiveUpAfter redraws and its last candidate taken,
// logged.
#include <functional>
#include <optional>

#include "drills/common/drill_random.h"

namespace drills {

inline constexpr int kGiveUpAfter = 100000;
inline constexpr int kBoundedTests = 10001;

int DrawAvoiding(DrillRandom& random, int lo, int hi, int previous, std::optional<int> redrawLo = std::nullopt);

int DrawAvoidingTimes(DrillRandom& random, int factor, int lo, int hi, int previous);
//
int DrawEngineRange(DrillRandom& random, int lo, int hiExclusive);

int DrawBounded(const std::function<int()>& candidate, const std::function<bool(int)>& accepts);

int DrawUntil(const std::function<int()>& candidate, const std::function<bool(int)>& keeps);

}  // namespace drills
