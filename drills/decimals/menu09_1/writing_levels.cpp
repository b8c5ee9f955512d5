/*
 * Defines the button settings that the level button classes take as template arguments. The header
 * has to come first: its extern declarations give these const objects external linkage, which a
 * namespace-level const lacks by default.
 */
#include "drills/decimals/menu09_1/writing_levels.h"

#include "drills/common/chapter9_keypad.h"

namespace drills::menu09_1 {

const DrillButtonSpec kEasyButtons =
    ChapterNineButtons("CMenu9_1ContentsSceneEasyModeButton", "EasyMode", "EasyNextButton");
// A count has no point key.
const DrillButtonSpec kNomalButtons = ChapterNineButtons("CMenu9_1ContentsSceneNomalModeButton", "NomalMode",
                                                         "NomalNextButton", kNextLevelOpens,
                                                         kChapterNineKeysWithoutPoint);
const DrillButtonSpec kDifficultButtons = ChapterNineButtons("CMenu9_1ContentsSceneDifficultModeButton",
                                                             "DifficultMode", "DifficultNextButton");
const DrillButtonSpec kDifficult1Buttons = ChapterNineButtons(
    "CMenu9_1ContentsSceneDifficult1ModeButton", "Difficult1Mode", "Difficult1NextButton");
// The last of the five levels passes kAllCleared in that position instead.
const DrillButtonSpec kDifficult2Buttons = ChapterNineButtons(
    "CMenu9_1ContentsSceneDifficult2ModeButton", "Difficult2Mode", "Difficult2NextButton", kAllCleared);

}  // namespace drills::menu09_1
