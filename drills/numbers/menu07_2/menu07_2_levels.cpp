/*
 * Gives each level its entry length, layout, question maker and text writer, and its button spec.
 */
#include "drills/numbers/menu07_2/menu07_2_levels.h"

#include "drills/common/numbers_keypad.h"

namespace drills::menu07_2 {

// The cap of 2 obliges the maker to keep L, the answer, at 99 or below.
const CalculationRuleLevel kEasyLevel = {2, RuleLayout::OneText, &CrateCommutativeQuestion, &CommutativeTexts};
const CalculationRuleLevel kNomalLevel = {2, RuleLayout::TwoTexts, &CrateAssociativeQuestion, &AssociativeTexts};
const CalculationRuleLevel kDifficultLevel = {2, RuleLayout::TwoForms, &CrateDistributiveQuestion, &DistributiveTexts};
// The answer here is a whole product, which outgrows two digits quickly: 98 × 7 is already 686.
const CalculationRuleLevel kDifficult1Level = {5, RuleLayout::NearHundred, &CrateNearHundredQuestion,
                                               &NearHundredTexts};

const DrillButtonSpec kEasyButtons = LevelButtons({7, 2, 1}, numbers::kKeypadButtons);
const DrillButtonSpec kNomalButtons = LevelButtons({7, 2, 2}, numbers::kKeypadButtons);
const DrillButtonSpec kDifficultButtons = LevelButtons({7, 2, 3}, numbers::kKeypadButtons);
const DrillButtonSpec kDifficult1Buttons = LevelButtons({7, 2, 4}, numbers::kKeypadButtons);

}  // namespace drills::menu07_2
