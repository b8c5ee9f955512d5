#pragma once
// Pointer-down and pointer-up callbacks on an object.
//
//   o.AddComponent<engine::EventTrigger>().AddPointerDown([this](const engine::PointerEvent&) { Press(); });
//
// Callbacks run in the order they were added. The component that adds a callback capturing itself
// dies with the scene as the trigger does, so no guard is needed within one object tree.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class EventTrigger final : public Component {
 public:
  using Callback = std::function<void(const PointerEvent&)>;
  void AddPointerDown(Callback cb) { m_down.push_back(std::move(cb)); }
  void AddPointerUp(Callback cb) { m_up.push_back(std::move(cb)); }
  void Clear() {
    m_down.clear();
    m_up.clear();
  }

  bool HandlesPointer() const override { return !m_down.empty() || !m_up.empty(); }
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  std::string_view TypeName() const override { return "EventTrigger"; }

 private:
  std::vector<Callback> m_down, m_up;
};

}  // namespace engine
