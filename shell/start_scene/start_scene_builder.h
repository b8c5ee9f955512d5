#pragma once
// The content of "StartScene": the title screen under "Canvas" ("ObejctList" with "BackLight",
// "Logo", "StartButton" and "Setting_icon"), the common dialog box, and the scene's scripts.
//
//   world.RegisterScene("StartScene", shell::BuildStartScene);
#include "engine/scene/engine.h"

namespace shell {

void BuildStartScene(engine::Engine& world);

}  // namespace shell
