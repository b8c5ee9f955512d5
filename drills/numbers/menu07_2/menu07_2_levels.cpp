#include "drills/numbers/menu07_2/menu07_2_levels.h"

namespace drills::menu07_2 {
namespace {

constexpr EditingKey kEditingKeys[] = {{"EraserButton", EditAction::Erase}, {"BackSpaceButton", EditAction::BackSpace}};

constexpr DrillButtonSpec Buttons(const char* className, const char* modeObject, const char* nextButton,
                                  const char* message) {
  return {className, modeObject, nextButton, {}, message, false, "KakuninnButton", kEditingKeys};
}

}  // namespace

const CalculationRuleLevel kEasyLevel = {"CMenu7_2ContentsSceneEasyMode", 1, 2, RuleLayout::OneText,
                                         &CrateCommutativeQuestion, &CommutativeTexts};
const CalculationRuleLevel kNomalLevel = {"CMenu7_2ContentsSceneNomalMode", 2, 2, RuleLayout::TwoTexts,
                                          &CrateAssociativeQuestion, &AssociativeTexts};
const CalculationRuleLevel kDifficultLevel = {"CMenu7_2ContentsSceneDifficultMode", 3, 2, RuleLayout::TwoForms,
                                              &CrateDistributiveQuestion, &DistributiveTexts};
const CalculationRuleLevel kDifficult1Level = {"CMenu7_2ContentsSceneDifficult1Mode", 4, 5, RuleLayout::NearHundred,
                                               &CrateNearHundredQuestion, &NearHundredTexts};

const DrillButtonSpec kEasyButtons =
    Buttons("CMenu7_2ContentsSceneEasyModeButton", "EasyMode", "EasyNextButton", kNextLevelOpens);
const DrillButtonSpec kNomalButtons =
    Buttons("CMenu7_2ContentsSceneNomalModeButton", "NomalMode", "NomalNextButton", kNextLevelOpens);
const DrillButtonSpec kDifficultButtons =
    Buttons("CMenu7_2ContentsSceneDifficultModeButton", "DifficultMode", "DifficultNextButton", kNextLevelOpens);
const DrillButtonSpec kDifficult1Buttons =
    Buttons("CMenu7_2ContentsSceneDifficult1ModeButton", "Difficult1Mode", "Difficult1NextButton", kAllCleared);

}  // namespace drills::menu07_2
