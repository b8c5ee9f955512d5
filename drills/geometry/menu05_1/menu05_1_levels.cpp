// Unit 5_1's button tables.
#include "drills/geometry/menu05_1/menu05_1_levels.h"

#include "drills/common/geometry_keypad.h"

namespace drills::menu05_1 {
namespace {

// Each value is the choice's index, the same one the question's answer uses. The panels name their
// buttons from these arrays by position, so the order matters.
constexpr CellSelector kCandidates[] = {{"AButton", 0}, {"IButton", 1}, {"UButton", 2}, {"EButton", 3}, {"OButton", 4}};
constexpr CellSelector kNames[] = {{"1Answer", 0}, {"2Answer", 1}, {"3Answer", 2}, {"4Answer", 3}, {"5Answer", 4}};

}  // namespace

// Three wrong choices bring the hint in both choice levels; this one also sets a warning shake.
const DrillButtonSpec kEasyButtons = LevelButtons(
    {5, 1, 1}, {.selectors = kCandidates, .choice = {.checks = true, .hintAtWrong = 3, .warningShake = 0.1f}});
const DrillButtonSpec kNomalButtons = LevelButtons({5, 1, 2}, geometry::kEraserKeypadButtons);
const DrillButtonSpec kDifficultButtons =
    LevelButtons({5, 1, 3}, {.selectors = kNames, .choice = {.checks = true, .hintAtWrong = 3}});
const DrillButtonSpec kDifficult1Buttons = LevelButtons({5, 1, 4}, geometry::kEraserKeypadButtons);

}  // namespace drills::menu05_1
