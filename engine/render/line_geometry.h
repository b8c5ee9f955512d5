#pragma once
// Triangles that cover a thick polyline on the screen (line renderers, a box's edges).
//
//   std::vector<engine::Vec2> tris;   // three points per triangle, screen pixels
//   engine::AppendPolyline(points, 5, 5, /*roundJoins=*/true, /*roundCaps=*/true, tris);
//
// The width runs from startWidth at the first point to endWidth at the last, by length along the
// line. Round joins and caps are discs of the local width; otherwise joins are bevelled and ends
// cut square at the points. Repeated points are skipped; a single point with a round cap is a dot.
#include <vector>

#include "engine/scene/math.h"

namespace engine {

void AppendPolyline(const std::vector<Vec2>& points, float startWidth, float endWidth, bool roundJoins,
                    bool roundCaps, std::vector<Vec2>& triangles);
void AppendDisc(Vec2 centre, float radius, std::vector<Vec2>& triangles);

}  // namespace engine
