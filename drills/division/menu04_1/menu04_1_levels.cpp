/*
 * Supplies the fixed questions of levels 1 and 2 and the button specs of all three levels.
 */
#include "drills/division/menu04_1/menu04_1_levels.h"

namespace drills::menu04_1 {
namespace {

// Each row holds the text, the answer and the divisor. The panel draws answer / 10 tiles in each
// of divisor boxes: "60 ÷ 3" gives 3 boxes of 2.
constexpr FixedQuestion kTensQuestions[] = {
    {"40 ÷ 2", 20, 2}, {"60 ÷ 2", 30, 2}, {"60 ÷ 3", 20, 3}, {"80 ÷ 2", 40, 2}, {"80 ÷ 4", 20, 4}, {"90 ÷ 3", 30, 3},
};
constexpr FixedQuestion kHundredsQuestions[] = {
    {"300 ÷ 3", 100, 3}, {"400 ÷ 2", 200, 2}, {"600 ÷ 2", 300, 2}, {"600 ÷ 3", 200, 3},
    {"700 ÷ 7", 100, 7}, {"800 ÷ 2", 400, 2}, {"800 ÷ 4", 200, 4}, {"900 ÷ 3", 300, 3},
};

}  // namespace

// The first number matches the answers' length, two digits here and three for the hundreds.
const FixedQuestionLevel kEasyLevel = {{2}, kTensQuestions};
const FixedQuestionLevel kNomalLevel = {{3}, kHundredsQuestions};

const DrillButtonSpec kEasyButtons =
    LevelButtons({4, 1, 1}, {.editingKeys = kEraser_Button, .digitsTypeDuringHint = true});
const DrillButtonSpec kNomalButtons =
    LevelButtons({4, 1, 2}, {.editingKeys = kEraser_Button, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficultButtons =
    LevelButtons({4, 1, 3}, {.editingKeys = kEraser_Button, .digitsTypeDuringHint = true});

}  // namespace drills::menu04_1
