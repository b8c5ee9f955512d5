#pragma once
// The panel of a unit 4_2 long-division level, laid out for the 720 x 1280 portrait reference:
// the division figure with its hidden worked solution, the answer cells (which are also their
// selectors) under the frame, the confirm and next buttons, and the digit keys "0" to "9".
//
//   BuildTwoDigitDivisionPanel<kNomalLevel, kNomalButtons>(world, canvas);   // a framework::LevelPanelBuilder
//
// The figure's texts are right-aligned in one font size, so spaced digits stand in columns one em
// apart (the app's font draws digits and blanks half an em wide); the quotient cells stand over
// those columns. The digit keys lie outside child 3, so they still type while the hint shows.
#include "drills/common/drill_button.h"
#include "drills/common/drill_panel.h"
#include "drills/division/menu04_2/two_digit_division_mode.h"
#include "engine/scene/engine.h"

namespace drills {

// The panel's objects, named after the level's mode and buttons, as the last child of `canvas`.
PanelParts BuildTwoDigitDivisionObjects(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec,
                                        bool hasRemainder);

// The level's panel with its mode class and, on every button, its button class.
template <const TwoDigitDivisionLevel& kLevel, const DrillButtonSpec& kButtons>
void BuildTwoDigitDivisionPanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<TwoDigitDivisionLevelMode<kLevel>, kButtons>(
      BuildTwoDigitDivisionObjects(world, canvas, kButtons, kLevel.hasRemainder));
}

}  // namespace drills
