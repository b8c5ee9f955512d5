#pragma once
// The warning of a check that has nothing to check (no choice made, no direction chosen): the
// warning sound, and the targets shake their scale, unless the first target is still animating, so
// a second press during the shake only sounds. Nothing is counted.
//
//   drills::WarnWithShake({panel.GetChildAt({2})});                           // 0.2 s, strength 0.1
//   drills::WarnWithShake({row}, {.strength = 0.5f});
//   drills::WarnWithShake({left, right}, {.seconds = 0.5f});                  // both, watched by the left
//
// A shake has 20 vibrations, randomness 90 and fades out; it ends on the scale it started from.
#include <initializer_list>

#include "engine/scene/scene_object.h"

namespace drills {

struct ShakeStyle {
  float seconds = 0.2f;
  float strength = 0.1f;
};

void WarnWithShake(std::initializer_list<engine::SceneObject*> targets, ShakeStyle style = {});

}  // namespace drills
