// Unit 3_1's rows and button tables.
#include "drills/geometry/menu03_1/menu03_1_levels.h"

#include "drills/common/geometry_keypad.h"

namespace drills::menu03_1 {
namespace {

// The protractor's key of level 1 and of level 2.
constexpr LevelKey kLayKey[] = {{"KakudoAwaseButton", 0}};
// The action is 0 in both tables because ProtractorMode::LevelKeyPressed ignores its argument. The
// name is also the one the panel builder gives its key, read from levelKeys[0].
constexpr LevelKey kTurnKey[] = {{"KakudoMawasuButton", 0}};
constexpr LevelKey kDrawingKeys[] = {
    {"DifficultNextButton", kDrawLine, true}, {"KakudoAkeruButton", kOpen}, {"KakudoSakeruButton", kClose}};

}  // namespace

// Angles are base + 10 k: k from 2 to 8 on base 0 gives 20° to 80°, all of two digits.
const ProtractorLevel kEasyLevel = {2, 8, 0, -177.7f, {2}, false};
// On base 180, k from 2 to 14 gives 200° to 320°, hence the cap of 3.
const ProtractorLevel kNomalLevel = {2, 14, 180, -19.4f, {3}, true};

const DrillButtonSpec kEasyButtons = LevelButtons(
    {3, 1, 1}, {.editingKeys = geometry::kEraserButton, .confirmRestsUnderHint = true, .levelKeys = kLayKey});
const DrillButtonSpec kNomalButtons = LevelButtons(
    {3, 1, 2}, {.editingKeys = geometry::kEraserButton, .confirmRestsUnderHint = true, .levelKeys = kTurnKey});
// No confirm button here: the drawing key both judges the line and goes on.
const DrillButtonSpec kDifficultButtons =
    LevelButtons({3, 1, 3}, {.levelKeys = kDrawingKeys, .confirmButton = nullptr});
const DrillButtonSpec kDifficult1Buttons = LevelButtons({3, 1, 4}, {.editingKeys = geometry::kEraserButton});
const DrillButtonSpec kDifficult2Buttons = LevelButtons({3, 1, 5}, {.editingKeys = geometry::kEraserButton});

}  // namespace drills::menu03_1
