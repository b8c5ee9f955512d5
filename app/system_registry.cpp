#include "app/system_registry.h"

#include "assets/sound_clips.h"
#include "shell/practice_shared_objects.h"
#include "shell/shell_scenes.h"

namespace app {

void RegisterSystem(engine::Engine& world) {
  assets::RegisterSoundClips(world.Clips());
  shell::RegisterSharedTemplates(world);
  shell::RegisterShellScenes(world);
}

}  // namespace app
