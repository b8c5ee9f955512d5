#pragma once
// A button: click listeners, called when a press and its release are both over the button.
//
//   o.AddComponent<engine::Button>().AddListener([this] { Close(); });
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// A button: click listeners (a press and a release over the same object).
class Button final : public Component {
 public:
  using Callback = std::function<void()>;
  void AddListener(Callback cb) { m_click.push_back(std::move(cb)); }
  void RemoveAllListeners() { m_click.clear(); }

  bool HandlesPointer() const override { return true; }
  void OnPointerClick(const PointerEvent& e) override;
  std::string_view TypeName() const override { return "Button"; }

 private:
  std::vector<Callback> m_click;
};

}  // namespace engine
