/*
 * Defines for each level a table that ExpressionMode reads (maker, writer, sentences) and a button
 * spec that the panel builders read. Maker and writer in one table must belong together, since the
 * writer interprets the type number the maker stored.
 */
#include "drills/numbers/menu07_1/menu07_1_levels.h"

#include "drills/numbers/keypad_buttons.h"
#include "drills/numbers/menu07_1/bracket_expressions.h"
#include "drills/numbers/menu07_1/mixed_operation_expressions.h"

namespace drills::menu07_1 {

// The sentence span is copied while globals are initialised, so kMoneyLeftSentences has to be
// constant-initialised; otherwise the copy could be taken before it is set. The same holds for
// level 2.
const ExpressionLevel kEasyLevel = {"CMenu7_1ContentsSceneEasyMode", 1, &CrateMoneyLeftQuestion, &MoneyLeftTexts,
                                    kMoneyLeftSentences};
const ExpressionLevel kNomalLevel = {"CMenu7_1ContentsSceneNomalMode", 2, &CratePeopleQuestion, &PeopleTexts,
                                     kPeopleSentences};
// The empty span is what marks a level without sentences; there is no separate flag for it.
const ExpressionLevel kDifficultLevel = {
    "CMenu7_1ContentsSceneDifficultMode", 3, &CrateBracketQuestion, &BracketTexts, {}};
const ExpressionLevel kDifficult1Level = {
    "CMenu7_1ContentsSceneDifficult1Mode", 4, &CrateMixedOperationQuestion, &MixedOperationTexts, {}};
const ExpressionLevel kDifficult2Level = {
    "CMenu7_1ContentsSceneDifficult2Mode", 5, &CrateFourNumberQuestion, &FourNumberTexts, {}};

const DrillButtonSpec kEasyButtons =
    numbers::KeypadButtons("CMenu7_1ContentsSceneEasyModeButton", "EasyMode", "EasyNextButton", kNextLevelOpens, true);
const DrillButtonSpec kNomalButtons = numbers::KeypadButtons("CMenu7_1ContentsSceneNomalModeButton", "NomalMode",
                                                             "NomalNextButton", kNextLevelOpens, true);
const DrillButtonSpec kDifficultButtons = numbers::KeypadButtons(
    "CMenu7_1ContentsSceneDifficultModeButton", "DifficultMode", "DifficultNextButton", kNextLevelOpens, true);
const DrillButtonSpec kDifficult1Buttons = numbers::KeypadButtons(
    "CMenu7_1ContentsSceneDifficult1ModeButton", "Difficult1Mode", "Difficult1NextButton", kNextLevelOpens, true);
// The last level passes kAllCleared where the four before it pass kNextLevelOpens, as no level
// follows it.
const DrillButtonSpec kDifficult2Buttons = numbers::KeypadButtons(
    "CMenu7_1ContentsSceneDifficult2ModeButton", "Difficult2Mode", "Difficult2NextButton", kAllCleared, true);

}  // namespace drills::menu07_1
