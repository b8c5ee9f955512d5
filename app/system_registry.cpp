#include "app/system_registry.h"

#include "assets/pictures.h"
#include "assets/sound_clips.h"
#include "shell/practice_shared_objects.h"

namespace app {

void RegisterSystem(engine::Engine& world) {
  assets::RegisterSoundClips(world.Clips());
  assets::RegisterPictures();
  shell::RegisterSharedTemplates(world);
}

}  // namespace app
