#include "app/system_registry.h"

#include "assets/sound_clips.h"

namespace app {

void RegisterSystem(engine::Engine& world) {
  assets::RegisterSoundClips(world.Clips());
}

}  // namespace app
