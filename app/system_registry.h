#pragma once
// The composition root: every scene, template and sound clip of the app, registered on an engine.
#include "engine/scene/engine.h"

namespace app {

inline constexpr const char* kFirstScene = "StartScene";

void RegisterSystem(engine::Engine& world);

}  // namespace app
