#pragma once
// Which object a pointer press at a screen point reaches.
//
//   SceneObject* hit = engine::HitGraphic(world, x, y);     // the topmost raycast-target graphic
//   SceneObject* handler = engine::PointerHandlerOf(hit);   // what receives the press
//
// The topmost graphic is the last one drawn (draw_list.h) among the enabled images and texts that
// are raycast targets, hittable, inside their clip and whose rect contains the point. A graphic
// with no handler up its chain (a dialog's backdrop) swallows the press: nothing receives it.
#include "engine/scene/scene_object.h"

namespace engine {

class Engine;

SceneObject* HitGraphic(Engine& world, float x, float y);
// The object itself or its nearest ancestor with an active component that handles pointer events.
SceneObject* PointerHandlerOf(SceneObject* hit);
// The centre of an object's rect on the screen, in pixels.
Vec2 ScreenCentreOf(Engine& world, const SceneObject& object);

}  // namespace engine
