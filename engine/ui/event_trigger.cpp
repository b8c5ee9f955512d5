#include "engine/ui/event_trigger.h"

namespace engine {

// Each runs a copy of its list: a callback may add or clear callbacks.
void EventTrigger::OnPointerDown(const PointerEvent& e) {
  const auto callbacks = m_down;
  for (const auto& cb : callbacks) cb(e);
}

void EventTrigger::OnPointerUp(const PointerEvent& e) {
  const auto callbacks = m_up;
  for (const auto& cb : callbacks) cb(e);
}

}  // namespace engine
