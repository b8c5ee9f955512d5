#pragma once
// The press bounce every button of a practice scene plays: down to (0.9, 0.9, 0) in 0.1 s, then
// back to (1, 1, 1) in 0.1 s after a 0.1 s delay with ease out-back; the action runs when the
// bounce ends, 0.2 s after the press.
//
//   framework::PlayPressAnimation(Object(), *this, [this] { ClickAnimationComplete(); });
//
// The tweens die with the button's object and with `owner`; the action then never runs.
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace framework {

void PlayPressAnimation(engine::SceneObject& button, const engine::Component& owner, std::function<void()> action);

}  // namespace framework
