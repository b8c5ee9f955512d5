/*
 * Defines each level's button set from its chapter, unit and level numbers. The header's extern
 * declarations let these constants serve as template arguments in other files.
 */
#include "drills/decimals/menu09_1/menu09_1_levels.h"

#include "drills/common/chapter9_keypad.h"

namespace drills::menu09_1 {

const DrillButtonSpec kEasyButtons = LevelButtons({9, 1, 1}, kChapterNineButtons);
// A count has no point key.
const DrillButtonSpec kNomalButtons = LevelButtons({9, 1, 2}, kChapterNineCountButtons);
const DrillButtonSpec kDifficultButtons = LevelButtons({9, 1, 3}, kChapterNineButtons);
const DrillButtonSpec kDifficult1Buttons = LevelButtons({9, 1, 4}, kChapterNineButtons);
const DrillButtonSpec kDifficult2Buttons = LevelButtons({9, 1, 5}, kChapterNineButtons);

}  // namespace drills::menu09_1
