#pragma once
// The editing keys the geometry units share. Their keypad levels stop their keys while the answer
// shows; where the hint writes its answer in colour tags, a confirm that comes after it appeared
// does nothing, so the tags are never read as an entry.
//
//   const DrillButtonSpec kNomalButtons = drills::LevelButtons({5, 1, 2}, geometry::kEraserKeypadButtons);
#include "drills/common/drill_button.h"

namespace drills::geometry {

inline constexpr EditingKey kEraserButton[] = {{"EraserButton", EditAction::Erase}};
inline constexpr EditingKey kBackSpaceAndEraser[] = {{"Eraser_Button", EditAction::Erase},
                                                     {"BackSpace_Button", EditAction::BackSpace}};
// The keypad levels whose hint writes the answer in red.
inline constexpr ButtonOptions kEraserKeypadButtons{.editingKeys = kEraserButton, .confirmRestsUnderHint = true};
inline constexpr ButtonOptions kBackSpaceKeypadButtons{.editingKeys = kBackSpaceAndEraser,
                                                       .confirmRestsUnderHint = true};

}  // namespace drills::geometry
