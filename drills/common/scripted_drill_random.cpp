/*
 * Replays a fixed list of draws and records every range asked for, including those of draws that
 * fail.
 */
#include "drills/common/scripted_drill_random.h"

#include <string>

#include "engine/platform/log.h"

namespace drills {

int ScriptedDrillRandom::Inclusive(int lo, int hi) {
  m_ranges.emplace_back(lo, hi);
  // An empty range uses up no scripted value, whereas a value outside its range is used up.
  if (!CheckDrawRange(lo, hi)) return hi;
  if (m_next >= m_values.size()) {
    engine::LogError("Scripted draws ran out at draw " + std::to_string(m_ranges.size()));
    return lo;
  }
  const int value = m_values[m_next++];
  if (value < lo || value > hi) {
    engine::LogError("Scripted draw " + std::to_string(value) + " lies outside " + std::to_string(lo) + ".." +
                     std::to_string(hi));
    return lo;
  }
  return value;
}

}  // namespace drills
