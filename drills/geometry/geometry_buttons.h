#pragma once
// The button tables the geometry units share: a keypad level whose keys stop while the answer
// shows, with its editing keys.
//
//   const DrillButtonSpec kNomalButtons = geometry::KeypadButtons(
//       "CMenu5_1ContentsSceneNomalModeButton", "NomalMode", "NomalNextButton", kNextLevelOpens, kEraserButton);
//
// Where the hint writes its answer in colour tags, a confirm that comes after it appeared does
// nothing (`confirmRests`), so the tags are never read as an entry.
#include <span>

#include "drills/common/drill_button.h"

namespace drills::geometry {

inline constexpr EditingKey kEraserButton[] = {{"EraserButton", EditAction::Erase}};
inline constexpr EditingKey kBackSpaceAndEraser[] = {{"Eraser_Button", EditAction::Erase},
                                                     {"BackSpace_Button", EditAction::BackSpace}};

constexpr DrillButtonSpec KeypadButtons(const char* className, const char* modeObject, const char* nextButton,
                                        const char* message, std::span<const EditingKey> keys,
                                        bool confirmRests = true, std::span<const LevelKey> levelKeys = {},
                                        std::span<const CellSelector> selectors = {}) {
  return {.className = className,
          .modeObject = modeObject,
          .nextButton = nextButton,
          .selectors = selectors,
          .message = message,
          .digitsTypeDuringHint = false,
          .editingKeys = keys,
          .confirmRestsUnderHint = confirmRests,
          .levelKeys = levelKeys};
}

}  // namespace drills::geometry
