/*
 * Finds what lies under a screen point by building a fresh draw list and walking it from the end.
 * The point is converted to canvas units at each item's own scale and tested against the
 * transformed corners, so rotated objects are hit by their true outline. PointerHandlerOf then
 * climbs from the hit to a receiver.
 */
#include "engine/ui/hit_test.h"

#include "engine/scene/engine.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// With y up, positive when p is left of the line from a to b, negative when right, zero on it.
float Cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

bool InsideRect(const DrawItem& item, Vec2 p) {
  const RectF r = item.object->Rect();
  // Corners go round the outline, so that each neighbouring pair is an edge.
  const Vec3 c[4] = {item.world.Apply({r.x, r.y, 0}), item.world.Apply({r.x + r.width, r.y, 0}),
                     item.world.Apply({r.x + r.width, r.y + r.height, 0}), item.world.Apply({r.x, r.y + r.height, 0})};
  // Inside a convex quad: the point is on the same side of all four edges.
  bool anyPositive = false, anyNegative = false;
  for (int i = 0; i < 4; ++i) {
    const float side = Cross({c[i].x, c[i].y}, {c[(i + 1) % 4].x, c[(i + 1) % 4].y}, p);
    if (side > 0) anyPositive = true;
    if (side < 0) anyNegative = true;
  }
  // Edge points count as inside, and a mirrored rect passes because all its signs flip together.
  // For a unit square, (2, 0.5) gives 0.5 on the bottom edge but -1 on the right one, so it is
  // outside.
  return !(anyPositive && anyNegative);
}

float PixelsPerUnitOf(Engine& world, const SceneObject& o) {
  const SceneObject* root = &o;
  while (root->Parent()) root = root->Parent();
  if (const Canvas* c = root->GetComponent<Canvas>()) return c->ScaleFactor();
  return MainPixelsPerUnit(world);
}

}  // namespace

SceneObject* HitGraphic(Engine& world, float x, float y) {
  const std::vector<DrawItem> items = BuildDrawList(world);
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    // Drawables that are not graphics, such as lines, let the press through to what lies beneath.
    const auto* graphic = dynamic_cast<const Graphic*>(it->drawable);
    if (!graphic || !graphic->RaycastTarget() || !it->hittable) continue;
    if (it->clipped && !it->clip.Contains(x, y)) continue;
    const ScreenMapping map = MappingFor(world, it->pixelsPerUnit);
    if (InsideRect(*it, {map.ToWorldX(x), map.ToWorldY(y)})) return it->object;
  }
  return nullptr;
}

SceneObject* PointerHandlerOf(SceneObject* hit) {
  // A null hit skips the loop, so a HitGraphic result can be passed straight in.
  for (SceneObject* o = hit; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (c->Enabled() && c->HandlesPointer()) return o;
  return nullptr;
}

Vec2 ScreenCentreOf(Engine& world, const SceneObject& object) {
  const RectF r = object.Rect();
  const Vec3 centre = object.TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
  const ScreenMapping map = MappingFor(world, PixelsPerUnitOf(world, object));
  return {map.ToScreenX(centre.x), map.ToScreenY(centre.y)};
}

}  // namespace engine
