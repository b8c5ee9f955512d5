#pragma once
// Unit 2_1's graph scales, which its panels draw and its modes plot by, and a line graph's point
// container as the unit lays it out: points 0..n-1 (their local x set by the scene) and the line
// renderer at child n, one vertex per point in world coordinates.
//
//   drills::menu02_1::PlacePoint(container, 12, month, v * 15.0f - 196);   // the point, then its vertex
//
// Rules: a point stands at local z −8; its line vertex is the point's world position with z 0,
// set whenever the point is placed and, while it moves, on every frame (FollowPoint). A container
// without its line or points is a fault of the panel: logged once per call, nothing done.
#include "engine/scene/scene_object.h"
#include "engine/ui/line_renderer.h"

namespace drills::menu02_1 {

inline constexpr float kPointZ = -8;

// Level 1's graph: the ten hours from 8 in the morning, 16 °C at y −176 and 23.45 units a degree.
inline constexpr int kHours = 10;
inline constexpr int kHourNames[kHours] = {8, 9, 10, 11, 12, 1, 2, 3, 4, 5};
inline float DayY(int temperature) { return (temperature - 16) * 23.45f - 176; }
// Levels 2 and 3's graph: the twelve months, 5 °C at y −196 and 15 units a degree.
inline constexpr int kMonths = 12;
inline float YearY(int temperature) { return (temperature - 5) * 15.0f - 196; }

engine::LineRenderer* LineOf(const engine::SceneObject& container, int points);
// Switches the line's drawing on or off.
void ShowLine(const engine::SceneObject& container, int points, bool shown);
// Point k at local (its x, y, −8) at once, and its vertex on it.
void PlacePoint(const engine::SceneObject& container, int points, int k, float y);
// Vertex k onto point k's world position.
void FollowPoint(const engine::SceneObject& container, int points, int k);
// Stops every point's movement where it is.
void StopPoints(const engine::SceneObject& container, int points);

}  // namespace drills::menu02_1
