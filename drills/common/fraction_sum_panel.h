#pragma once
// The panel of a level of units 13_3 and 13_4, laid out for the 720 x 1280 portrait reference: the
// instruction, the two operands with their sign, the answer cells (which are also their
// selectors) under the frame, the improper forms the hint shows below what they equal, and the
// confirm button with the keypad and the eraser, which hide with the hint.
//
//   BuildFractionSumPanel<kEasyLevel, kEasyButtons>   // a framework::LevelPanelBuilder
//
// The cells are named after their selectors: "Bunshi" and "Bunmo", and "Da" where the answer is a
// mixed number (so level 1 has no button named "Da").
#include "drills/common/fraction_panel.h"
#include "drills/common/fraction_sum_mode.h"

namespace drills {

// The cell selectors of the panel.
inline constexpr CellSelector kFractionSumSelectors[] = {{"Bunshi", 0}, {"Bunmo", 1}};
inline constexpr CellSelector kMixedSumSelectors[] = {{"Da", 0}, {"Bunmo", 1}, {"Bunshi", 2}};
// The buttons of a level whose answer is a fraction, and of one whose answer is a mixed number.
inline constexpr ButtonOptions kFractionSumButtons{
    .selectors = kFractionSumSelectors, .editingKeys = kEraser_Button, .confirmRestsUnderHint = true};
inline constexpr ButtonOptions kMixedSumButtons{
    .selectors = kMixedSumSelectors, .editingKeys = kEraser_Button, .confirmRestsUnderHint = true};

// The panel's objects, named after the level's mode and buttons, as the last child of `canvas`.
PanelParts BuildFractionSumObjects(engine::Engine& world, engine::SceneObject& canvas, const FractionSumLevel& level,
                                   const DrillButtonSpec& spec);

template <const FractionSumLevel& kLevel, const DrillButtonSpec& kButtons>
void BuildFractionSumPanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<LevelMode<FractionSumMode, kLevel>, kButtons>(BuildFractionSumObjects(world, canvas, kLevel, kButtons));
}

}  // namespace drills
