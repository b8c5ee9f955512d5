/*
 * Fills an engine with the app's sound clips, pictures, shared templates and scenes, which has to
 * happen before a caller looks up or loads the first scene.
 */
#include "app/system_registry.h"

#include "assets/pictures.h"
#include "assets/sound_clips.h"
#include "drills/built_levels.h"
#include "framework/practice_scenes.h"
#include "shell/practice_shared_objects.h"
#include "shell/shell_scenes.h"

namespace app {

void RegisterSystem(engine::Engine& world) {
  assets::RegisterSoundClips(world.Clips());
  assets::RegisterPictures();
  shell::RegisterSharedTemplates(world);
  shell::RegisterShellScenes(world);
  framework::RegisterPracticeScenes(world, drills::BuiltLevels());
}

}  // namespace app
