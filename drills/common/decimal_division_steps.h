#pragma once
// The worked hint of a long division of a decimal by a whole number, as the chapter-12 levels
// write it: the numbers of its steps, the text of a row in the worked columns, and where the rows
// stand in a hint group made from kOneStepDivision, kTwoStepDivision or kThreeStepDivision
// (column_figure.h), or from a division with a remainder laid out alike.
//
//   using drills::Decimal;
//   const auto steps = drills::DecimalDivisionSteps(Decimal::Ratio(1115, 2), 5, Decimal::Ratio(223, 2), 0);
//   steps[0].product;                           // 10: 5 x 2, the ones
//   steps[0].difference;                        // 1.15
//   drills::WorkedRow(steps[0].product, 0, 2);  // "10<color=#ffffff>.00</color>"
//   drills::WriteWorkedDivision(hint, {first, difference, second}, "2.23");   // children 0, 2, 3 and 6
//
// One step is taken for each place of the quotient from `highest` (0 the ones, -1 the tenths) down
// to its last place: its product is the divisor times that digit in its place, its difference what
// is left of the dividend after it.
//
// A row stands right-aligned on the column of the figure's last place, so its digits keep their
// columns: WorkedRow writes the value to `places` places (cut, not rounded: the next digit is
// brought down later), its point white, then white zeros for the columns after it; a whole
// number's point and zeros are white. A value below 1 shows its leading "0.", has it white or
// leaves it out (Lead), as the level writes it.
//
// In the group, the rows alternate product and difference: row j stands at child j + (j + 1) / 2,
// between the fixed rules, and the quotient at child 3 x the count of steps.
#include <initializer_list>
#include <string>
#include <vector>

#include "drills/common/decimal.h"
#include "engine/scene/scene_object.h"

namespace drills {

struct DecimalDivisionStep {
  Decimal product, difference;
};

std::vector<DecimalDivisionStep> DecimalDivisionSteps(const Decimal& dividend, const Decimal& divisor,
                                                      const Decimal& quotient, int highest);

enum class Lead { Shown, White, Left };

std::string WorkedRow(const Decimal& value, int places, int columns, Lead lead = Lead::Shown);

void WriteWorkedDivision(const engine::SceneObject& group, std::initializer_list<std::string> rows,
                         const std::string& quotient);
// A division into ones and tenths that comes out even, in a kTwoStepDivision group: the first
// product with its point and place white, what is left (the difference, and the second product,
// which takes it all) with its point white, the quotient in tenths.
void WriteTenthsDivision(const engine::SceneObject& group, const Decimal& dividend, const Decimal& divisor,
                         const Decimal& quotient);
// A level with kinds of divisions: the panel's figure (child 1) holds one division a kind, each
// with its frame at child 0 (the divisor at 0/0, the dividend at 0/1) and its worked rows at child
// 1. Kind `kind` of the first `kinds` alone in view, its frame written; returns its worked rows, or
// null where the layout lacks them.
engine::SceneObject* ShowKindDivision(const engine::SceneObject& panel, int kind, int kinds, const std::string& divisor,
                                      const std::string& dividend);

}  // namespace drills
