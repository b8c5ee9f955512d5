#pragma once
// Reading the geometry drills' figures as a child would, from the scene's own transforms: the
// direction of an arm or a label seen from a vertex, and the turn a sector's radial fill covers.
//
//   const tests::Turn t = tests::SectorTurn(*sector);    // {from, sweep}, counter-clockwise, degrees
//   float d = tests::DirectionOf(*vertex, arm->TransformPoint({170, 0, 0}));
#include <cmath>

#include "engine/render/fill_geometry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace tests {

inline float Degrees(float x, float y) {
  float d = std::atan2(y, x) * 180 / 3.14159265f;
  return d < 0 ? d + 360 : d;
}

// The direction (0..360) of a world point from the origin of `from`, in world coordinates.
inline float DirectionOf(const engine::SceneObject& from, engine::Vec3 world) {
  const engine::Vec3 o = from.Position();
  return Degrees(world.x - o.x, world.y - o.y);
}

struct Turn {
  float from;   // 0..360
  float sweep;  // counter-clockwise
  bool Holds(float direction) const {
    float d = std::fmod(direction - from + 720, 360.0f);
    return d > 0.5f && d < sweep - 0.5f;
  }
};

// The turn that a radially filled image shows, in world directions about its centre.
inline Turn SectorTurn(const engine::SceneObject& sector) {
  const auto* image = sector.GetComponent<engine::Image>();
  const std::vector<engine::Vec2> fan =
      engine::FillFan(image->GetFillMethod(), image->FillOriginIndex(), image->FillClockwise(), image->FillAmount());
  const engine::RectF r = sector.Rect();
  const auto world = [&](engine::Vec2 uv) {
    return sector.TransformPoint({r.x + uv.x * r.width, r.y + uv.y * r.height, 0});
  };
  const engine::Vec3 c = world(fan[0]), first = world(fan[1]), second = world(fan[2]), last = world(fan.back());
  const float cross = (first.x - c.x) * (second.y - c.y) - (first.y - c.y) * (second.x - c.x);
  const engine::Vec3 start = cross > 0 ? first : last;
  return {Degrees(start.x - c.x, start.y - c.y), 360 * image->FillAmount()};
}

inline bool SameDirection(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)) < 0.05f; }

}  // namespace tests
