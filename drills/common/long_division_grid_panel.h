#pragma once
// The panel of a long-division grid level (units 8_2 and 8_3): the long-division panel
// (long_division_panel.h) of a two-digit divisor, one worked step per quotient digit, one cell
// per digit, and the level's frame and keys.
//
//   BuildLongDivisionGridPanel<kNomalLevel, kNomalButtons>(world, canvas);   // a framework::LevelPanelBuilder
//
// The frame stands on cell 0 when the scene opens. An exact one-step division has no remainder
// row; a word problem writes its quotient above the dividend with the hint.
#include "drills/common/drill_button.h"
#include "drills/common/drill_panel.h"
#include "drills/common/long_division_grid_mode.h"
#include "drills/common/long_division_panel.h"
#include "engine/scene/engine.h"

namespace drills {

LongDivisionPanelShape PanelShapeOf(const LongDivisionGridLevel& level);

// The level's panel with its mode class and, on every button, its button class.
template <const LongDivisionGridLevel& kLevel, const DrillButtonSpec& kButtons>
void BuildLongDivisionGridPanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<LevelMode<LongDivisionGridMode, kLevel>, kButtons>(
      BuildLongDivisionPanelObjects(world, canvas, kButtons, PanelShapeOf(kLevel)));
}

}  // namespace drills
