/*
 * Makes arithmetic questions with a bracket, two kinds told as shopping stories and one as bare
 * expressions in six forms. A Crate function overwrites the numbers in place, reading the old
 * values first to avoid repeats, so the caller has to pass the same object again for the next
 * question. The matching Texts function then builds the expression, the solution steps and the
 * numbers for the sentence from that object alone. Divisions are built backwards from the answer,
 * so they come out even.
 */
#include "drills/numbers/menu07_1/bracket_expressions.h"

#include "drills/common/number_forms.h"

namespace drills::menu07_1 {
namespace {

// The first token is the money and the other two are the prices, the order in which MoneyLeftTexts
// lists its numbers.
constexpr WordProblem kMoneyLeftTable[] = {
    {"1Num1円を持って買い物に行きました。"
     "2Num2円のジュースと3Num3円のおかしを１つずつ買うと、おつりはいくらになりますか。"},
    {"1Num1円を持って買い物に行きました。"
     "2Num2円のグミと3Num3円のチョコレートを１つずつ買うと、おつりはいくらになりますか。"},
    {"1Num1円を持ってコンビニへ行きました。"
     "2Num2円のアイスと3Num3円のクッキーを１つずつ買うと、おつりはいくらになりますか。"},
    {"1Num1円を持ってコンビニへ行きました。"
     "2Num2円のポテトチップスと3Num3円のせんべいを１つずつ買うと、おつりはいくらになりますか。"},
    {"1Num1円を持ってパン屋さんに行きました。"
     "2Num2円のメロンパンと3Num3円のクリームパンを１つずつ買うと、おつりはいくらになりますか。"},
};

// Here the prices come first and the money is the third token, so PeopleTexts lists its numbers in
// another order than MoneyLeftTexts.
constexpr WordProblem kPeopleTable[] = {
    {"１人に、1Num1円のハンバーガーと2Num2円のジュースを１つずつ買います。"
     "3Num3円では何人分買えますか。"},
    {"コンビニで１人に、1Num1円のポテトチップスーと2Num2円のチョコレートを１つずつ買います。"
     "3Num3円では何人分買えますか。"},
    {"コンビニで１人に、1Num1円のおにぎりと2Num2円の ジュースを１つずつ買います。"
     "3Num3円では何人分買えますか。"},
};

constexpr const char* kRed = "#ff0000";

std::string P(int n) { return Plain(n); }
std::string Red(int n) { return Coloured(kRed, Plain(n)); }

}  // namespace

const std::span<const WordProblem> kMoneyLeftSentences = kMoneyLeftTable;
const std::span<const WordProblem> kPeopleSentences = kPeopleTable;

void CrateMoneyLeftQuestion(DrillRandom& random, ExpressionNumbers& n) {
  n.m_nMotteiruKane = DrawAvoidingTimes(random, 100, 5, 9, n.m_nMotteiruKane);
  n.m_nNumber1 = DrawAvoidingTimes(random, 10, 10, 19, n.m_nNumber1);
  // A repeated second price comes from the next ten prices up instead.
  int b = 10 * random.Inclusive(10, 19);
  while (b == n.m_nNumber2) b = 10 * random.Inclusive(20, 29);
  // The loop runs at most once, as the two price ranges do not overlap. The old price may be
  // replaced only now, because the loop compares with it.
  n.m_nNumber2 = b;
  // The change is always positive: at the least 500 - 190 - 290 = 20.
  n.m_nAnswerNumber = n.m_nMotteiruKane - n.m_nNumber1 - n.m_nNumber2;
  n.m_nMondaiType = DrawAvoiding(random, 0, static_cast<int>(kMoneyLeftSentences.size()) - 1, n.m_nMondaiType);
}

ExpressionTexts MoneyLeftTexts(const ExpressionNumbers& n) {
  const int a = n.m_nNumber1, b = n.m_nNumber2;
  return {P(n.m_nMotteiruKane) + "   -   ( " + P(a) + " + " + P(b) + " )",
          {P(a + b) + "円", P(n.m_nAnswerNumber) + "円"},
          {n.m_nMotteiruKane, a, b}};
}

void CratePeopleQuestion(DrillRandom& random, ExpressionNumbers& n) {
  const int a = DrawAvoidingTimes(random, 10, 10, 19, n.m_nNumber1);
  // The price for one person is drawn as a round hundred and then split: 400 with a first price of
  // 130 leaves 270 for the second.
  const int set = 100 * random.Inclusive(3, 5);
  int people = random.Inclusive(3, 5);
  // Only 3 people at 300 yen fall below 1000. The new draw gives 4 to 6 people, so the money runs
  // from 1200 to 2500 yen.
  if (people * set < 1000) people = random.Inclusive(4, 6);
  n.m_nNumber1 = a;
  n.m_nNumber2 = set - a;
  n.m_nMotteiruKane = people * set;
  n.m_nAnswerNumber = people;
  n.m_nMondaiType = DrawAvoiding(random, 0, static_cast<int>(kPeopleSentences.size()) - 1, n.m_nMondaiType);
}

ExpressionTexts PeopleTexts(const ExpressionNumbers& n) {
  const int a = n.m_nNumber1, b = n.m_nNumber2;
  return {P(n.m_nMotteiruKane) + "   ÷   ( " + P(a) + " + " + P(b) + " )",
          {P(a + b) + "円", P(n.m_nAnswerNumber) + "人分"},
          {a, b, n.m_nMotteiruKane}};
}

void CrateBracketQuestion(DrillRandom& random, ExpressionNumbers& n) {
  // The form never repeats, so the old numbers compared below were left in the same fields by
  // another form.
  n.m_nQuestionType = DrawAvoiding(random, 0, 5, n.m_nQuestionType);
  switch (n.m_nQuestionType) {
    case 0:
      n.m_nNumber1 = DrawAvoidingTimes(random, 100, 5, 9, n.m_nNumber1);
      n.m_nNumber2 = DrawAvoidingTimes(random, 10, 10, 29, n.m_nNumber2);
      n.m_nNumber3 = DrawAvoidingTimes(random, 10, 10, 19, n.m_nNumber3);
      // Stays positive, at the least 500 - (290 + 190) = 20.
      n.m_nAnswerNumber = n.m_nNumber1 - (n.m_nNumber2 + n.m_nNumber3);
      break;
    case 1: {
      int n1 = 100 * random.Inclusive(1, 5);
      while (n1 == n.m_nNumber1) n1 = 100 * random.Inclusive(5, 9);
      // Both ranges above contain 500, so after a 500 the loop may have to draw more than once.
      n.m_nNumber1 = n1;
      n.m_nNumber2 = DrawAvoidingTimes(random, 10, 20, 39, n.m_nNumber2);
      n.m_nNumber3 = DrawAvoidingTimes(random, 10, 10, 19, n.m_nNumber3);
      n.m_nAnswerNumber = n.m_nNumber1 + (n.m_nNumber2 - n.m_nNumber3);
      break;
    }
    case 2: {
      const int sum = 10 * random.Inclusive(3, 6);
      // Below the whole part of 0.6 x sum, computed in integers so 0.6 x 30 stays 18.
      n.m_nNumber2 = DrawAvoiding(random, 10, 6 * sum / 10 - 1, n.m_nNumber2);
      n.m_nNumber3 = sum - n.m_nNumber2;
      n.m_nAnswerNumber = 10 * random.Inclusive(2, 6);
      n.m_nNumber1 = sum * n.m_nAnswerNumber;
      break;
    }
    case 3: {
      n.m_nNumber3 = DrawAvoidingTimes(random, 10, 2, 6, n.m_nNumber3);
      n.m_nAnswerNumber = 10 * random.Inclusive(2, 6);
      const int total = n.m_nNumber3 * n.m_nAnswerNumber;
      const int tenths = random.Inclusive(1, 2);
      const bool plus = random.Inclusive(0, 1) == 1;
      // Puts the first part at 30, 40, 60 or 70 percent of the total, never at half. The total is
      // a multiple of 100, so the integer divisions lose nothing: 30 * 40 = 1200 with two tenths
      // down gives 600 - 240 = 360, leaving 840.
      n.m_nNumber1 = total / 2 + (plus ? 1 : -1) * tenths * total / 10;
      n.m_nNumber2 = total - n.m_nNumber1;
      break;
    }
    case 4: {
      n.m_nNumber1 = DrawAvoiding(random, 10, 11, n.m_nNumber1);
      n.m_nNumber2 = random.Inclusive(30, 69);
      // The bracket comes to a single digit, which keeps the product easy: 11 × (45 - 38) = 77.
      const int inBracket = random.Inclusive(1, 9);
      n.m_nNumber3 = n.m_nNumber2 - inBracket;
      n.m_nAnswerNumber = n.m_nNumber1 * inBracket;
      break;
    }
    default:
      // The first number is at least 100 and the second at most 90, so the bracket cannot fall
      // below 10.
      n.m_nNumber1 = DrawAvoidingTimes(random, 10, 10, 29, n.m_nNumber1);
      n.m_nNumber2 = 10 * random.Inclusive(6, 9);
      n.m_nNumber3 = random.Inclusive(2, 5);
      n.m_nAnswerNumber = (n.m_nNumber1 - n.m_nNumber2) * n.m_nNumber3;
      break;
  }
}

ExpressionTexts BracketTexts(const ExpressionNumbers& n) {
  const int n1 = n.m_nNumber1, n2 = n.m_nNumber2, n3 = n.m_nNumber3;
  const std::string a = P(n.m_nAnswerNumber);
  // The cases must match those of CrateBracketQuestion, since the form decides what the three
  // numbers mean. The solution step shows the bracket's value in red, and the last list is empty
  // because there is no sentence to fill.
  switch (n.m_nQuestionType) {
    case 0:
      return {P(n1) + " －（ " + P(n2) + " ＋ " + P(n3) + " ）", {P(n1) + " －（ " + Red(n2 + n3) + " ）＝ " + a}, {}};
    case 1:
      return {P(n1) + " ＋（ " + P(n2) + " － " + P(n3) + " ）", {P(n1) + " ＋（ " + Red(n2 - n3) + " ）＝ " + a}, {}};
    case 2:
      return {P(n1) + " ÷（ " + P(n2) + " ＋ " + P(n3) + " ）", {P(n1) + " ÷（ " + Red(n2 + n3) + " ）＝ " + a}, {}};
    case 3:
      return {
          "（ " + P(n1) + " ＋ " + P(n2) + " ）÷ " + P(n3), {"（ " + Red(n1 + n2) + " ）÷ " + P(n3) + " ＝ " + a}, {}};
    case 4:
      return {P(n1) + " ×（ " + P(n2) + " － " + P(n3) + " ）", {P(n1) + " ×（ " + Red(n2 - n3) + " ）＝ " + a}, {}};
    default:
      return {
          "（ " + P(n1) + " － " + P(n2) + " ）× " + P(n3), {"（ " + Red(n1 - n2) + " ）× " + P(n3) + " ＝ " + a}, {}};
  }
}

}  // namespace drills::menu07_1
