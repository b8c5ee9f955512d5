/*
 * Turns discs and thick polylines into loose triangles appended to the caller's vector, which is
 * not cleared first. A polyline is cleaned of repeated points, measured, then covered by a quad
 * per segment, with joins and caps added on top. The pieces overlap and their winding varies.
 */
#include "engine/render/line_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

void AppendDisc(Vec2 c, float radius, std::vector<Vec2>& out) {
  if (radius <= 0) return;
  // The number of slices grows with the radius: 10 gives 15, while 40 would give 60 and is held at
  // 48.
  const int n = std::clamp(static_cast<int>(radius * 1.5f), 8, 48);
  Vec2 prev{c.x + radius, c.y};
  for (int i = 1; i <= n; ++i) {
    const float a = 2 * kPi * i / n;
    const Vec2 p{c.x + radius * std::cos(a), c.y + radius * std::sin(a)};
    out.insert(out.end(), {c, prev, p});
    prev = p;
  }
}

void AppendPolyline(const std::vector<Vec2>& input, float startWidth, float endWidth, bool roundJoins, bool roundCaps,
                    std::vector<Vec2>& out) {
  std::vector<Vec2> pts;
  // Dropping points closer than a thousandth to the last kept one also keeps the division by
  // segment length below from meeting zero.
  for (Vec2 p : input)
    if (pts.empty() || Length(p - pts.back()) > 1e-3f) pts.push_back(p);
  if (pts.empty()) return;
  std::vector<float> along(pts.size(), 0);
  for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Length(pts[i] - pts[i - 1]);
  const float total = along.back();
  // Half the width at a point, by distance travelled and not by index: from 4 to 8, a point
  // halfway along gets 3.
  auto halfAt = [&](size_t i) { return Lerp(startWidth, endWidth, total > 0 ? along[i] / total : 0) / 2; };

  if (pts.size() == 1) {
    if (roundCaps) AppendDisc(pts[0], halfAt(0), out);
    return;
  }
  std::vector<Vec2> sides(pts.size() - 1);
  // Each quad uses its own segment's normal, so a bend leaves an open wedge on its outer side for
  // the join to fill.
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const Vec2 d = pts[i + 1] - pts[i];
    const float len = Length(d);
    sides[i] = {-d.y / len, d.x / len};
    const Vec2 a0 = pts[i] + sides[i] * halfAt(i), a1 = pts[i] - sides[i] * halfAt(i);
    const Vec2 b0 = pts[i + 1] + sides[i] * halfAt(i + 1), b1 = pts[i + 1] - sides[i] * halfAt(i + 1);
    out.insert(out.end(), {a0, b0, b1, a0, b1, a1});
  }
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    const float h = halfAt(i);
    if (roundJoins) {
      AppendDisc(pts[i], h, out);
    } else {
      // Bevel: fill the wedge between the two segments' ends on both sides.
      out.insert(out.end(), {pts[i], pts[i] + sides[i - 1] * h, pts[i] + sides[i] * h});
      out.insert(out.end(), {pts[i], pts[i] - sides[i - 1] * h, pts[i] - sides[i] * h});
    }
  }
  if (roundCaps) {
    AppendDisc(pts.front(), halfAt(0), out);
    AppendDisc(pts.back(), halfAt(pts.size() - 1), out);
  }
}

}  // namespace engine
