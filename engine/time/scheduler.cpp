/*
 * Holds the scheduled items in creation order and advances them in one pass per call to Advance.
 * Killing only marks an item, and the sweep at the end of a pass removes it, so the queries skip
 * finished items still in the list.
 */
#include "engine/time/scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::Add(std::shared_ptr<detail::TimerItem> item, uint64_t frame) {
  item->createdFrame = frame;
  m_items.push_back(std::move(item));
}

void Scheduler::Detach(const detail::TimerItem* item) {
  for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
    if (it->get() == item) {
      // Erasing here would shift the slots under the index loop in Advance, so the slot is emptied
      // instead.
      if (m_advancing) {
        it->reset();  // swept after the pass
      } else {
        m_items.erase(std::next(it).base());
      }
      return;
    }
  }
}

void Scheduler::Advance(double dt, uint64_t frame) {
  m_advancing = true;
  // Index loop: callbacks may append items (they wait for the next frame).
  for (size_t i = 0; i < m_items.size(); ++i) {
    // The copy keeps the item alive while its callbacks grow m_items or empty this slot.
    std::shared_ptr<detail::TimerItem> item = m_items[i];
    if (!item || item->Finished() || item->createdFrame >= frame) continue;
    if (!item->LinksAlive()) {
      item->Kill();
      continue;
    }
    item->Advance(dt);
  }
  m_advancing = false;
  std::erase_if(m_items, [](const auto& item) { return !item || item->Finished(); });
}

void Scheduler::KillTarget(HandleId target) {
  // Items such as delayed calls have no target, so a null id must not be matched against them.
  if (!target) return;
  for (auto& item : m_items)
    if (item && item->target == target) item->Kill();
}

bool Scheduler::IsTweening(HandleId target) const {
  if (!target) return false;
  for (const auto& item : m_items)
    if (item && !item->Finished() && item->target == target && item->LinksAlive()) return true;
  return false;
}

void Scheduler::CancelInvokes(HandleId owner) {
  for (auto& item : m_items)
    if (item && item->invokeOwner == owner) item->Kill();
}

bool Scheduler::HasInvokes(HandleId owner) const {
  for (const auto& item : m_items)
    if (item && !item->Finished() && item->invokeOwner == owner) return true;
  return false;
}

int Scheduler::Count() const {
  return static_cast<int>(std::count_if(m_items.begin(), m_items.end(), [](const auto& item) {
    return item && !item->Finished() && item->LinksAlive();
  }));
}

}  // namespace engine
