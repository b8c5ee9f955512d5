#include "app/system_registry.h"

#include "assets/pictures.h"
#include "assets/sound_clips.h"
#include "drills/built_levels.h"
#include "framework/practice_scenes.h"
#include "shell/practice_shared_objects.h"

namespace app {

void RegisterSystem(engine::Engine& world) {
  assets::RegisterSoundClips(world.Clips());
  assets::RegisterPictures();
  shell::RegisterSharedTemplates(world);
  framework::RegisterPracticeScenes(world, drills::BuiltLevels());
}

}  // namespace app
