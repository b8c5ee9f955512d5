#include "drills/decimals/menu09_1/writing_levels.h"

#include "drills/common/chapter9_keypad.h"

namespace drills::menu09_1 {
namespace {

constexpr const char* kNextLevelOpens = "次の練習ができるようになりました。";

}  // namespace

const DrillButtonSpec kEasyButtons =
    ChapterNineButtons("CMenu9_1ContentsSceneEasyModeButton", "EasyMode", "EasyNextButton", kNextLevelOpens);
// A count has no point key.
const DrillButtonSpec kNomalButtons = ChapterNineButtons("CMenu9_1ContentsSceneNomalModeButton", "NomalMode",
                                                         "NomalNextButton", kNextLevelOpens,
                                                         kChapterNineKeysWithoutPoint);
const DrillButtonSpec kDifficultButtons = ChapterNineButtons("CMenu9_1ContentsSceneDifficultModeButton",
                                                             "DifficultMode", "DifficultNextButton", kNextLevelOpens);
const DrillButtonSpec kDifficult1Buttons = ChapterNineButtons(
    "CMenu9_1ContentsSceneDifficult1ModeButton", "Difficult1Mode", "Difficult1NextButton", kNextLevelOpens);
const DrillButtonSpec kDifficult2Buttons = ChapterNineButtons(
    "CMenu9_1ContentsSceneDifficult2ModeButton", "Difficult2Mode", "Difficult2NextButton", "すべてクリアしました。");

}  // namespace drills::menu09_1
