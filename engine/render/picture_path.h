#pragma once
// An outline made of straight pieces, in picture pixels (origin top left, y down), to fill, stroke
// or clip to on a PictureCanvas.
//
//   engine::PicturePath p;
//   p.Circle({50, 50}, 40);
//   p.Circle({50, 50}, 28);                    // with FillRule::EvenOdd, a ring
//   canvas.Fill(p, engine::Color::Bytes(230, 40, 40), engine::FillRule::EvenOdd);
//
//   engine::PicturePath tick;                  // an open line, for PictureCanvas::Stroke
//   tick.MoveTo({10, 10});
//   tick.LineTo({10, 20});
//
// Every shape helper adds a closed subpath of its own; MoveTo starts an open one, which Close()
// closes (a fill closes every subpath; a stroke joins the ends only of closed ones). Curves are
// flattened into short pieces, fine enough for any picture size. Helpers add their subpaths
// turning the same way (clockwise on the screen), so overlapping shapes unite under the non-zero
// rule.
#include <vector>

#include "engine/scene/math.h"

namespace engine {

class PicturePath {
 public:
  using Subpath = std::vector<Vec2>;

  // Free-form subpaths: MoveTo starts one, LineTo and ArcTo extend it, Close closes it.
  void MoveTo(Vec2 p);
  void LineTo(Vec2 p);
  // Points of a circular arc about `centre` from angle a0 to a1 (degrees, 0 to the right, growing
  // clockwise on the screen), after the current point.
  void ArcTo(Vec2 centre, float radius, float a0, float a1);
  void Close();

  void Polygon(const std::vector<Vec2>& points);
  void Circle(Vec2 centre, float radius) { Ellipse(centre, radius, radius); }
  void Ellipse(Vec2 centre, float rx, float ry);
  void RoundedRect(float x, float y, float w, float h, float radius);
  // A pie slice from angle a0 to a1 (as ArcTo), or a ring's slice when `inner` > 0.
  void Sector(Vec2 centre, float radius, float a0, float a1, float inner = 0);
  // A thick polyline with round joins and round ends, as a union of pieces (to fill).
  void Stroke(const std::vector<Vec2>& points, float width, bool closed = false);

  const std::vector<Subpath>& Subpaths() const { return m_subpaths; }
  bool Closed(size_t subpath) const { return subpath < m_closed.size() && m_closed[subpath]; }

 private:
  void AddOriented(Subpath points);
  std::vector<Subpath> m_subpaths;
  std::vector<bool> m_closed;  // per subpath
};

}  // namespace engine
