/*
 * Both halves of the bounce are queued at once; the second waits 0.1 s, the length of the first,
 * so it starts where that one ends.
 */
#include "shell/press_animation.h"

#include "engine/time/tween.h"

namespace shell {

void PlayPressAnimation(engine::SceneObject& pressed, std::function<void()> done) {
  engine::Tween::Scale(pressed, {0.9f, 0.9f, 0}, 0.1f);
  engine::Tween::Scale(pressed, {1, 1, 1}, 0.1f)
      .SetDelay(0.1f)
      .SetEase(engine::Ease::OutBack)
      .OnComplete(std::move(done));
}

}  // namespace shell
