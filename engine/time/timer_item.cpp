/*
 * Carries one item through delay, start, loops and completion. Advance spends a step's time in
 * that order and hands each stretch to the virtual hooks: Passed for time covered, LoopRestarted
 * between loops, ApplyAt for the position reached. Completion is recorded before its callback
 * runs, so the callback already sees the item as finished.
 */
#include "engine/time/timer_item.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

// Zero loops count as one: delay 0.5, duration 1 and 3 loops give 3.5.
double TimerItem::TotalLength() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(delay) + static_cast<double>(duration) * std::max(loops, 1);
}

bool TimerItem::LinksAlive() const {
  for (HandleId id : links)
    if (!Tracked::Resolve(id)) return false;
  return true;
}

double TimerItem::Advance(double dt) {
  if (Finished()) return -1;
  if (m_delayElapsed < delay) {
    m_delayElapsed += dt;
    if (m_delayElapsed < delay - kTimeEpsilon) return -1;
    // With a delay of 0.5, going from 0.45 by 0.1 leaves 0.05 to run.
    dt = std::max(0.0, m_delayElapsed - delay);
    m_delayElapsed = delay;
  }
  if (!m_started) {
    m_started = true;
    Startup();
  }
  const double previous = m_position;
  m_position += dt;

  const double d = duration;
  const int loopCount = loops < 0 ? -1 : std::max(loops, 1);
  const double total = loopCount < 0 ? std::numeric_limits<double>::infinity() : d * loopCount;
  const bool done = d <= 0 || m_position >= total - kTimeEpsilon;

  if (d <= 0) {
    Passed(0, 0, 0);
    ApplyAt(0, 0);
  } else {
    const double end = done ? total : m_position;
    // The epsilon puts a position just short of a boundary into the next loop, as the previous
    // step already closed the old one.
    int loop = static_cast<int>(std::floor(previous / d + kTimeEpsilon));
    if (loopCount > 0) loop = std::min(loop, loopCount - 1);
    double from = std::max(0.0, previous - loop * d);
    // With d = 1, a step from 0.9 to 2.2 passes 0.9 to 1, 0 to 1, then 0 to 0.2.
    for (;;) {
      const bool lastLoop = loopCount > 0 && loop == loopCount - 1;
      if (end >= (loop + 1) * d - kTimeEpsilon) {
        Passed(from, d, loop);
        if (lastLoop) {
          ApplyAt(d, loop);
          break;
        }
        ++loop;
        from = 0;
        LoopRestarted(loop);
        continue;
      }
      const double local = std::max(0.0, end - loop * d);
      Passed(from, local, loop);
      ApplyAt(local, loop);
      break;
    }
  }
  if (onUpdate) onUpdate();
  if (!done) return -1;
  m_completed = true;
  const double left = std::max(0.0, m_position - (d <= 0 ? 0.0 : total));
  if (onComplete) {
    // The callback may kill or replace this item's callbacks; keep it alive while it runs.
    auto callback = onComplete;
    callback();
  }
  return left;
}

}  // namespace engine::detail
