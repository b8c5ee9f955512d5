#pragma once
// Where the menus' "TopBar" rests: at the top edge of its canvas, its centre 71 units below the
// edge (66 on screens taller than 2:1, whose canvases are fitted differently).
//
//   engine::Tween::MoveY(topBar, shell::TopBarRestY(world, topBar), 0.4f);
#include "engine/scene/engine.h"

namespace shell {

float TopBarRestY(engine::Engine& world, const engine::SceneObject& topBar);

}  // namespace shell
