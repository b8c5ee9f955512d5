/*
 * Makes a question in two steps: a Crate function picks the kind of expression, draws its numbers
 * and stores the answer, and the matching Texts function rebuilds expression and hint from the
 * stored numbers. The two agree only through m_nQuestionType, so a kind has to be changed in both.
 * Where numbers depend on each other, a list function enumerates the rows that fit and PickRow
 * takes one.
 */
#include "drills/numbers/menu07_1/mixed_operation_expressions.h"

#include "drills/common/number_forms.h"

namespace drills::menu07_1 {
namespace {

constexpr const char* kRed = "#ff0000";
constexpr const char* kGreen = "#009900";

std::string P(int n) { return Plain(n); }
std::string Red(int n) { return Coloured(kRed, Plain(n)); }
std::string Green(int n) { return Coloured(kGreen, Plain(n)); }

// Both ends are included. Starting at 2 keeps 0 out of the divisors, which the list rules use with
// % and /, and spares trivial steps by 1.
constexpr LoopRange kDigit{2, 9};
constexpr LoopRange kProductLoops[] = {{10, 30}, kDigit};
constexpr LoopRange kDivisionLoops[] = {{2, 15}, kDigit};
constexpr LoopRange kQuotientTimesLoops[] = {{10, 29}, kDigit, kDigit};
// Lists of three numbers use the first three of these loops.
constexpr LoopRange kDigitLoops[] = {kDigit, kDigit, kDigit, kDigit};

// The picked row; a list that came out empty (a slip in its rule, logged by the pick) gives the
// loops' lower ends, so no division is by 0.
QuestionRow PickRow(const QuestionTable& table, DrillRandom& random, QuestionRow fallback) {
  // The row is returned by value because callers pass temporary tables, which are gone at the end
  // of the statement.
  const QuestionRow* row = table.Pick(random);
  return row ? *row : fallback;
}

}  // namespace

// 15 × 6 = 90 is kept, 15 × 7 = 105 is not.
QuestionTable ProductList() {
  return QuestionTable::Where(kProductLoops, [](const QuestionRow& r) { return r[0] * r[1] % 10 == 0; });
}

// The test also proves the division exact: a remainder would be a multiple of 10 yet smaller than
// y, which is at most 9, so it is 0. 120 ÷ 4 = 30 is kept, 130 ÷ 4 gives 32 and is dropped.
QuestionTable QuotientList(int t) {
  const LoopRange loops[] = {{10, t}, kDigit};
  return QuestionTable::Where(loops, [](const QuestionRow& r) { return 10 * r[0] / r[1] % 10 == 0; });
}

// The strict limit keeps the answer at 1 or more. It bites for 2 × 3 = 6, where 12 ÷ 2 and 14 ÷ 2
// are dropped.
QuestionTable DivisionBelowList(int product) {
  return QuestionTable::Where(kDivisionLoops,
                              [product](const QuestionRow& r) { return r[0] % r[1] == 0 && r[0] / r[1] < product; });
}

// Worked from left to right, as the child must: below 10, 12 ÷ 4 × 3 = 9 is kept and 12 ÷ 4 × 4 =
// 12 is dropped.
QuestionTable QuotientTimesBelowList(int n1) {
  return QuestionTable::Where(kQuotientTimesLoops,
                              [n1](const QuestionRow& r) { return r[0] % r[1] == 0 && r[0] / r[1] * r[2] < n1; });
}

QuestionTable DivisionInBracketList() {
  return QuestionTable::Where(std::span(kDigitLoops, 3),
                              [](const QuestionRow& r) { return r[1] % r[2] == 0 && r[1] / r[2] < r[0]; });
}

// The size test comes first because a negative difference can also divide evenly: 2 × 2 － 9 = -5
// would pass for 5.
QuestionTable MultipleOfList(int n4) {
  return QuestionTable::Where(std::span(kDigitLoops, 3), [n4](const QuestionRow& r) {
    const int product = r[0] * r[1];
    return r[2] < product && (product - r[2]) % n4 == 0;
  });
}

// The whole product must be divisible, not the bracket alone: 6 ×（7 － 5）÷ 4 is kept, as 12 ÷ 4 =
// 3.
QuestionTable DifferenceTimesList() {
  return QuestionTable::Where(kDigitLoops,
                              [](const QuestionRow& r) { return r[1] > r[2] && r[0] * (r[1] - r[2]) % r[3] == 0; });
}

void CrateMixedOperationQuestion(DrillRandom& random, ExpressionNumbers& n) {
  // The type carries two choices: below 2 multiplies, otherwise divides; even adds, odd subtracts.
  n.m_nQuestionType = DrawAvoiding(random, 0, 3, n.m_nQuestionType);
  // The ranges keep subtractions positive. Type 1 starts at 300 against a product of at most 30 ×
  // 9 = 270, type 3 at 300 against a quotient of at most 400 ÷ 2 = 200.
  static constexpr struct { int lo, hi, factor; } kFirst[] = {{1, 9, 10}, {3, 8, 100}, {1, 3, 100}, {3, 5, 100}};
  const auto& first = kFirst[n.m_nQuestionType];
  n.m_nNumber1 = DrawAvoidingTimes(random, first.factor, first.lo, first.hi, n.m_nNumber1);
  const int type = n.m_nQuestionType;
  const QuestionRow row =
      type < 2 ? PickRow(ProductList(), random, {10, 2}) : PickRow(QuotientList(type == 2 ? 50 : 40), random, {10, 2});
  // Quotient rows hold a tenth of the dividend, so 24 becomes 240.
  const int x = type < 2 ? row[0] : 10 * row[0], y = row[1];
  n.m_nNumber2 = x;
  n.m_nNumber3 = y;
  const int inner = type < 2 ? x * y : x / y;
  n.m_nAnswerNumber = type % 2 == 0 ? n.m_nNumber1 + inner : n.m_nNumber1 - inner;
}

ExpressionTexts MixedOperationTexts(const ExpressionNumbers& n) {
  const int type = n.m_nQuestionType, n1 = n.m_nNumber1, n2 = n.m_nNumber2, n3 = n.m_nNumber3;
  const std::string sign = type % 2 == 0 ? " ＋ " : " － ";
  const std::string operation = type < 2 ? " × " : " ÷ ";
  const int inner = type < 2 ? n2 * n3 : n2 / n3;
  // The last braces leave sentenceNumbers at zero; without sentences the mode does not read them.
  return {P(n1) + sign + P(n2) + operation + P(n3), {P(n1) + sign + Red(inner) + " ＝ " + P(n.m_nAnswerNumber)}, {}};
}

void CrateFourNumberQuestion(DrillRandom& random, ExpressionNumbers& n) {
  n.m_nQuestionType = DrawAvoiding(random, 0, 5, n.m_nQuestionType);
  switch (n.m_nQuestionType) {
    case 0: {
      n.m_nNumber1 = DrawAvoidingTimes(random, 10, 1, 5, n.m_nNumber1);
      n.m_nNumber2 = DrawAvoiding(random, 1, 5, n.m_nNumber2);
      n.m_nNumber3 = random.Inclusive(2, 9);
      // Redrawn until it differs from the third number, so the second product is not a square.
      int n4 = random.Inclusive(2, 9);
      while (n4 == n.m_nNumber3) n4 = random.Inclusive(2, 9);
      n.m_nNumber4 = n4;
      n.m_nAnswerNumber = n.m_nNumber1 * n.m_nNumber2 + n.m_nNumber3 * n.m_nNumber4;
      break;
    }
    case 1: {
      n.m_nNumber1 = random.Inclusive(2, 9);
      int n2 = random.Inclusive(2, 9);
      while (n2 == n.m_nNumber1) n2 = random.Inclusive(2, 9);
      n.m_nNumber2 = n2;
      // The numbers before the list come first, since their product is the list's limit.
      const int product = n.m_nNumber1 * n.m_nNumber2;
      const QuestionRow r = PickRow(DivisionBelowList(product), random, {2, 2});
      n.m_nNumber3 = r[0];
      n.m_nNumber4 = r[1];
      n.m_nAnswerNumber = product - r[0] / r[1];
      break;
    }
    case 2: {
      n.m_nNumber1 = DrawAvoiding(random, 10, 29, n.m_nNumber1);
      const QuestionRow r = PickRow(QuotientTimesBelowList(n.m_nNumber1), random, {10, 2, 2});
      n.m_nNumber2 = r[0];
      n.m_nNumber3 = r[1];
      n.m_nNumber4 = r[2];
      n.m_nAnswerNumber = n.m_nNumber1 - r[0] / r[1] * r[2];
      break;
    }
    case 3: {
      n.m_nNumber1 = DrawAvoiding(random, 2, 9, n.m_nNumber1);
      const QuestionRow r = PickRow(DivisionInBracketList(), random, {2, 2, 2});
      n.m_nNumber2 = r[0];
      n.m_nNumber3 = r[1];
      n.m_nNumber4 = r[2];
      n.m_nAnswerNumber = n.m_nNumber1 * (r[0] - r[1] / r[2]);
      break;
    }
    case 4: {
      // The divisor is shown last but drawn first, because the list is built for it.
      n.m_nNumber4 = DrawAvoiding(random, 2, 9, n.m_nNumber4);
      const QuestionRow r = PickRow(MultipleOfList(n.m_nNumber4), random, {2, 2, 2});
      n.m_nNumber1 = r[0];
      n.m_nNumber2 = r[1];
      n.m_nNumber3 = r[2];
      n.m_nAnswerNumber = (r[0] * r[1] - r[2]) / n.m_nNumber4;
      break;
    }
    default: {
      const auto [w, x, y, z] = PickRow(DifferenceTimesList(), random, {2, 2, 2, 2});
      n.m_nNumber1 = w;
      n.m_nNumber2 = x;
      n.m_nNumber3 = y;
      n.m_nNumber4 = z;
      // Multiply before dividing: in 6 × 2 ÷ 4 the bracket's 2 alone does not divide by 4.
      n.m_nAnswerNumber = w * (x - y) / z;
      break;
    }
  }
}

// The steps are recomputed with integer division, which is exact for rows from the lists above.
ExpressionTexts FourNumberTexts(const ExpressionNumbers& n) {
  const int n1 = n.m_nNumber1, n2 = n.m_nNumber2, n3 = n.m_nNumber3, n4 = n.m_nNumber4;
  const std::string a = P(n.m_nAnswerNumber);
  switch (n.m_nQuestionType) {
    case 0:
      return {
          P(n1) + " × " + P(n2) + " ＋ " + P(n3) + " × " + P(n4), {P(n1 * n2) + " ＋ " + P(n3 * n4) + " ＝" + a}, {}};
    case 1:
      return {
          P(n1) + " × " + P(n2) + " － " + P(n3) + " ÷ " + P(n4), {P(n1 * n2) + " － " + P(n3 / n4) + " ＝" + a}, {}};
    case 2:
      // For 20 － 12 ÷ 4 × 3 the first line shows the green 3, the second the red 9 and the answer
      // 11.
      return {P(n1) + " － " + P(n2) + " ÷ " + P(n3) + " × " + P(n4),
              {P(n1) + " － " + Green(n2 / n3) + " × " + P(n4) + " ＝\r\n" + P(n1) + "－ " + Red(n2 / n3 * n4) +
               " ＝ " + a},
              {}};
    case 3:
      return {P(n1) + " ×（ " + P(n2) + " － " + P(n3) + " ÷ " + P(n4) + "）",
              {P(n1) + " × （ " + P(n2) + " － " + Green(n3 / n4) + " ） ＝\r\n" + P(n1) + " × （ " +
               Red(n2 - n3 / n4) + " ）＝ " + a},
              {}};
    case 4:
      // For（7 × 5 － 3）÷ 4: green 35, then red 32, answer 8.
      return {"（ " + P(n1) + " × " + P(n2) + " － " + P(n3) + " ） ÷ " + P(n4),
              {"（ " + Green(n1 * n2) + " － " + P(n3) + " ）÷ " + P(n4) + " ＝\r\n（ " + Red(n1 * n2 - n3) + " ）÷ " +
               P(n4) + " ＝ " + a},
              {}};
    default:
      return {P(n1) + " ×（ " + P(n2) + " － " + P(n3) + " ） ÷ " + P(n4),
              {P(n1) + " ×（ " + Green(n2 - n3) + " ）÷ " + P(n4) + " ＝\r\n" + Red(n1 * (n2 - n3)) + " ÷ " + P(n4) +
               " ＝ " + a},
              {}};
  }
}

}  // namespace drills::menu07_1
