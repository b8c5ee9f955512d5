// Unit 13_2's button tables.
#include "drills/fractions/menu13_2/menu13_2_levels.h"

namespace drills::menu13_2 {
namespace {

// The numbers are the choice indices that the modes compare as answers; the panel builders take
// the names from here, in this order.
constexpr CellSelector kThreeChoices[] = {{"AnswerText1", 0}, {"AnswerText2", 1}, {"AnswerText3", 2}};
constexpr CellSelector kTwoChoices[] = {{"AnswerText1", 0}, {"AnswerText2", 1}};

}  // namespace

// The header's extern declarations give these const tables external linkage, so the panels and the
// button classes share one object.
const DrillButtonSpec kEasyButtons =
    LevelButtons({13, 2, 1}, {.selectors = kThreeChoices, .choice = {.checks = true, .wrongSound = false}});
const DrillButtonSpec kNomalButtons =
    LevelButtons({13, 2, 2}, {.selectors = kTwoChoices, .choice = {.checks = true, .wrongSound = false}});
const DrillButtonSpec kDifficultButtons =
    LevelButtons({13, 2, 3}, {.digitsTypeDuringHint = true, .confirmRestsUnderHint = true});

}  // namespace drills::menu13_2
