#pragma once
// The questions of unit 7_1 levels 1 to 3: the money left after buying two things, M - (a + b);
// for how many people a sum buys a set of two things, M / (a + b); and six kinds of three-number
// expressions with one pair of brackets, the bracket's value red in the hint.
//
//   CrateBracketQuestion(random, n);   // "700 －（ 150 ＋ 120 ）", hint "700 －（ 270 ）＝ 430"
//
// Every answer is a whole number: at least 20 yen of change, 3 to 6 people, 10 or more.
#include <span>

#include "drills/common/word_problems.h"
#include "drills/numbers/menu07_1/expression_question.h"

namespace drills::menu07_1 {

// The sentences, with "1Num1" to "3Num3" for the numbers.
extern const std::span<const WordProblem> kMoneyLeftSentences;  // 1Num1 M, 2Num2 a, 3Num3 b
extern const std::span<const WordProblem> kPeopleSentences;     // 1Num1 a, 2Num2 b, 3Num3 M

void CrateMoneyLeftQuestion(DrillRandom& random, ExpressionNumbers& n);
ExpressionTexts MoneyLeftTexts(const ExpressionNumbers& n);
void CratePeopleQuestion(DrillRandom& random, ExpressionNumbers& n);
ExpressionTexts PeopleTexts(const ExpressionNumbers& n);
void CrateBracketQuestion(DrillRandom& random, ExpressionNumbers& n);
ExpressionTexts BracketTexts(const ExpressionNumbers& n);

}  // namespace drills::menu07_1
