#pragma once
// The level menu of a practice scene, laid out for the 720 x 1280 portrait reference: the unit's
// title, one card per level with its lock icon, the captions, the state bar, the arrows (which are
// also the next and previous buttons), the start button and the back button.
//
//   engine::SceneObject& menu = framework::BuildLevelMenu(world, *unit, latch);
//
// The arrangement is the one the slides assume: card 1 selected and in place with the other cards
// waiting to its right outside the clipped card window, caption 1 shown, state-bar mark 1 dark,
// the next arrow shown and the previous one hidden. Card 1 shows no lock.
#include <memory>

#include "engine/scene/engine.h"
#include "framework/press_latch.h"
#include "framework/unit_table.h"

namespace framework {

// Builds "LevelSelectMenuCanvas" with "LevelSelectMenu" and returns the menu object.
engine::SceneObject& BuildLevelMenu(engine::Engine& world, const UnitDef& unit,
                                    const std::shared_ptr<PressLatch>& latch);

}  // namespace framework
