/*
 * Ties scene names to their builders; the start scene loads "MainMenuScene" by this exact string,
 * so both must change together.
 */
#include "shell/shell_scenes.h"

#include "shell/main_menu/main_menu_scene_builder.h"
#include "shell/start_scene/start_scene_builder.h"
#include "shell/sub_menu/sub_menu_scene_builder.h"

namespace shell {

void RegisterShellScenes(engine::Engine& world) {
  world.RegisterScene("StartScene", BuildStartScene);
  world.RegisterScene("MainMenuScene", BuildMainMenuScene);
  world.RegisterScene("SubMenuScene", BuildSubMenuScene);
}

}  // namespace shell
