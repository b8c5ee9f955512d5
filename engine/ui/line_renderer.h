#pragma once
// A polyline in world space with a width and rounded joins and caps (free-drawing strokes,
// graph lines).
//
//   auto& line = o.AddComponent<engine::LineRenderer>();
//   line.SetWidths(5, 5);
//   line.SetCornerVertices(10); line.SetCapVertices(10);
//   line.SetPositionCount(2); line.SetPosition(1, {10, 20, 3});
//
// Positions are world coordinates (canvas units); z is ignored when drawing. The line is drawn
// in its canvas (or the main canvas "Canvas" when it has none), over what its canvas drew before it;
// a line set to draw beneath its siblings is drawn before its parent's other children, so the
// points of a graph stand on their line whatever their order. Switching the component off hides
// the line.
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class LineRenderer final : public Component {
 public:
  int PositionCount() const { return static_cast<int>(m_positions.size()); }
  // Grows with copies of the last point (or zeros), or drops points from the end.
  void SetPositionCount(int count);
  Vec3 Position(int index) const;
  // Out-of-range indices are ignored.
  void SetPosition(int index, Vec3 p);
  void SetPositions(std::vector<Vec3> positions) { SetDrawn(m_positions, std::move(positions)); }
  const std::vector<Vec3>& Positions() const { return m_positions; }

  float StartWidth() const { return m_startWidth; }
  float EndWidth() const { return m_endWidth; }
  void SetWidths(float start, float end) {
    SetDrawn(m_startWidth, start);
    SetDrawn(m_endWidth, end);
  }
  int CornerVertices() const { return m_cornerVertices; }
  void SetCornerVertices(int n) { SetDrawn(m_cornerVertices, n); }
  int CapVertices() const { return m_capVertices; }
  void SetCapVertices(int n) { SetDrawn(m_capVertices, n); }
  Color GetColor() const { return m_color; }
  void SetColor(Color c) { SetDrawn(m_color, c); }
  bool DrawsBeneathSiblings() const { return m_beneathSiblings; }
  void SetDrawsBeneathSiblings(bool on) { SetDrawn(m_beneathSiblings, on); }

  bool Draws() const override { return true; }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<LineRenderer>(*this); }
  std::string_view TypeName() const override { return "LineRenderer"; }
  ComponentRole Role() const override { return ComponentRole::Line; }

 private:
  std::vector<Vec3> m_positions;
  float m_startWidth = 1, m_endWidth = 1;
  int m_cornerVertices = 0, m_capVertices = 0;
  Color m_color{0, 0, 0, 1};
  bool m_beneathSiblings = false;
};

}  // namespace engine
