/*
 * Builds outlines as lists of points, with a closed flag kept in step for each subpath. MoveTo,
 * LineTo, ArcTo and Close edit the last subpath in the order given, while the shape helpers
 * compute a whole outline and pass it to AddOriented, which gives them all one turning direction.
 * Curves become short chords whose number SegmentsFor picks from radius and angle.
 */
#include "engine/render/picture_path.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Enough pieces that the flattening stays well under a pixel.
int SegmentsFor(float radius, float degrees) {
  // Radius 40 gives 63 pieces for a full turn, so a quarter takes 15.75, rounded up to 16. Radii
  // below 1 count as 1, and the full count stays within 16 to 256.
  const int full = std::clamp(static_cast<int>(std::sqrt(std::max(radius, 1.0f)) * 10), 16, 256);
  return std::max(2, static_cast<int>(std::ceil(full * std::fabs(degrees) / 360.0f)));
}

float SignedArea(const PicturePath::Subpath& s) {
  float a = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // The modulo pairs the last point with the first, so the closing edge counts without a
    // repeated point.
    const Vec2 p = s[i], q = s[(i + 1) % s.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2;
}

}  // namespace

void PicturePath::MoveTo(Vec2 p) {
  m_subpaths.push_back({p});
  m_closed.push_back(false);
}

void PicturePath::LineTo(Vec2 p) {
  // Without a subpath the point starts an open one. Otherwise it extends the last one, even a
  // closed shape, so a separate line needs MoveTo first.
  if (m_subpaths.empty()) {
    m_subpaths.emplace_back();
    m_closed.push_back(false);
  }
  m_subpaths.back().push_back(p);
}

void PicturePath::Close() {
  if (!m_closed.empty()) m_closed.back() = true;
}

void PicturePath::ArcTo(Vec2 centre, float radius, float a0, float a1) {
  const int n = SegmentsFor(radius, a1 - a0);
  // Both end points are included. When a1 is below a0 the step is negative and the arc runs
  // backwards, which Sector uses for its inner edge.
  for (int i = 0; i <= n; ++i) {
    const float a = (a0 + (a1 - a0) * i / n) * kPi / 180;
    LineTo({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
}

void PicturePath::AddOriented(Subpath points) {
  if (points.size() < 3) return;
  // Clockwise on a y-down screen is a positive area in these coordinates.
  if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
  m_subpaths.push_back(std::move(points));
  m_closed.push_back(true);
}

void PicturePath::Polygon(const std::vector<Vec2>& points) { AddOriented(points); }

void PicturePath::Ellipse(Vec2 c, float rx, float ry) {
  const int n = SegmentsFor(std::max(rx, ry), 360);
  Subpath s;
  for (int i = 0; i < n; ++i) {
    const float a = 2 * kPi * i / n;
    s.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  AddOriented(std::move(s));
}

void PicturePath::RoundedRect(float x, float y, float w, float h, float r) {
  // At most half the shorter side: a 100 x 40 box with radius 50 gets 20, which makes its short
  // ends half circles.
  r = std::clamp(r, 0.0f, std::min(w, h) / 2);
  if (r <= 0) {
    AddOriented({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
    return;
  }
  // On a fresh path the four arcs fall into one subpath, and the jumps between them form the
  // straight sides.
  PicturePath corners;
  corners.ArcTo({x + w - r, y + r}, r, -90, 0);
  corners.ArcTo({x + w - r, y + h - r}, r, 0, 90);
  corners.ArcTo({x + r, y + h - r}, r, 90, 180);
  corners.ArcTo({x + r, y + r}, r, 180, 270);
  AddOriented(corners.m_subpaths.front());
}

void PicturePath::Sector(Vec2 centre, float radius, float a0, float a1, float inner) {
  PicturePath slice;
  slice.ArcTo(centre, radius, a0, a1);
  if (inner > 0)
    slice.ArcTo(centre, inner, a1, a0);
  else
    slice.LineTo(centre);
  AddOriented(slice.m_subpaths.front());
}

void PicturePath::Stroke(const std::vector<Vec2>& points, float width, bool closed) {
  const float half = width / 2;
  const size_t n = points.size();
  if (n == 0) return;
  // The discs supply the round joins and ends, and a lone point becomes a dot.
  for (size_t i = 0; i < n; ++i) Circle(points[i], half);
  const size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % n];
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Repeated points have no direction, and dividing by their zero length would spoil the
    // corners; their discs already cover the spot.
    if (len <= 0) continue;
    // A perpendicular of half the width: from (0, 0) to (10, 0) at width 4 it is (0, 2), so the
    // rectangle spans y from -2 to 2.
    const Vec2 side{-dy / len * half, dx / len * half};
    AddOriented({a + side, b + side, b - side, a - side});
  }
}

}  // namespace engine
