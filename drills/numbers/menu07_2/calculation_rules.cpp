/*
 * Draws the numbers of four kinds of arithmetic rule question and words them as text around a
 * blank. Each maker fills a RuleNumbers and the text function of the same kind reads it
 * afterwards, so the maker has to run first. The makers for the distributive law and for products
 * near 100 also read what the previous question left, so one RuleNumbers has to live on from
 * question to question.
 */
#include "drills/numbers/menu07_2/calculation_rules.h"

#include "drills/common/number_forms.h"

namespace drills::menu07_2 {
namespace {

std::string P(int n) { return Plain(n); }

// A two-digit number whose ones digit is never 0: 10 x (a draw from lo..hi) + (a draw from 1..9).
int TensAndOnes(DrillRandom& random, int lo, int hi) {
  const int tens = 10 * random.Inclusive(lo, hi);
  return tens + random.Inclusive(1, 9);
}

}  // namespace

void CrateCommutativeQuestion(DrillRandom& random, RuleNumbers& n) {
  n.m_bMondaiType = random.Inclusive(0, 1) == 0;
  if (n.m_bMondaiType) {
    // Equal numbers would hide the swap, as in 24 ＋ 24, so both are drawn again. The
    // multiplication needs no loop: 3 to 9 never meets 21 to 49.
    do {
      n.m_nLeftNumber = TensAndOnes(random, 1, 3);
      n.m_nRightNumber = TensAndOnes(random, 2, 6);
    } while (n.m_nRightNumber == n.m_nLeftNumber);
  } else {
    n.m_nLeftNumber = random.Inclusive(3, 9);
    n.m_nRightNumber = TensAndOnes(random, 2, 4);
  }
}

RuleTexts CommutativeTexts(const RuleNumbers& n) {
  const std::string op = n.m_bMondaiType ? " ＋ " : " × ";
  return {P(n.m_nLeftNumber) + op + P(n.m_nRightNumber) + " ＝ " + P(n.m_nRightNumber) + op, "", ""};
}

void CrateAssociativeQuestion(DrillRandom& random, RuleNumbers& n) {
  n.m_nLeftNumber = TensAndOnes(random, 1, 3);
  n.m_nMidNumber = random.Inclusive(4, 8);
  // Makes the bracket come to a round 40, 50 or 60: with 7 in the middle and a draw of 5, the
  // right number is 50 - 7 = 43.
  n.m_nRightNumber = 10 * random.Inclusive(4, 6) - n.m_nMidNumber;
}

RuleTexts AssociativeTexts(const RuleNumbers& n) {
  const std::string m = P(n.m_nMidNumber), r = P(n.m_nRightNumber);
  return {P(n.m_nLeftNumber) + "＋" + m + "＋" + r + "＝", "＋(" + m + "＋" + r + ")", ""};
}

void CrateDistributiveQuestion(DrillRandom& random, RuleNumbers& n) {
  const int l = random.Inclusive(2, 8);
  int m = random.Inclusive(2, 8);
  while (m == l) m = random.Inclusive(2, 8);
  int r = random.Inclusive(2, 8);
  while (r == l || r == m) r = random.Inclusive(2, 8);
  n.m_nLeftNumber = l;
  n.m_nMidNumber = m;
  n.m_nRightNumber = r;
  n.m_bType1 = !n.m_bType1;
}

RuleTexts DistributiveTexts(const RuleNumbers& n) {
  const std::string l = P(n.m_nLeftNumber), m = P(n.m_nMidNumber), r = P(n.m_nRightNumber);
  if (n.m_bType1) return {l + "×(" + m + "＋" + r + ")＝", "×" + m + "＋" + l + "×" + r, ""};
  return {l + "×" + m + "＋" + l + "×" + r + "＝", "×(" + m + "＋" + r + ")", ""};
}

void CrateNearHundredQuestion(DrillRandom& random, RuleNumbers& n) {
  n.m_nQuestionType = DrawAvoiding(random, 0, 1, n.m_nQuestionType);
  const bool above = n.m_nQuestionType == 0;
  n.m_nNumber1 = 100;
  // The first factor is 103 to 109 above the hundred and 93 to 97 below it; 4 with a factor of 6
  // gives 104 × 6 = 624 or 96 × 6 = 576.
  n.m_nNumber2 = random.Inclusive(3, above ? 9 : 7);
  n.m_nNumber3 = random.Inclusive(3, 9);
  n.m_nAnswerNumber = (above ? 100 + n.m_nNumber2 : 100 - n.m_nNumber2) * n.m_nNumber3;
}

RuleTexts NearHundredTexts(const RuleNumbers& n) {
  const bool above = n.m_nQuestionType == 0;
  const std::string hundred = P(n.m_nNumber1), near = P(above ? 100 + n.m_nNumber2 : 100 - n.m_nNumber2);
  const std::string small = P(n.m_nNumber2), times = P(n.m_nNumber3);
  // Both separators close the colour opened before them and open red for the small number, so the
  // tags balance only together with the pieces in the return.
  const std::string s1 = above ? "</color> ＋ <color=#ff0000>" : "</color> － <color=#ff0000>";
  const std::string s2 = above ? "</color>) ＋ (<color=#ff0000>" : "</color>) － (<color=#ff0000>";
  return {"<color=#ff0000>" + near + "</color> × <color=#009900>" + times + "</color> ＝", "",
          "(<color=#ff0000>" + hundred + s1 + small + "</color>)" + " × " + "<color=#009900>" + times + "</color> ＝" +
              "\r\n" + "(<color=#ff0000>" + hundred + "</color>×<color=#009900>" + times + s2 + small +
              "</color>×<color=#009900>" + times + "</color>) ＝"};
}

}  // namespace drills::menu07_2
