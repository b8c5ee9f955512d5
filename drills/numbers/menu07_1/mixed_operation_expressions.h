#pragma once
// The questions of unit 7_1 levels 4 and 5: multiplication and division before addition and
// subtraction, without brackets and with them. Numbers that must fit together come from candidate
// lists built afresh for each question; level 5's hints of types 2 to 5 take two lines, the first
// step's value green, the value after it red.
//
//   CrateMixedOperationQuestion(random, n);   // "300 － 15 × 6", hint "300 － 90 ＝ 210"
//
// Every answer is a whole number of at least 1; each division divides exactly.
#include "drills/common/question_table.h"
#include "drills/numbers/menu07_1/expression_question.h"

namespace drills::menu07_1 {

// The candidate lists, built in ascending order for each question. Level 4: pairs (x, y) with
// x 10..30, y 2..9 and a product that is a multiple of 10; pairs (i, y) with i 10..t, y 2..9 and
// 10 i / y a multiple of 10 (the pair shown is 10 i, y).
QuestionTable ProductList();
QuestionTable QuotientList(int t);
// Level 5's lists by type, for the numbers drawn before them.
QuestionTable DivisionBelowList(int product);  // type 1: (x, y), y divides x, x / y < product
QuestionTable QuotientTimesBelowList(int n1);  // type 2: (x, y, z), (x / y) z < n1
QuestionTable DivisionInBracketList();         // type 3: (x, y, z), z divides y, y / z < x
QuestionTable MultipleOfList(int n4);          // type 4: (x, y, z), z < x y, N4 divides x y - z
QuestionTable DifferenceTimesList();           // type 5: (w, x, y, z), x > y, z divides w (x - y)

void CrateMixedOperationQuestion(DrillRandom& random, ExpressionNumbers& n);
ExpressionTexts MixedOperationTexts(const ExpressionNumbers& n);
void CrateFourNumberQuestion(DrillRandom& random, ExpressionNumbers& n);
ExpressionTexts FourNumberTexts(const ExpressionNumbers& n);

}  // namespace drills::menu07_1
