#pragma once
// The stand-in interstitial's input: while it covers the screen it takes every input event, so
// nothing beneath sees a tap or the back key; a tap (press and release) on its close button
// closes it.
//
//   engine::InstallAdvertInput(world);   // the window app and the harness, once per engine
//
// The back key does nothing while the advert shows: only the close button ends it.
#include "engine/scene/engine.h"

namespace engine {

void InstallAdvertInput(Engine& world);

}  // namespace engine
