/*
 * Keeps queued events apart from the polled state. BeginFrame must come before the frame's Apply
 * calls, or it would wipe the presses they record.
 */
#include "engine/ui/input.h"

#include <algorithm>

namespace engine {

bool Input::KeyWentDown(int code) const {
  return std::find(m_keysDown.begin(), m_keysDown.end(), code) != m_keysDown.end();
}

std::vector<GuiEvent> Input::TakeQueue() {
  std::vector<GuiEvent> events;
  // Events queued while this batch is handled wait for the next take.
  events.swap(m_queue);
  return events;
}

void Input::BeginFrame() {
  // The held flag stays, as a press can span frames.
  m_wentDown = m_wentUp = false;
  m_keysDown.clear();
}

void Input::Apply(const GuiEvent& e) {
  switch (e.type) {
    case GuiEventType::PointerDown:
      // A press and release in one frame leave both edge flags set and held false.
      m_wentDown = m_held = true;
      m_position = {e.x, e.y};
      break;
    case GuiEventType::PointerUp:
      m_wentUp = true;
      m_held = false;
      m_position = {e.x, e.y};
      break;
    case GuiEventType::PointerMove:
      m_position = {e.x, e.y};
      break;
    case GuiEventType::KeyDown:
      m_keysDown.push_back(e.keyCode);
      break;
    case GuiEventType::KeyUp:
      break;
  }
}

}  // namespace engine
