#pragma once
// The menus' press bounce: down to (0.9, 0.9, 0) in 0.1 s, then back to (1, 1, 1) in 0.1 s after
// a 0.1 s pause with an out-back ease; `done` runs when the bounce ends (0.2 s after the press).
//
//   shell::PlayPressAnimation(Object(), engine::GuardedCall(*this, &CButton::ClickAnimationComplete));
//
// `done` runs only if the pressed object lives that long; guard it when it calls into another
// object's component (guarded_call.h).
#include <functional>

#include "engine/scene/scene_object.h"

namespace shell {

void PlayPressAnimation(engine::SceneObject& pressed, std::function<void()> done);

}  // namespace shell
