#include "engine/render/ray_burst.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/pixel_blend.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

float Reach(const PictureCanvas& c) { return std::max(c.Width(), c.Height()) * 0.5f; }
Vec2 Centre(const PictureCanvas& c) { return {c.Width() / 2.0f, c.Height() / 2.0f}; }
Color Clear(Color c) { return {c.r, c.g, c.b, 0}; }

void DrawGlow(const RayBurst& b, PictureCanvas& c, float reach) {
  const Vec2 centre = Centre(c);
  PicturePath glow;
  glow.Circle(centre, reach * b.glowReach);
  c.Fill(glow, Paint::Radial(centre, reach * b.glowReach, b.glowColour, Clear(b.glowColour)));
}

}  // namespace

void RayBurst::Draw(PictureCanvas& c) const {
  const Vec2 centre = Centre(c);
  const float reach = Reach(c);
  PicturePath outline;
  for (int i = 0; i < rays; ++i) {
    const float a = 360.0f * i / rays;
    outline.MoveTo(centre);
    outline.ArcTo(centre, reach, a - rayDegrees / 2, a + rayDegrees / 2);
  }
  c.Fill(outline, Paint::Radial(centre, reach, rayColour, Clear(rayColour)));
  DrawGlow(*this, c, reach);
}

RayRows::RayRows(const RayBurst& burst, Vec2 centre, Vec2 xAxis, Vec2 yAxis, float reach, int x0, int y0, int x1, int y1)
    : m_centre(centre), m_reach(reach), m_alpha(std::clamp(burst.rayColour.a, 0.0f, 1.0f)), m_clear(reach + 1) {
  if (x1 <= x0 || y1 <= y0) return;
  const int rays = std::clamp(burst.rays, 0, kMaxRays);
  // Picture angle (clockwise on the screen in the picture's own frame) to a screen direction.
  auto direction = [&](float radians) {
    const Vec2 d = xAxis * std::cos(radians) + yAxis * std::sin(radians);
    const float length = std::hypot(d.x, d.y);
    return length > 0 ? d * (1 / length) : Vec2{1, 0};
  };
  // The line through the centre whose distance grows along the unit normal `n`.
  auto across = [](Vec2 n) {
    if (std::fabs(n.x) < 1e-6f) return Side{n.x, n.y, 0, 0, true};
    return Side{n.x, n.y, 1 / n.x, -n.y / n.x, false};
  };
  // A side of a ray: the line along `along`, its distance growing towards `inside`.
  auto side = [&](Vec2 along, Vec2 inside) {
    Vec2 n{-along.y, along.x};
    if (n.x * inside.x + n.y * inside.y < 0) n = {-n.x, -n.y};
    return across(n);
  };
  const float half = burst.rayDegrees / 2 * kPi / 180;
  // Rays end where the fade does, or at the box's farthest corner when it is nearer: a ray's part
  // within that distance stays inside the triangle of the centre and its sides that far out.
  const float extent = std::min(std::hypot(std::max(std::fabs(x0 - centre.x), std::fabs(x1 - centre.x)),
                                           std::max(std::fabs(y0 - centre.y), std::fabs(y1 - centre.y))),
                                m_clear) / std::cos(half);
  for (int k = 0; k < rays; ++k) {
    const float a = 2 * kPi * k / rays;
    const Vec2 mid = direction(a), side1 = direction(a - half), side2 = direction(a + half);
    Ray& r = m_rays[k];
    r.sides[0] = side(side1, mid);
    r.sides[1] = side(side2, mid);
    r.sides[2] = across(mid);
    // The rows it crosses: between the centre and its far corners, a pixel more each way.
    float top = centre.y, bottom = centre.y, left = centre.x, right = centre.x;
    for (Vec2 d : {side1, side2, mid}) {
      top = std::min(top, centre.y + d.y * extent);
      bottom = std::max(bottom, centre.y + d.y * extent);
      left = std::min(left, centre.x + d.x * extent);
      right = std::max(right, centre.x + d.x * extent);
    }
    r.ys = static_cast<int>(std::floor(top)) - 1;
    r.ye = static_cast<int>(std::ceil(bottom)) + 2;
    // A box beside the centre (a strip left of a dialog's panel) meets only a few of the rays.
    if (r.ys < y1 && r.ye > y0 && std::floor(left) - 1 < x1 && std::ceil(right) + 2 > x0) m_active[m_count++] = k;
  }
}

int RayRows::Row(int y, int x0, int x1, uint8_t* row, uint8_t* shade, Span* spans) const {
  // Pixel x of a row is covered where each distance d(x) = n.x * x + c (c from the row) is above
  // -0.5 (-1 ahead: behind the centre the sides' smoothing would meet again), and wholly where
  // every one is at least 0.5 (0 ahead).
  constexpr float kAnyAt[3] = {-0.5f, -0.5f, -1}, kWholeAt[3] = {0.5f, 0.5f, 0};
  const float offset = m_centre.x - 0.5f;
  const float py = y + 0.5f - m_centre.y;
  // The row's pixels whose centres lie within the fade.
  if (x1 <= x0 || !(std::fabs(py) < m_clear)) return 0;
  const float chord = std::sqrt(m_clear * m_clear - py * py);
  const float rowLo = std::max(static_cast<float>(x0), std::floor(m_centre.x - chord - 0.5f));
  const float rowHi = std::min(static_cast<float>(x1), std::ceil(m_centre.x + chord + 0.5f));
  if (!(rowLo < rowHi)) return 0;
  int count = 0;
  for (int a = 0; a < m_count; ++a) {
    const Ray& r = m_rays[m_active[a]];
    if (y < r.ys || y >= r.ye) continue;
    float c[3];
    float anyLo = rowLo, anyHi = rowHi, wholeLo = anyLo, wholeHi = anyHi;
    bool none = false, notWhole = false;
    for (int i = 0; i < 3; ++i) {
      const Side& s = r.sides[i];
      c[i] = s.nx * -offset + s.ny * py;
      if (s.level) {
        none = none || !(c[i] > kAnyAt[i]);
        notWhole = notWhole || !(c[i] >= kWholeAt[i]);
        continue;
      }
      const float base = s.slope * py + offset;
      const float xa = kAnyAt[i] * s.along + base, xw = kWholeAt[i] * s.along + base;
      if (s.nx > 0) {
        anyLo = std::max(anyLo, xa);
        wholeLo = std::max(wholeLo, xw);
      } else {
        anyHi = std::min(anyHi, xa);
        wholeHi = std::min(wholeHi, xw);
      }
    }
    if (none || !(anyLo < anyHi)) continue;
    const int xs = std::max(static_cast<int>(rowLo), static_cast<int>(std::floor(anyLo)));
    const int xe = std::min(static_cast<int>(rowHi), static_cast<int>(std::ceil(anyHi)) + 1);
    if (xs >= xe) continue;
    FadeRow(shade + xs, xe - xs, xs + 0.5f - m_centre.x, py, m_reach, m_alpha);
    // Whole pixels: from the lowest to the highest x that keeps every bound.
    int is = xe, ie = xe;
    if (!notWhole && wholeLo <= wholeHi) {
      is = std::clamp(static_cast<int>(std::ceil(wholeLo)), xs, xe);
      ie = std::clamp(static_cast<int>(std::floor(wholeHi)) + 1, is, xe);
    }
    auto edges = [&](int from, int to) {
      for (int x = from; x < to; ++x) {
        const float fx = static_cast<float>(x);
        const float cover = std::min(std::max(0.5f + r.sides[0].nx * fx + c[0], 0.0f), 1.0f) *
                            std::min(std::max(0.5f + r.sides[1].nx * fx + c[1], 0.0f), 1.0f) *
                            std::min(std::max(1.0f + r.sides[2].nx * fx + c[2], 0.0f), 1.0f);
        const int v = row[x] + static_cast<int>(cover * shade[x] + 0.5f);
        row[x] = static_cast<uint8_t>(std::min(v, 255));
      }
    };
    edges(xs, is);
    std::memcpy(row + is, shade + is, static_cast<size_t>(ie - is));
    edges(ie, xe);
    // In order and apart: rays meet only near the centre, where their spans overlap.
    int at = count++;
    while (at > 0 && spans[at - 1].x0 > xs) {
      spans[at] = spans[at - 1];
      --at;
    }
    spans[at] = {xs, xe};
  }
  int merged = 0;
  for (int i = 0; i < count; ++i) {
    if (merged > 0 && spans[i].x0 <= spans[merged - 1].x1) spans[merged - 1].x1 = std::max(spans[merged - 1].x1, spans[i].x1);
    else spans[merged++] = spans[i];
  }
  return merged;
}

}  // namespace engine
