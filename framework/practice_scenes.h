#pragma once
// The 30 practice scenes "Menu<c>_<u>ContentsScene", each built by one builder from the unit and
// level tables, with the level panels of the drills that exist so far.
//
//   framework::RegisterPracticeScenes(world, drills::BuiltLevels());
//
// A built level's panel builder makes the level's mode object (named after the mode, carrying its
// mode and button classes) as the last child of "Canvas". Panels stand in level order; a level
// without a drill gets a card but no panel, except that an empty placeholder keeps the child
// indices of the built levels after it.
#include <span>

#include "engine/scene/engine.h"
#include "framework/unit_table.h"

namespace framework {

using LevelPanelBuilder = void (*)(engine::Engine& world, engine::SceneObject& canvas);

struct BuiltLevel {
  int chapter;
  int unit;
  int level;
  LevelPanelBuilder build;
};

// Builds the scene of `unit` into the active scene.
void BuildPracticeScene(engine::Engine& world, const UnitDef& unit, std::span<const BuiltLevel> builtLevels);

// Registers every unit's scene; `builtLevels` must outlive the engine (a static table).
void RegisterPracticeScenes(engine::Engine& world, std::span<const BuiltLevel> builtLevels);

}  // namespace framework
