/*
 * Binds each of the four levels to its question maker, text function and layout, and to its button
 * table. The header's mode and button classes take these constants as template arguments, and its
 * extern declarations give them the external linkage that a plain namespace-scope const would
 * lack.
 */
#include "drills/numbers/menu07_2/menu07_2_levels.h"

#include "drills/numbers/keypad_buttons.h"

namespace drills::menu07_2 {

// Maker and text function must belong together, since the text is built from the very fields that
// the maker fills.
const CalculationRuleLevel kEasyLevel = {
    "CMenu7_2ContentsSceneEasyMode", 1, 2, RuleLayout::OneText, &CrateCommutativeQuestion, &CommutativeTexts};
const CalculationRuleLevel kNomalLevel = {
    "CMenu7_2ContentsSceneNomalMode", 2, 2, RuleLayout::TwoTexts, &CrateAssociativeQuestion, &AssociativeTexts};
const CalculationRuleLevel kDifficultLevel = {
    "CMenu7_2ContentsSceneDifficultMode", 3, 2, RuleLayout::TwoForms, &CrateDistributiveQuestion, &DistributiveTexts};
const CalculationRuleLevel kDifficult1Level = {
    "CMenu7_2ContentsSceneDifficult1Mode", 4, 5, RuleLayout::NearHundred, &CrateNearHundredQuestion, &NearHundredTexts};

const DrillButtonSpec kEasyButtons =
    numbers::KeypadButtons("CMenu7_2ContentsSceneEasyModeButton", "EasyMode", "EasyNextButton", kNextLevelOpens, false);
const DrillButtonSpec kNomalButtons = numbers::KeypadButtons("CMenu7_2ContentsSceneNomalModeButton", "NomalMode",
                                                             "NomalNextButton", kNextLevelOpens, false);
const DrillButtonSpec kDifficultButtons = numbers::KeypadButtons(
    "CMenu7_2ContentsSceneDifficultModeButton", "DifficultMode", "DifficultNextButton", kNextLevelOpens, false);
// Only the last level carries kAllCleared; the three before it carry kNextLevelOpens.
const DrillButtonSpec kDifficult1Buttons = numbers::KeypadButtons(
    "CMenu7_2ContentsSceneDifficult1ModeButton", "Difficult1Mode", "Difficult1NextButton", kAllCleared, false);

}  // namespace drills::menu07_2
