/*
 * Keeps queued events apart from the polled state. BeginFrame must run before the frame's Apply
 * calls: a press and release in one frame then leave both flags set and held false.
 */
#include "engine/ui/input.h"

namespace engine {

std::vector<GuiEvent> Input::TakeQueue() {
  std::vector<GuiEvent> events;
  // The swap leaves the queue empty for later events.
  events.swap(m_queue);
  return events;
}

void Input::BeginFrame() { m_wentDown = m_wentUp = false; }

void Input::Apply(const GuiEvent& e) {
  switch (e.type) {
    case GuiEventType::PointerDown:
      m_wentDown = m_held = true;
      m_position = {e.x, e.y};
      break;
    case GuiEventType::PointerUp:
      m_wentUp = true;
      m_held = false;
      m_position = {e.x, e.y};
      break;
    case GuiEventType::PointerMove: m_position = {e.x, e.y}; break;
    case GuiEventType::KeyDown:
    case GuiEventType::KeyUp: break;
  }
}

}  // namespace engine
