/*
 * Works from the parent's centre up to its top edge, then down to the bar's centre: 1280 / 2 - 71
 * = 569.
 */
#include "shell/top_bar_rest.h"

namespace shell {

float TopBarRestY(engine::Engine& world, const engine::SceneObject& topBar) {
  const float parentHeight = topBar.Parent() ? topBar.Parent()->RectSize().y : 0;
  const float aspect = static_cast<float>(world.App().ScreenHeight()) / static_cast<float>(world.App().ScreenWidth());
  return parentHeight / 2 - (aspect > 2.0f ? 66 : 71);
}

}  // namespace shell
