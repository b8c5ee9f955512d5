#pragma once
// The litre measures of unit 9_1's hints: a glass with ten marks whose liquid bar (child 0) shows
// a fraction of it, filling from the bottom.
//
//   engine::SceneObject& m = drills::menu09_1::MakeMeasure(world, group, "Measure", "1L", {0, 0});
//   drills::menu09_1::SetLiquid(m, 0.7f);   // the liquid's local scale becomes (1, 0.7, 1)
#include <string>

#include "engine/scene/engine.h"

namespace drills::menu09_1 {

engine::SceneObject& MakeMeasure(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                 const std::string& label, engine::Vec2 at);
// Sets the liquid (child 0) of `measure` to the fraction f of its height.
void SetLiquid(const engine::SceneObject& measure, float f);

}  // namespace drills::menu09_1
