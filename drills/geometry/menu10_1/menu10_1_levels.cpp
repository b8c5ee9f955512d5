// Unit 10_1's button tables.
#include "drills/geometry/menu10_1/menu10_1_levels.h"

#include "drills/common/geometry_keypad.h"

namespace drills::menu10_1 {
namespace {

// The panel builder takes its k-th button name from here and its k-th caption from kAreaUnits, so
// both lists must keep one order: "Answer3Text" is choice 2 and shows "a", the number an
// AreaStatement's unit refers to.
constexpr CellSelector kUnits[] = {
    {"Answer1Text", 0}, {"Answer2Text", 1}, {"Answer3Text", 2}, {"Answer4Text", 3}, {"Answer5Text", 4}};

}  // namespace

const DrillButtonSpec kEasyButtons = LevelButtons({10, 1, 1}, geometry::kBackSpaceKeypadButtons);
const DrillButtonSpec kNomalButtons = LevelButtons({10, 1, 2}, geometry::kBackSpaceKeypadButtons);
const DrillButtonSpec kDifficultButtons = LevelButtons({10, 1, 3}, geometry::kBackSpaceKeypadButtons);
const DrillButtonSpec kDifficult1Buttons = LevelButtons({10, 1, 4}, {.selectors = kUnits, .choice = {.checks = true}});

}  // namespace drills::menu10_1
