// Unit 8_4's rows and button tables.
#include "drills/division/menu08_4/menu08_4_levels.h"

namespace drills::menu08_4 {
namespace {

// Rows are {divisor, quotient}. Of kFactLoops it keeps just 3 × 2, 3 × 3 and 4 × 2, so the reduced
// dividend has one digit.
bool ProductAtMostNine(const QuestionRow& r) { return r[0] * r[1] <= 9; }
bool Always(const QuestionRow&) { return true; }
// Rows are {divisor, quotient tens, quotient ones}. The lower bound drops 4 × 25 = 100 as well as
// two-digit dividends; kLongLoops reaches 9 × 59 = 531 at most.
bool ThreeDigitDividend(const QuestionRow& r) {
  const int w = r[0] * (10 * r[1] + r[2]);
  return w >= 101 && w <= 999;
}
// Starting at 11 drops 5 × 2 = 10 too; the largest product kept is 9 × 9 = 81.
bool TwoDigitProduct(const QuestionRow& r) { return r[0] * r[1] >= 11 && r[0] * r[1] <= 99; }

constexpr LoopRange kFactLoops[] = {{3, 9}, {2, 9}};
constexpr LoopRange kHundredsLoops[] = {{2, 9}, {1, 9}};
constexpr LoopRange kLongLoops[] = {{3, 9}, {2, 5}, {2, 9}};

// The panels give BuildControls the same two names, so a rename has to be made in both places.
constexpr EditingKey kKeys[] = {{"BackSpaceButton", EditAction::BackSpace}, {"EraserButton", EditAction::Erase}};

}  // namespace

const RulesOfDivisionLevel kEasyLevel = {RuleQuestion::ScaledFact, {kFactLoops, &ProductAtMostNine}};
const RulesOfDivisionLevel kNomalLevel = {RuleQuestion::Hundreds, {kHundredsLoops, &Always}};
const RulesOfDivisionLevel kDifficultLevel = {RuleQuestion::LongDivision, {kLongLoops, &ThreeDigitDividend}};
const RulesOfDivisionLevel kDifficult1Level = {RuleQuestion::Prices, {kFactLoops, &TwoDigitProduct}};

const DrillButtonSpec kEasyButtons = LevelButtons({8, 4, 1}, {.editingKeys = kKeys, .digitsTypeDuringHint = true});
const DrillButtonSpec kNomalButtons = LevelButtons({8, 4, 2}, {.editingKeys = kKeys, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficultButtons = LevelButtons({8, 4, 3}, {.editingKeys = kKeys, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficult1Buttons =
    LevelButtons({8, 4, 4}, {.editingKeys = kKeys, .digitsTypeDuringHint = true});

}  // namespace drills::menu08_4
