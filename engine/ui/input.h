#pragma once
// Input of one frame: the events queued since the last frame, and the pointer's state.
//
// The window app and the harness queue events; the engine dispatches them at the start of the next
// frame, in order (engine.h). While a frame runs, components may also poll: whether the primary
// pointer went down or up this frame, whether it is held, and where it is (screen pixels, origin
// top left). Keys are not polled: the back key is read from the event that carries it (OnGui).
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class Input {
 public:
  void QueuePointerDown(float x, float y) { m_queue.push_back({GuiEventType::PointerDown, 0, x, y}); }
  void QueuePointerUp(float x, float y) { m_queue.push_back({GuiEventType::PointerUp, 0, x, y}); }
  void QueuePointerMove(float x, float y) { m_queue.push_back({GuiEventType::PointerMove, 0, x, y}); }
  void QueueKeyDown(int code) { m_queue.push_back({GuiEventType::KeyDown, code, m_position.x, m_position.y}); }
  void QueueKeyUp(int code) { m_queue.push_back({GuiEventType::KeyUp, code, m_position.x, m_position.y}); }

  bool PointerWentDown() const { return m_wentDown; }
  bool PointerWentUp() const { return m_wentUp; }
  bool PointerHeld() const { return m_held; }
  Vec2 PointerPosition() const { return m_position; }

  // The engine's side: take this frame's events and keep the polled state up to date.
  std::vector<GuiEvent> TakeQueue();
  void BeginFrame();
  void Apply(const GuiEvent& e);

 private:
  std::vector<GuiEvent> m_queue;
  bool m_wentDown = false, m_wentUp = false, m_held = false;
  Vec2 m_position;
};

}  // namespace engine
