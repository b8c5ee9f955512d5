#pragma once
// The 30 practice scenes "Menu<c>_<u>ContentsScene", each built by one builder from the unit and
// level tables, with the panels of the unit's levels.
//
//   framework::RegisterPracticeScenes(world, drills::BuiltLevels());
//
// A level's panel builder makes the level's mode object (named after the mode, carrying its mode
// and button classes) as the last child of "Canvas", so level n's panel is child n - 1.
#include <span>

#include "engine/scene/engine.h"
#include "framework/unit_table.h"

namespace framework {

using LevelPanelBuilder = void (*)(engine::Engine& world, engine::SceneObject& canvas);

// The panel builders of one unit's levels, level 1 first.
struct UnitPanels {
  int chapter;
  int unit;
  std::span<const LevelPanelBuilder> levels;
};

// Builds the scene of `unit`, with the panels of its levels, into the active scene.
void BuildPracticeScene(engine::Engine& world, const UnitDef& unit, std::span<const LevelPanelBuilder> panels);

// Registers every unit's scene; `units` must outlive the engine (a static table).
void RegisterPracticeScenes(engine::Engine& world, std::span<const UnitPanels> units);

}  // namespace framework
