/*
 * Moves a line graph's points and keeps the line's vertices on them. PlacePoint writes the point's
 * local position and then calls FollowPoint, which reads the world position back, so the
 * container's own offset ends up in the vertex.
 */
#include "drills/numbers/menu02_1/graph_points.h"

#include "engine/platform/log.h"
#include "engine/time/tween.h"

namespace drills::menu02_1 {

engine::LineRenderer* LineOf(const engine::SceneObject& container, int points) {
  // The point count doubles as the line's child index: with 12 points at children 0 to 11, child
  // 12 is looked up.
  engine::SceneObject* line = container.Child(points);
  engine::LineRenderer* renderer = line ? line->GetComponent<engine::LineRenderer>() : nullptr;
  if (!renderer) engine::LogError(container.Name() + ": no line at child " + std::to_string(points));
  return renderer;
}

void ShowLine(const engine::SceneObject& container, int points, bool shown) {
  if (engine::LineRenderer* line = LineOf(container, points)) line->SetEnabled(shown);
}

void PlacePoint(const engine::SceneObject& container, int points, int k, float y) {
  engine::SceneObject* point = container.Child(k);
  if (!point) return;
  point->SetLocalPosition({point->LocalPosition().x, y, kPointZ});
  FollowPoint(container, points, k);
}

void FollowPoint(const engine::SceneObject& container, int points, int k) {
  engine::SceneObject* point = container.Child(k);
  engine::LineRenderer* line = LineOf(container, points);
  if (!point || !line) return;
  const engine::Vec3 at = point->Position();
  line->SetPosition(k, {at.x, at.y, 0});
}

void StopPoints(const engine::SceneObject& container, int points) {
  // The bound stops short of the line at child `points`.
  for (int k = 0; k < points; ++k)
    if (engine::SceneObject* point = container.Child(k)) engine::Tween::KillTarget(*point);
}

}  // namespace drills::menu02_1
