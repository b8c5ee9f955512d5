#include "drills/numbers/menu07_1/menu07_1_levels.h"

#include "drills/numbers/keypad_buttons.h"
#include "drills/numbers/menu07_1/bracket_expressions.h"
#include "drills/numbers/menu07_1/mixed_operation_expressions.h"

namespace drills::menu07_1 {

const ExpressionLevel kEasyLevel = {"CMenu7_1ContentsSceneEasyMode", 1, &CrateMoneyLeftQuestion, &MoneyLeftTexts,
                                    kMoneyLeftSentences};
const ExpressionLevel kNomalLevel = {"CMenu7_1ContentsSceneNomalMode", 2, &CratePeopleQuestion, &PeopleTexts,
                                     kPeopleSentences};
const ExpressionLevel kDifficultLevel = {
    "CMenu7_1ContentsSceneDifficultMode", 3, &CrateBracketQuestion, &BracketTexts, {}};
const ExpressionLevel kDifficult1Level = {
    "CMenu7_1ContentsSceneDifficult1Mode", 4, &CrateMixedOperationQuestion, &MixedOperationTexts, {}};
const ExpressionLevel kDifficult2Level = {
    "CMenu7_1ContentsSceneDifficult2Mode", 5, &CrateFourNumberQuestion, &FourNumberTexts, {}};

const DrillButtonSpec kEasyButtons = LevelButtons({7, 1, 1}, numbers::kRedHintKeypadButtons);
const DrillButtonSpec kNomalButtons = LevelButtons({7, 1, 2}, numbers::kRedHintKeypadButtons);
const DrillButtonSpec kDifficultButtons = LevelButtons({7, 1, 3}, numbers::kRedHintKeypadButtons);
const DrillButtonSpec kDifficult1Buttons = LevelButtons({7, 1, 4}, numbers::kRedHintKeypadButtons);
const DrillButtonSpec kDifficult2Buttons = LevelButtons({7, 1, 5}, numbers::kRedHintKeypadButtons);

}  // namespace drills::menu07_1
