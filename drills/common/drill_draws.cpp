/*
 * Draws question numbers under repeat and rejection rules. Each loop has an upper limit, so a
 * random source that never satisfies its rule cannot hang the level; the caller then gets a value
 * that may break the rule.
 */
#include "drills/common/drill_draws.h"

#include <string>

#include "engine/platform/log.h"

namespace drills {

int DrawAvoiding(DrillRandom& random, int lo, int hi, int previous, std::optional<int> redrawLo) {
  // Only the first draw uses lo. With 0..4, redrawLo 2 and previous 1, a 0 is kept, but a 1 is
  // replaced from 2..4.
  int value = random.Inclusive(lo, hi);
  const int from = redrawLo.value_or(lo);
  const bool canAvoid = from < hi || (from == hi && from != previous);
  if (value == previous && !canAvoid) {
    engine::LogError("A draw of " + std::to_string(from) + ".." + std::to_string(hi) + " cannot avoid " +
                     std::to_string(previous));
    return value;
  }
  for (int redraws = 0; value == previous; ++redraws) {
    if (redraws == kGiveUpAfter) {
      engine::LogError("A draw kept giving " + std::to_string(previous) + ": taken");
      break;
    }
    value = random.Inclusive(from, hi);
  }
  return value;
}

int DrawAvoidingTimes(DrillRandom& random, int factor, int lo, int hi, int previous) {
  // A previous value that no draw can make rules nothing out.
  const int previousDraw = factor != 0 && previous % factor == 0 ? previous / factor : lo - 1;
  // With factor 100 and range 5..9, a previous 700 rules out the draw 7, while 750 is no multiple
  // and becomes 4, just below the range.
  return factor * DrawAvoiding(random, lo, hi, previousDraw);
}

int DrawEngineRange(DrillRandom& random, int lo, int hiExclusive) {
  return hiExclusive == lo ? lo : random.Inclusive(lo, hiExclusive - 1);
}

int DrawBounded(const std::function<int()>& candidate, const std::function<bool(int)>& accepts) {
  for (int tested = 0; tested < kBoundedTests; ++tested) {
    const int value = candidate();
    if (accepts(value)) return value;
  }
  engine::LogInfo("Endless Loop");
  return candidate();
}

int DrawUntil(const std::function<int()>& candidate, const std::function<bool(int)>& keeps) {
  int value = candidate();
  // The first candidate is tested before any redraw is counted.
  for (int redraws = 0; !keeps(value); ++redraws) {
    if (redraws == kGiveUpAfter) {
      engine::LogError("A draw kept giving rejected values: " + std::to_string(value) + " taken");
      break;
    }
    value = candidate();
  }
  return value;
}

}  // namespace drills
