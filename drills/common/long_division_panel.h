#pragma once
// The panel of a long-division level (units 4_2, 4_3, 8_2 and 8_3), laid out for the 720 x 1280
// portrait reference: 0 the sheet, with a word problem's sentence as its child 0; 1 the division
// figure with its hidden worked solution (long_division_figure.h); 2 the answer cells (which are
// also their selectors, named after the level's selectors) with the frame after them and then
// their labels; 3 and 4 the confirm and next buttons; the digit keys "0" to "9" in child 3 where
// they hide with the hint, else in child 5.
//
//   BuildLongDivisionPanel<kNomalLevel, kNomalButtons>(world, canvas);   // a framework::LevelPanelBuilder
//
// Over a figure the quotient cells stand over the quotient's columns, "あまり" and the remainder
// cells to their right. A word problem has its cells in a row under the sentence, centred, with
// the unit word after the quotient and after the remainder where the level names one (2/3 without
// a remainder; else 2/4 "あまり", 2/5 and 2/6 the unit words), and its figure, with the quotient
// above the dividend, hides until the hint. Everything stays on the sheet, which fits the
// narrowest canvas. The frame stands on cell 0 when the scene opens; a level whose frame does not
// move has none. The sizes and places of the figure follow from the divisor's and the dividend's
// digits, the steps and whether the level asks a word problem.
#include "drills/common/drill_button.h"
#include "drills/common/drill_panel.h"
#include "drills/common/long_division_mode.h"
#include "engine/scene/engine.h"

namespace drills {

// The panel's objects for the level's row, named after the level's mode and buttons, as the last
// child of `canvas`.
PanelParts BuildLongDivisionPanelObjects(engine::Engine& world, engine::SceneObject& canvas,
                                         const DrillButtonSpec& spec, const LongDivisionLevel& level);

// The level's panel with its mode class and, on every button, its button class.
template <const LongDivisionLevel& kLevel, const DrillButtonSpec& kButtons>
void BuildLongDivisionPanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<LevelMode<LongDivisionMode, kLevel>, kButtons>(
      BuildLongDivisionPanelObjects(world, canvas, kButtons, kLevel));
}

}  // namespace drills
