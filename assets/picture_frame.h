#pragma once
// Helpers the picture drawings share: a unit square centred in the canvas, and turning shapes.
//
//   assets::PictureFrame f(canvas);            // (0, 0) top left .. (1, 1) bottom right of the square
//   path.Circle(f.At(0.5f, 0.5f), f.Size(0.4f));
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/picture_canvas.h"

namespace assets {

class PictureFrame {
 public:
  explicit PictureFrame(const engine::PictureCanvas& c)
      : m_side(static_cast<float>(std::min(c.Width(), c.Height()))),
        m_x((c.Width() - m_side) / 2),
        m_y((c.Height() - m_side) / 2) {}
  engine::Vec2 At(float u, float v) const { return {m_x + u * m_side, m_y + v * m_side}; }
  float Size(float fraction) const { return fraction * m_side; }

 private:
  float m_side, m_x, m_y;
};

// Points turned by `degrees` (clockwise on the screen) about `centre`.
inline std::vector<engine::Vec2> Turned(std::vector<engine::Vec2> points, engine::Vec2 centre, float degrees) {
  const float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
  for (engine::Vec2& p : points) {
    const float dx = p.x - centre.x, dy = p.y - centre.y;
    p = {centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
  }
  return points;
}

// A star's outline: `tips` points at `outer`, the notches between them at `inner`, the first tip
// straight up.
inline std::vector<engine::Vec2> StarPoints(engine::Vec2 centre, float outer, float inner, int tips) {
  std::vector<engine::Vec2> points;
  for (int i = 0; i < tips * 2; ++i) {
    const float a = (-90 + 180.0f * i / tips) * 3.14159265f / 180;
    const float r = i % 2 == 0 ? outer : inner;
    points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  return points;
}

}  // namespace assets
