#pragma once
// The shell's three scenes: "StartScene" (the app's first), "MainMenuScene" (the chapter menu)
// and "SubMenuScene" (the unit menu of the multi-unit chapters).
//
//   shell::RegisterShellScenes(world);   // from app::RegisterSystem
#include "engine/scene/engine.h"

namespace shell {

void RegisterShellScenes(engine::Engine& world);

}  // namespace shell
