#pragma once
// The numbers and texts of one question of unit 7_1, as its makers draw and write them.
//
//   drills::menu07_1::ExpressionNumbers n;           // all 0 when the scene loads
//   CrateMoneyLeftQuestion(random, n);               // draws over the previous question's numbers
//   ExpressionTexts t = MoneyLeftTexts(n);           // the expression and the hint texts
//
// The fields are those of the unit's modes; each level uses some of them. A maker draws into the
// fields in place, so its no-repeat rules compare with what the previous question left there,
// whatever its type or level.
#include <array>
#include <string>
#include <vector>

#include "drills/common/drill_draws.h"

namespace drills::menu07_1 {

struct ExpressionNumbers {
  int m_nAnswerNumber = 0;
  int m_nMondaiType = 0;    // the sentence (levels 1 and 2)
  int m_nMotteiruKane = 0;  // the money M (levels 1 and 2)
  int m_nQuestionType = 0;  // the kind of expression (levels 3 to 5)
  int m_nNumber1 = 0, m_nNumber2 = 0, m_nNumber3 = 0, m_nNumber4 = 0;
};

struct ExpressionTexts {
  std::string expression;
  std::vector<std::string> hints;        // the hint group's texts, child 0 first
  std::array<int, 3> sentenceNumbers{};  // levels 1 and 2: what "1Num1", "2Num2", "3Num3" stand for
};

using CrateExpression = void (*)(DrillRandom& random, ExpressionNumbers& n);
using WriteExpression = ExpressionTexts (*)(const ExpressionNumbers& n);

}  // namespace drills::menu07_1
