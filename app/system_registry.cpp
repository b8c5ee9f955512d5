#include "app/system_registry.h"

#include "assets/sound_clips.h"
#include "drills/built_levels.h"
#include "framework/practice_scenes.h"

namespace app {

void RegisterSystem(engine::Engine& world) {
  assets::RegisterSoundClips(world.Clips());
  framework::RegisterPracticeScenes(world, drills::BuiltLevels());
}

}  // namespace app
