/*
 * Ties each level to its question maker, its text writer and its sentences, and to the button spec
 * its panel is built with.
 */
#include "drills/numbers/menu07_1/menu07_1_levels.h"

#include "drills/common/numbers_keypad.h"
#include "drills/numbers/menu07_1/bracket_expressions.h"
#include "drills/numbers/menu07_1/mixed_operation_expressions.h"

namespace drills::menu07_1 {

// The two functions of a row belong together: the writer reads the fields that the maker has
// drawn.
const ExpressionLevel kEasyLevel = {&CrateMoneyLeftQuestion, &MoneyLeftTexts, kMoneyLeftSentences};
const ExpressionLevel kNomalLevel = {&CratePeopleQuestion, &PeopleTexts, kPeopleSentences};
// The empty span makes ExpressionMode skip both the building of the lists and the writing of a
// sentence.
const ExpressionLevel kDifficultLevel = {&CrateBracketQuestion, &BracketTexts, {}};
const ExpressionLevel kDifficult1Level = {&CrateMixedOperationQuestion, &MixedOperationTexts, {}};
const ExpressionLevel kDifficult2Level = {&CrateFourNumberQuestion, &FourNumberTexts, {}};

const DrillButtonSpec kEasyButtons = LevelButtons({7, 1, 1}, numbers::kRedHintKeypadButtons);
const DrillButtonSpec kNomalButtons = LevelButtons({7, 1, 2}, numbers::kRedHintKeypadButtons);
const DrillButtonSpec kDifficultButtons = LevelButtons({7, 1, 3}, numbers::kRedHintKeypadButtons);
const DrillButtonSpec kDifficult1Buttons = LevelButtons({7, 1, 4}, numbers::kRedHintKeypadButtons);
const DrillButtonSpec kDifficult2Buttons = LevelButtons({7, 1, 5}, numbers::kRedHintKeypadButtons);

}  // namespace drills::menu07_1
