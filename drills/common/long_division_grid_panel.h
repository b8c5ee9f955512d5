#pragma once
// The panel of a long-division grid level (units 8_2 and 8_3), laid out for the 720 x 1280
// portrait reference: the division box with its bracket and rule, the hidden worked solution
// whose rows stand right-aligned in the dividend's columns, the answer cells under their frame,
// the confirm and next buttons and the digit keys "0" to "9".
//
//   BuildLongDivisionGridPanel<kNomalLevel, kNomalButtons>(world, canvas);   // a framework::LevelPanelBuilder
//
// The quotient cells stand over the quotient's columns with the remainder cells beside them; a
// word problem has its sentence at the top (child 0/0) and its cells in a row under it, with the
// quotient written over the figure by the hint. The keys lie in child 3 with the confirm button,
// and hide with it, where the level says so; otherwise they are child 5 and type under the hint.
// The frame stands on cell 0 when the scene opens.
#include "drills/common/drill_button.h"
#include "drills/common/drill_panel.h"
#include "drills/common/long_division_grid_mode.h"
#include "engine/scene/engine.h"

namespace drills {

// The panel's objects, named after the level's mode and buttons, as the last child of `canvas`.
PanelParts BuildLongDivisionGridObjects(engine::Engine& world, engine::SceneObject& canvas,
                                        const LongDivisionGridLevel& level, const DrillButtonSpec& spec);

// The level's panel with its mode class and, on every button, its button class.
template <const LongDivisionGridLevel& kLevel, const DrillButtonSpec& kButtons>
void BuildLongDivisionGridPanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<LongDivisionGridLevelMode<kLevel>, kButtons>(BuildLongDivisionGridObjects(world, canvas, kLevel, kButtons));
}

}  // namespace drills
