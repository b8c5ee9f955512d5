#pragma once
// The editing keys of the keypad levels of units 6_1, 7_1 and 7_2: "EraserButton" and
// "BackSpaceButton" beside the digit keys and the confirm button.
//
//   const DrillButtonSpec kEasyButtons = LevelButtons({7, 2, 1}, numbers::kKeypadButtons);
#include "drills/common/drill_button.h"

namespace drills::numbers {

inline constexpr EditingKey kEraserAndBackSpace[] = {{"EraserButton", EditAction::Erase},
                                                     {"BackSpaceButton", EditAction::BackSpace}};
inline constexpr ButtonOptions kKeypadButtons{.editingKeys = kEraserAndBackSpace};
// Where the hint writes the answer in red, a confirm after it rests.
inline constexpr ButtonOptions kRedHintKeypadButtons{.editingKeys = kEraserAndBackSpace, .confirmRestsUnderHint = true};

}  // namespace drills::numbers
