#pragma once
// Which part of an image's rect its fill shows, as a fan of triangles in the rect's unit square
// (u to the right, v up, both 0..1).
//
//   std::vector<engine::Vec2> fan = engine::FillFan(engine::FillMethod::Radial360,
//                                                   engine::FillOrigin::RadialTop, false, 0.25f);
//   // triangles (fan[0], fan[i], fan[i + 1]) for i = 1 .. fan.size() - 2
//
// Angles turn counter-clockwise on the screen unless `clockwise`. Radial360 turns about the
// centre from the origin edge's middle. Radial90 turns about the origin corner and Radial180
// about the origin edge's middle, through the square; a clockwise fill starts at the
// counter-clockwise end of that sweep. Amount 0 gives an empty fan; no fill method, the whole square.
#include <vector>

#include "engine/scene/math.h"
#include "engine/ui/image.h"

namespace engine {

std::vector<Vec2> FillFan(FillMethod method, int origin, bool clockwise, float amount);

}  // namespace engine
