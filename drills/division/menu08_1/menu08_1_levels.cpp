// Unit 8_1's rows and button tables.
#include "drills/division/menu08_1/menu08_1_levels.h"

namespace drills::menu08_1 {
namespace {

// WriteQuestion fills 1Num1 with the dividend, the money at hand, and 2Num2 with the divisor, the
// price of one.
constexpr WordProblem kMoneyProblems[] = {
    {"1Num1円で1本2Num2円のえん筆は何本買えていくらあまりますか。"},
    {"1Num1円で1こ2Num2円のせんべいは何こ買えていくらあまりますか。"},
    {"1Num1円で1こ2Num2円のあめは何こ買えていくらあまりますか。"},
    {"1Num1円で1こ2Num2円のガムは何こ買えていくらあまりますか。"},
    {"1Num1円で1こ2Num2円のチョコレートは何こ買えていくらあまりますか。"},
};
// These cell numbers must agree with TensDivisorMode::AnswerText, which gives the quotient for
// cell 0 and the remainder for any other.
constexpr CellSelector kCells[] = {{"AnswerNumber", 0}, {"AmariNumber", 1}};
constexpr EditingKey kEasyKeys[] = {{"EraserButton", EditAction::Erase}, {"BackSpaceButton", EditAction::BackSpace}};
constexpr EditingKey kCellKeys[] = {{"EraserButton", EditAction::Erase}};

}  // namespace

// Divisors 30 to 60 and quotients 3 to 6, so at most 60 * 6 = 360. Raising either 6 also needs
// more groups or tiles in BuildTensPicture.
const TensDivisorLevel kEasyLevel = {3, 6, 3, 6, false, {}};
// A level with a remainder needs a smallest tens digit of at least 2, because the remainder's tens
// are drawn from 1 to one less than the divisor's.
const TensDivisorLevel kNomalLevel = {3, 9, 4, 8, true, {}};
const TensDivisorLevel kDifficultLevel = {3, 7, 3, 7, true, kMoneyProblems};

const DrillButtonSpec kEasyButtons = LevelButtons({8, 1, 1}, {.editingKeys = kEasyKeys, .digitsTypeDuringHint = true});
const DrillButtonSpec kNomalButtons =
    LevelButtons({8, 1, 2}, {.selectors = kCells, .editingKeys = kCellKeys, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficultButtons =
    LevelButtons({8, 1, 3}, {.selectors = kCells, .editingKeys = kCellKeys, .digitsTypeDuringHint = true});

}  // namespace drills::menu08_1
