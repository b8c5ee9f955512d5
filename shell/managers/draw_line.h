/*
 * Keeps one stroke's points and hands them to a line renderer; OnCreate must find the renderer
 * before CurrentValue, which otherwise stores the points but draws nothing.
 */
#pragma once
// One finished free-drawing stroke (the template "Prefabs/drawline").
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/math.h"

namespace engine {
class LineRenderer;
}

class CDrawLine final : public engine::Component {
 public:
  void CurrentValue(std::vector<engine::Vec3> pList);

  void OnCreate() override;
  std::string_view TypeName() const override { return "CDrawLine"; }

 private:
  engine::Ref<engine::LineRenderer> m_LineRenderer;
  std::vector<engine::Vec3> m_vecPointsList;
};
