/*
 * Turns an inclusive range into the engine's half-open one after checking it: an empty range such
 * as 10..9 is logged and yields 9 without a draw.
 */
#include "drills/common/drill_random.h"

#include <string>

#include "engine/platform/log.h"

namespace drills {

bool CheckDrawRange(int lo, int hi) {
  if (lo <= hi) return true;
  engine::LogError("Empty draw range " + std::to_string(lo) + ".." + std::to_string(hi) + ": drawing " +
                   std::to_string(hi));
  return false;
}

int EngineDrillRandom::Inclusive(int lo, int hi) {
  if (!CheckDrawRange(lo, hi)) return hi;
  return m_source->Range(lo, hi + 1);
}

}  // namespace drills
