#pragma once
// The panel of a long-division level of units 4_2 and 4_3, laid out for the 720 x 1280 portrait
// reference: the division figure with its hidden worked solution, the answer cells (which are also
// their selectors, named after the level's selectors) under the frame, the confirm and next
// buttons, and the digit keys "0" to "9". A word problem puts its sentence at the top of the sheet
// and the cells in a row under it with the unit words, and the whole figure, with the quotient
// above the dividend, hides until the hint.
//
//   BuildLongDivisionPanel<kNomalLevel, kNomalButtons>(world, canvas);   // a framework::LevelPanelBuilder
//
// The figure's texts are right-aligned in one font size, so spaced digits stand in columns one em
// apart (the app's font draws digits and blanks half an em wide); the quotient cells of a figure
// level stand over those columns. The digit keys lie outside child 3, so they still type while the
// hint shows.
#include "drills/common/drill_button.h"
#include "drills/common/drill_panel.h"
#include "drills/common/long_division_mode.h"
#include "engine/scene/engine.h"

namespace drills {

// The panel's objects, named after the level's mode and buttons, as the last child of `canvas`.
PanelParts BuildLongDivisionObjects(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec,
                                    const LongDivisionLevel& level);

// The level's panel with its mode class and, on every button, its button class.
template <const LongDivisionLevel& kLevel, const DrillButtonSpec& kButtons>
void BuildLongDivisionPanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<LongDivisionLevelMode<kLevel>, kButtons>(BuildLongDivisionObjects(world, canvas, kButtons, kLevel));
}

}  // namespace drills
