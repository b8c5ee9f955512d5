#pragma once
// The button spec of the keypad levels of units 7_1 and 7_2: the confirm button, the level's next
// button, the digit keys and the keys "EraserButton" and "BackSpaceButton".
//
//   const DrillButtonSpec kEasyButtons = drills::numbers::KeypadButtons(
//       "CMenu7_2ContentsSceneEasyModeButton", "EasyMode", "EasyNextButton", kNextLevelOpens, false);
#include "drills/common/drill_button.h"

namespace drills::numbers {

inline constexpr EditingKey kEraserAndBackSpace[] = {{"EraserButton", EditAction::Erase},
                                                     {"BackSpaceButton", EditAction::BackSpace}};

// `redHint`: the hint writes the answer in red, so a confirm after it rests.
constexpr DrillButtonSpec KeypadButtons(const char* className, const char* modeObject, const char* nextButton,
                                        const char* message, bool redHint) {
  return {className, modeObject, nextButton, {}, message, false, "KakuninnButton", kEraserAndBackSpace, redHint};
}

}  // namespace drills::numbers
