#include "app/system_registry.h"

#include "assets/pictures.h"
#include "assets/sound_clips.h"

namespace app {

void RegisterSystem(engine::Engine& world) {
  assets::RegisterSoundClips(world.Clips());
  assets::RegisterPictures();
}

}  // namespace app
