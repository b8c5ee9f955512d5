#pragma once
// What images and texts share: a colour and whether the pointer can hit them.
//
// A raycast target graphic takes pointer presses inside its rect (hit_test.h); the press goes to
// the nearest object up from it that handles pointer events.
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class Graphic : public Component {
 public:
  Color GetColor() const { return m_color; }
  void SetColor(Color c) { SetDrawn(m_color, c); }
  void SetAlpha(float a) { SetDrawn(m_color.a, a); }
  bool RaycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool on) { m_raycastTarget = on; }

 protected:
  Color m_color{1, 1, 1, 1};
  bool m_raycastTarget = true;
};

}  // namespace engine
