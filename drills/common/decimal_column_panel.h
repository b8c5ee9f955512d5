#pragma once
// The panel of a unit 9_3 or 9_4 level, laid out for the 720 x 1280 portrait reference: the
// question column, the expression or the word problem, the hidden answer row or worked column with
// its sign and rule, the entry box and the chapter-9 keypad.
//
//   BuildDecimalColumnPanel<kEasyLevel, kEasyButtons>(world, canvas);   // a framework::LevelPanelBuilder
//
// Column rows are right-aligned at one edge in one font size: their full-width digits are one em
// wide and the rows of a column carry the same places, so the points stand one above the other.
#include "drills/common/decimal_column_mode.h"
#include "drills/common/drill_button.h"
#include "drills/common/drill_panel.h"

namespace drills {

PanelParts BuildDecimalColumnObjects(engine::Engine& world, engine::SceneObject& canvas,
                                     const DecimalColumnLevel& level, const DrillButtonSpec& spec);

template <const DecimalColumnLevel& kLevel, const DrillButtonSpec& kButtons>
void BuildDecimalColumnPanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<LevelMode<DecimalColumnMode, kLevel>, kButtons>(
      BuildDecimalColumnObjects(world, canvas, kLevel, kButtons));
}

}  // namespace drills
