/*
 * Turns a fill setting and an amount into the outline of the part shown. FillFan settles the full
 * and empty cases first, then returns a rectangle for straight fills or picks a centre, start
 * angle and signed sweep for radial ones. Sector walks that sweep, using Exit to find where its
 * two end rays meet the square's border. Nothing is kept between calls.
 */
#include "engine/render/fill_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Where the ray from `c` at `degrees` leaves the unit square.
Vec2 Exit(Vec2 c, float degrees) {
  const float dx = std::cos(degrees * kPi / 180), dy = std::sin(degrees * kPi / 180);
  float t = 1e30f;
  // The threshold drops a direction that is zero but for rounding: from corner (0, 0) at 90
  // degrees, dx is about -4e-8, and -c.x / dx would give t = 0, collapsing the exit onto the
  // corner.
  if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, -c.x / dx);
  if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, -c.y / dy);
  return {std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f)};
}

float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360 : a;
}

std::vector<Vec2> Sector(Vec2 c, float start, float sweep) {
  std::vector<Vec2> fan{c, Exit(c, start)};
  const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::vector<std::pair<float, Vec2>> passed;
  for (Vec2 k : corners) {
    if (std::fabs(k.x - c.x) < 1e-6f && std::fabs(k.y - c.y) < 1e-6f) continue;
    const float angle = std::atan2(k.y - c.y, k.x - c.x) * 180 / kPi;
    const float along = sweep >= 0 ? Wrap360(angle - start) : Wrap360(start - angle);
    // Corners at either end of the sweep are left out, since Exit already yields those points.
    // From the centre, start 90 and sweep 90 pass only (0, 1), 45 degrees along, giving (0.5,
    // 0.5), (0.5, 1), (0, 1), (0, 0.5).
    if (along > 1e-3f && along < std::fabs(sweep) - 1e-3f) passed.push_back({along, k});
  }
  std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& p : passed) fan.push_back(p.second);
  fan.push_back(Exit(c, start + sweep));
  return fan;
}

// The centre and the counter-clockwise sweep [low, low + span] of a corner or edge fill.
struct Pivot {
  Vec2 centre;
  float low;
};

}  // namespace

std::vector<Vec2> FillFan(FillMethod method, int origin, bool clockwise, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  // Tested before the empty case, so no fill method shows the whole square even at amount 0.
  if (method == FillMethod::None || amount >= 1) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  if (amount <= 0) return {};
  switch (method) {
    case FillMethod::Horizontal:
      if (origin == FillOrigin::Right) return {{1 - amount, 0}, {1, 0}, {1, 1}, {1 - amount, 1}};
      return {{0, 0}, {amount, 0}, {amount, 1}, {0, 1}};
    case FillMethod::Vertical:
      if (origin == FillOrigin::Top) return {{0, 1 - amount}, {1, 1 - amount}, {1, 1}, {0, 1}};
      return {{0, 0}, {1, 0}, {1, amount}, {0, amount}};
    case FillMethod::Radial360: {
      static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
      const float sweep = 360 * amount;
      return Sector({0.5f, 0.5f}, kStart[origin & 3], clockwise ? -sweep : sweep);
    }
    case FillMethod::Radial90: {
      static constexpr Pivot kCorners[4] = {{{0, 0}, 0}, {{0, 1}, -90}, {{1, 1}, 180}, {{1, 0}, 90}};
      const Pivot p = kCorners[origin & 3];
      const float sweep = 90 * amount;
      return clockwise ? Sector(p.centre, p.low + 90, -sweep) : Sector(p.centre, p.low, sweep);
    }
    case FillMethod::Radial180: {
      // Ordered bottom, left, top, right, unlike kStart: origin 1 is the left edge here but the
      // right one in Radial360.
      static constexpr Pivot kEdges[4] = {{{0.5f, 0}, 0}, {{0, 0.5f}, -90}, {{0.5f, 1}, 180}, {{1, 0.5f}, 90}};
      const Pivot p = kEdges[origin & 3];
      const float sweep = 180 * amount;
      return clockwise ? Sector(p.centre, p.low + 180, -sweep) : Sector(p.centre, p.low, sweep);
    }
    case FillMethod::None: break;
  }
  return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
}

}  // namespace engine
