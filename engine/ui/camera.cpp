/*
 * Converts screen pixels to world points by inverting the screen mapping at the scale of the first
 * root named "Canvas" that has a canvas component; z passes through unchanged.
 */
#include "engine/ui/camera.h"

#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"

namespace engine {

float MainPixelsPerUnit(Engine& world) {
  for (SceneObject* root : world.Roots())
    if (root->Name() == "Canvas")
      if (const Canvas* c = root->GetComponent<Canvas>()) return c->ScaleFactor();
  return 1;
}

Vec3 ScreenToWorldPoint(Engine& world, Vec2 screen, float z) {
  const ScreenMapping map = MappingFor(world, MainPixelsPerUnit(world));
  return {map.ToWorldX(screen.x), map.ToWorldY(screen.y), z};
}

}  // namespace engine
