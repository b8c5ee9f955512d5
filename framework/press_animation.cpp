/*
 * Builds the bounce from two scale tweens started together, the second delayed by the length of
 * the first so that they play back to back.
 */
#include "framework/press_animation.h"

#include "engine/time/tween.h"

namespace framework {

void PlayPressAnimation(engine::SceneObject& button, const engine::Component& owner, std::function<void()> action) {
  engine::Tween::Scale(button, {0.9f, 0.9f, 0}, 0.1f);
  engine::Tween::Scale(button, {1, 1, 1}, 0.1f)
      .SetDelay(0.1f)
      .SetEase(engine::Ease::OutBack)
      .OnComplete(std::move(action))
      .SetLink(owner);
}

}  // namespace framework
