#pragma once
// The main camera: screen pixels (origin top left) to world points (canvas units, origin at the
// screen centre, y up), at the scale of the main canvas "Canvas" (1 when it has none).
// So a stroke drawn at a world point shows under the finger that made it.
#include "engine/scene/math.h"

namespace engine {

class Engine;

Vec3 ScreenToWorldPoint(Engine& world, Vec2 screen, float z = 0);
// Pixels per world unit of the main canvas.
float MainPixelsPerUnit(Engine& world);

}  // namespace engine
