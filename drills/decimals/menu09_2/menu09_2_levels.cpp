#include "drills/decimals/menu09_2/menu09_2_levels.h"

#include "drills/common/chapter9_keypad.h"

namespace drills::menu09_2 {
namespace {

// Level 3's choices: the left and right number of each pair.
constexpr CellSelector kChoices[] = {{"Question1LeftText", 0},  {"Question1RightText", 1}, {"Question2LeftText", 2},
                                     {"Question2RightText", 3}, {"Question3LeftText", 4},  {"Question3RightText", 5},
                                     {"Question4LeftText", 6},  {"Question4RightText", 7}};

}  // namespace

const DrillButtonSpec kEasyButtons = LevelButtons({9, 2, 1}, kChapterNineButtons);
// A count has no point key.
const DrillButtonSpec kNomalButtons = LevelButtons({9, 2, 2}, kChapterNineCountButtons);
// "KakuninButton" (one n) checks the choices, marks them at the third wrong answer and, once the
// marks show, makes the next question; the choices stay open under the marks.
const DrillButtonSpec kDifficultButtons = LevelButtons({9, 2, 3}, {.selectors = kChoices,
                                                                   .choice = {.checks = true, .hintAtWrong = 3},
                                                                   .selectorsActDuringHint = true,
                                                                   .nextButtonName = "KakuninButton"});
// The unit's last level, with its own spelling of the message.
const DrillButtonSpec kDifficult1Buttons =
    LevelButtons({9, 2, 4}, {.editingKeys = kChapterNineKeys, .message = "すべてクリアーしました。"});

}  // namespace drills::menu09_2
