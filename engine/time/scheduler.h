#pragma once
// Runs every tween, sequence and delayed call, once per frame, in the order they were created, so
// that callbacks due in the same frame run in the order they were scheduled.
//
// Items are killed by target (the object a tween changes), by delayed-call owner, or by the death
// of one of their links; a killed item completes nothing. Killing or adding items from a callback
// is safe: the list is swept after the pass, and new items wait for the next frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/time/timer_item.h"

namespace engine {

class Scheduler {
 public:
  void Add(std::shared_ptr<detail::TimerItem> item, uint64_t frame);
  // Takes an item out of the pass (it was appended into a sequence).
  void Detach(const detail::TimerItem* item);
  void Advance(double dt, uint64_t frame);

  void KillTarget(HandleId target);
  bool IsTweening(HandleId target) const;
  void CancelInvokes(HandleId owner);
  bool HasInvokes(HandleId owner) const;
  // Scheduled items, dead ones excluded (tests and benchmarks).
  int Count() const;

 private:
  std::vector<std::shared_ptr<detail::TimerItem>> m_items;
  bool m_advancing = false;
};

}  // namespace engine
