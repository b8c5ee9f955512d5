#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) {
  // A copy: a listener may remove or add listeners.
  const auto listeners = m_click;
  for (const auto& cb : listeners) cb();
}

}  // namespace engine
