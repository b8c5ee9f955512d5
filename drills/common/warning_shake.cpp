/*
 * Sounds the warning on every call, but starts the shakes only when the first target exists and is
 * at rest.
 */
#include "drills/common/warning_shake.h"

#include "engine/time/tween.h"
#include "shell/managers/sound_maneger.h"

namespace drills {

void WarnWithShake(std::initializer_list<engine::SceneObject*> targets, ShakeStyle style) {
  CSoundManeger::Instance()->PlayWarning();
  // A null first target stops all shakes; later nulls are just skipped.
  if (targets.size() == 0 || !*targets.begin() || engine::Tween::IsTweening(**targets.begin())) return;
  for (engine::SceneObject* target : targets)
    if (target) engine::Tween::ShakeScale(*target, style.seconds, style.strength, 20, 90, true);
}

}  // namespace drills
