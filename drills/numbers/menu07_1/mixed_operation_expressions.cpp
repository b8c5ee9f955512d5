#include "drills/numbers/menu07_1/mixed_operation_expressions.h"

#include "drills/common/number_forms.h"

namespace drills::menu07_1 {
namespace {

constexpr const char* kRed = "#ff0000";
constexpr const char* kGreen = "#009900";

std::string P(int n) { return Plain(n); }
std::string Red(int n) { return Coloured(kRed, Plain(n)); }
std::string Green(int n) { return Coloured(kGreen, Plain(n)); }

constexpr CandidateRange kDigit{2, 9};

}  // namespace

CandidateList<2> ProductList() {
  return CandidateList<2>({{{10, 30}, kDigit}}, [](const auto& c) { return c[0] * c[1] % 10 == 0; });
}

CandidateList<2> QuotientList(int t) {
  return CandidateList<2>({{{100, 10 * t, 10}, kDigit}}, [](const auto& c) { return c[0] / c[1] % 10 == 0; });
}

CandidateList<2> DivisionBelowList(int product) {
  return CandidateList<2>({{{2, 15}, kDigit}},
                          [product](const auto& c) { return c[0] % c[1] == 0 && c[0] / c[1] < product; });
}

CandidateList<3> QuotientTimesBelowList(int n1) {
  return CandidateList<3>({{{10, 29}, kDigit, kDigit}},
                          [n1](const auto& c) { return c[0] % c[1] == 0 && c[0] / c[1] * c[2] < n1; });
}

CandidateList<3> DivisionInBracketList() {
  return CandidateList<3>({{kDigit, kDigit, kDigit}},
                          [](const auto& c) { return c[1] % c[2] == 0 && c[1] / c[2] < c[0]; });
}

CandidateList<3> MultipleOfList(int n4) {
  return CandidateList<3>({{kDigit, kDigit, kDigit}}, [n4](const auto& c) {
    const int product = c[0] * c[1];
    return c[2] < product && (product - c[2]) % n4 == 0;
  });
}

CandidateList<4> DifferenceTimesList() {
  return CandidateList<4>({{kDigit, kDigit, kDigit, kDigit}},
                          [](const auto& c) { return c[1] > c[2] && c[0] * (c[1] - c[2]) % c[3] == 0; });
}

void CrateMixedOperationQuestion(DrillRandom& random, ExpressionNumbers& n) {
  n.m_nQuestionType = DrawAvoiding(random, 0, 3, n.m_nQuestionType);
  static constexpr struct {
    int lo, hi, factor;
  } kFirst[] = {{1, 9, 10}, {3, 8, 100}, {1, 3, 100}, {3, 5, 100}};
  const auto& first = kFirst[n.m_nQuestionType];
  n.m_nNumber1 = DrawAvoidingTimes(random, first.factor, first.lo, first.hi, n.m_nNumber1);
  const int type = n.m_nQuestionType;
  const auto [x, y] = (type < 2 ? ProductList() : QuotientList(type == 2 ? 50 : 40)).Pick(random);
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
  return {P(n1) + sign + P(n2) + operation + P(n3), {P(n1) + sign + Red(inner) + " ＝ " + P(n.m_nAnswerNumber)}, {}};
}

void CrateFourNumberQuestion(DrillRandom& random, ExpressionNumbers& n) {
  n.m_nQuestionType = DrawAvoiding(random, 0, 5, n.m_nQuestionType);
  switch (n.m_nQuestionType) {
    case 0: {
      n.m_nNumber1 = DrawAvoidingTimes(random, 10, 1, 5, n.m_nNumber1);
      n.m_nNumber2 = DrawAvoiding(random, 1, 5, n.m_nNumber2);
      n.m_nNumber3 = random.Inclusive(2, 9);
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
      const int product = n.m_nNumber1 * n.m_nNumber2;
      const auto [x, y] = DivisionBelowList(product).Pick(random);
      n.m_nNumber3 = x;
      n.m_nNumber4 = y;
      n.m_nAnswerNumber = product - x / y;
      break;
    }
    case 2: {
      n.m_nNumber1 = DrawAvoiding(random, 10, 29, n.m_nNumber1);
      const auto [x, y, z] = QuotientTimesBelowList(n.m_nNumber1).Pick(random);
      n.m_nNumber2 = x;
      n.m_nNumber3 = y;
      n.m_nNumber4 = z;
      n.m_nAnswerNumber = n.m_nNumber1 - x / y * z;
      break;
    }
    case 3: {
      n.m_nNumber1 = DrawAvoiding(random, 2, 9, n.m_nNumber1);
      const auto [x, y, z] = DivisionInBracketList().Pick(random);
      n.m_nNumber2 = x;
      n.m_nNumber3 = y;
      n.m_nNumber4 = z;
      n.m_nAnswerNumber = n.m_nNumber1 * (x - y / z);
      break;
    }
    case 4: {
      n.m_nNumber4 = DrawAvoiding(random, 2, 9, n.m_nNumber4);
      const auto [x, y, z] = MultipleOfList(n.m_nNumber4).Pick(random);
      n.m_nNumber1 = x;
      n.m_nNumber2 = y;
      n.m_nNumber3 = z;
      n.m_nAnswerNumber = (x * y - z) / n.m_nNumber4;
      break;
    }
    default: {
      const auto [w, x, y, z] = DifferenceTimesList().Pick(random);
      n.m_nNumber1 = w;
      n.m_nNumber2 = x;
      n.m_nNumber3 = y;
      n.m_nNumber4 = z;
      n.m_nAnswerNumber = w * (x - y) / z;
      break;
    }
  }
}

ExpressionTexts FourNumberTexts(const ExpressionNumbers& n) {
  const int n1 = n.m_nNumber1, n2 = n.m_nNumber2, n3 = n.m_nNumber3, n4 = n.m_nNumber4;
  const std::string a = P(n.m_nAnswerNumber);
  switch (n.m_nQuestionType) {
    case 0:
      return {P(n1) + " × " + P(n2) + " ＋ " + P(n3) + " × " + P(n4), {P(n1 * n2) + " ＋ " + P(n3 * n4) + " ＝" + a}, {}};
    case 1:
      return {P(n1) + " × " + P(n2) + " － " + P(n3) + " ÷ " + P(n4), {P(n1 * n2) + " － " + P(n3 / n4) + " ＝" + a}, {}};
    case 2:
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
