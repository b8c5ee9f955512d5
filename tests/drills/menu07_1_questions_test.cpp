// The questions of unit 7_1 as data: the exact texts of every kind of expression, the candidate
// lists against their sizes counted by hand, and the draws over many seeded questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "drills/common/question_table.h"
#include "drills/common/scripted_drill_random.h"
#include "drills/numbers/menu07_1/bracket_expressions.h"
#include "drills/numbers/menu07_1/mixed_operation_expressions.h"

namespace drills::menu07_1 {
namespace {

struct TextCase {
  WriteExpression write;
  int type, n1, n2, n3, n4, answer;
  const char* expression;
  const char* hint;
};

// The strings are compared character for character, so the uneven spacing is part of the
// expectation. A two-line hint colours its first step green and its second red: 20 － 12 ÷ 4 × 5
// shows 12 ÷ 4 = 3 in green, then 3 × 5 = 15 in red, and ends at 5.
const TextCase kTexts[] = {
    // level 3, the six bracket kinds
    {&BracketTexts, 0, 700, 150, 120, 0, 430, "700 －（ 150 ＋ 120 ）", "700 －（ <color=#ff0000>270</color> ）＝ 430"},
    {&BracketTexts, 1, 300, 250, 120, 0, 430, "300 ＋（ 250 － 120 ）", "300 ＋（ <color=#ff0000>130</color> ）＝ 430"},
    {&BracketTexts, 2, 1200, 18, 22, 0, 30, "1200 ÷（ 18 ＋ 22 ）", "1200 ÷（ <color=#ff0000>40</color> ）＝ 30"},
    {&BracketTexts, 3, 480, 320, 20, 0, 40, "（ 480 ＋ 320 ）÷ 20", "（ <color=#ff0000>800</color> ）÷ 20 ＝ 40"},
    {&BracketTexts, 4, 11, 45, 38, 0, 77, "11 ×（ 45 － 38 ）", "11 ×（ <color=#ff0000>7</color> ）＝ 77"},
    {&BracketTexts, 5, 250, 70, 3, 0, 540, "（ 250 － 70 ）× 3", "（ <color=#ff0000>180</color> ）× 3 ＝ 540"},
    // level 4
    {&MixedOperationTexts, 0, 40, 25, 6, 0, 190, "40 ＋ 25 × 6", "40 ＋ <color=#ff0000>150</color> ＝ 190"},
    {&MixedOperationTexts, 1, 300, 15, 6, 0, 210, "300 － 15 × 6", "300 － <color=#ff0000>90</color> ＝ 210"},
    {&MixedOperationTexts, 2, 200, 480, 4, 0, 320, "200 ＋ 480 ÷ 4", "200 ＋ <color=#ff0000>120</color> ＝ 320"},
    {&MixedOperationTexts, 3, 300, 240, 8, 0, 270, "300 － 240 ÷ 8", "300 － <color=#ff0000>30</color> ＝ 270"},
    // level 5: one-line hints without a blank before the answer, two-line hints coloured
    {&FourNumberTexts, 0, 30, 4, 6, 7, 162, "30 × 4 ＋ 6 × 7", "120 ＋ 42 ＝162"},
    {&FourNumberTexts, 1, 3, 4, 12, 3, 8, "3 × 4 － 12 ÷ 3", "12 － 4 ＝8"},
    {&FourNumberTexts, 2, 20, 12, 4, 5, 5, "20 － 12 ÷ 4 × 5",
     "20 － <color=#009900>3</color> × 5 ＝\r\n20－ <color=#ff0000>15</color> ＝ 5"},
    {&FourNumberTexts, 3, 6, 5, 8, 4, 18, "6 ×（ 5 － 8 ÷ 4）",
     "6 × （ 5 － <color=#009900>2</color> ） ＝\r\n6 × （ <color=#ff0000>3</color> ）＝ 18"},
    {&FourNumberTexts, 4, 4, 5, 8, 3, 4, "（ 4 × 5 － 8 ） ÷ 3",
     "（ <color=#009900>20</color> － 8 ）÷ 3 ＝\r\n（ <color=#ff0000>12</color> ）÷ 3 ＝ 4"},
    {&FourNumberTexts, 5, 6, 9, 5, 8, 3, "6 ×（ 9 － 5 ） ÷ 8",
     "6 ×（ <color=#009900>4</color> ）÷ 8 ＝\r\n<color=#ff0000>24</color> ÷ 8 ＝ 3"},
};

TEST(Menu07_1Texts, EveryKindOfExpressionAndHintReadsExactly) {
  for (const TextCase& c : kTexts) {
    SCOPED_TRACE(c.expression);
    // A fresh set of numbers per row keeps values of the previous row out. The answer is handed in
    // as well, so the writer is tested apart from the code that draws questions.
    ExpressionNumbers n;
    n.m_nQuestionType = c.type;
    n.m_nNumber1 = c.n1;
    n.m_nNumber2 = c.n2;
    n.m_nNumber3 = c.n3;
    n.m_nNumber4 = c.n4;
    n.m_nAnswerNumber = c.answer;
    const ExpressionTexts t = c.write(n);
    EXPECT_EQ(t.expression, c.expression);
    EXPECT_EQ(t.hints, std::vector<std::string>{c.hint});
  }
}

TEST(Menu07_1Texts, TheWordProblemsKeepTheirSpacingAndUnits) {
  ExpressionNumbers n;
  n.m_nMotteiruKane = 800;
  n.m_nNumber1 = 150;
  n.m_nNumber2 = 120;
  n.m_nAnswerNumber = 530;
  ExpressionTexts t = MoneyLeftTexts(n);
  EXPECT_EQ(t.expression, "800   -   ( 150 + 120 )");
  EXPECT_EQ(t.hints, (std::vector<std::string>{"270円", "530円"}));
  EXPECT_EQ(t.sentenceNumbers, (std::array<int, 3>{800, 150, 120}));
  // The same numbers are reused, so the first one in the bracket is still 150: 1500 ÷ ( 150 + 150
  // ) = 5.
  n.m_nMotteiruKane = 1500;
  n.m_nNumber2 = 150;
  n.m_nAnswerNumber = 5;
  t = PeopleTexts(n);
  EXPECT_EQ(t.expression, "1500   ÷   ( 150 + 150 )");
  EXPECT_EQ(t.hints, (std::vector<std::string>{"300円", "5人分"}));
  // This sentence takes the two bracket numbers before the money, whereas the one above takes the
  // money first.
  EXPECT_EQ(t.sentenceNumbers, (std::array<int, 3>{150, 150, 1500}));
}

// True for strictly ascending rows: is_sorted alone would let equal neighbours through, and
// adjacent_find finding none rules out duplicates.
bool Ascending(const QuestionTable& list) {
  return std::is_sorted(list.Rows().begin(), list.Rows().end()) &&
         std::adjacent_find(list.Rows().begin(), list.Rows().end()) == list.Rows().end();
}

// The sizes matter because a question is picked by a drawn index: a list of 40 rows is drawn with
// 0..39, so a changed size changes the range of the draw and can move the entry a scripted index
// reaches.
TEST(Menu07_1Lists, HaveTheSizesCountedByHandInAscendingOrder) {
  EXPECT_EQ(ProductList().Size(), 40u);
  EXPECT_EQ(QuotientList(50).Size(), 75u);
  EXPECT_EQ(QuotientList(40).Size(), 57u);
  EXPECT_EQ(DivisionBelowList(1000).Size(), 24u) << "without the bound";
  EXPECT_EQ(DivisionInBracketList().Size(), 102u);
  EXPECT_EQ(MultipleOfList(2).Size(), 246u);
  EXPECT_EQ(MultipleOfList(9).Size(), 53u);
  EXPECT_EQ(DifferenceTimesList().Size(), 626u);
  EXPECT_TRUE(Ascending(ProductList()) && Ascending(QuotientList(50)) && Ascending(DivisionBelowList(6)) &&
              Ascending(QuotientTimesBelowList(10)) && Ascending(MultipleOfList(5)) &&
              Ascending(DifferenceTimesList()));
  const QuestionTable belowSix = DivisionBelowList(6);
  for (const QuestionRow& r : belowSix.Rows()) EXPECT_LT(r[0] / r[1], 6) << r[0] << " / " << r[1];
  // No first number from 10 to 29 may end up with an empty list, as there would be no entry to
  // draw.
  for (int n1 = 10; n1 <= 29; ++n1) EXPECT_GT(QuotientTimesBelowList(n1).Size(), 0u) << n1;
  std::set<int> quotients;
  const QuestionTable upTo50 = QuotientList(50);
  for (const QuestionRow& r : upTo50.Rows()) {
    // The first column holds tens: the row 40, 8 stands for 400 ÷ 8 = 50. The set sorts the
    // quotients, so its two ends are the smallest and the largest.
    EXPECT_EQ(10 * r[0] % r[1], 0);
    quotients.insert(10 * r[0] / r[1]);
  }
  EXPECT_EQ(*quotients.begin(), 20);
  EXPECT_EQ(*quotients.rbegin(), 250);
}

TEST(Menu07_1Lists, GiveTheEntryAtTheDrawnIndex) {
  ScriptedDrillRandom random({0, 4, 0});
  ExpressionNumbers n;
  n.m_nQuestionType = 1;  // so type 0 may come: 40 + the first product pair
  CrateMixedOperationQuestion(random, n);
  // The draw order is type, first number, list index, so the third range is the one that shows the
  // size of the list.
  EXPECT_EQ(random.Ranges()[2], (std::pair<int, int>{0, 39}));
  EXPECT_EQ(n.m_nNumber2 * 100 + n.m_nNumber3, 10 * 100 + 2) << "entry 0 of the product list";
  // Assigning a new generator also starts its record of ranges afresh, which lets index 2 mean the
  // list draw again. Type 3 is accepted because the last type was 0.
  random = ScriptedDrillRandom({3, 3, 56});
  CrateMixedOperationQuestion(random, n);
  EXPECT_EQ(random.Ranges()[2], (std::pair<int, int>{0, 56})) << "the quotient list up to 40";
  EXPECT_EQ(n.m_nNumber2, 400);
  EXPECT_EQ(n.m_nNumber3, 8) << "the last pair: 400 / 8";
}

struct Level {
  const char* name;
  // Also serves as the level's identity: the code below compares this pointer to decide which
  // formula and rules apply.
  CrateExpression crate;
  int firstType, lastType;  // of m_nQuestionType, or of m_nMondaiType for the word problems
  bool wordProblem;
};

const Level kLevels[] = {
    {"money left", &CrateMoneyLeftQuestion, 0, 4, true},     {"people", &CratePeopleQuestion, 0, 2, true},
    {"brackets", &CrateBracketQuestion, 0, 5, false},        {"mixed", &CrateMixedOperationQuestion, 0, 3, false},
    {"four numbers", &CrateFourNumberQuestion, 0, 5, false},
};

// Evaluates the shown expression from its numbers, independently of the answer the maker stored.
int Evaluate(const Level& level, const ExpressionNumbers& n) {
  // A result of -1 stands for a division that leaves a remainder. Answers are required to be at
  // least 1, so it cannot match an acceptable answer and the test fails.
  const int a = n.m_nNumber1, b = n.m_nNumber2, c = n.m_nNumber3, d = n.m_nNumber4;
  if (level.crate == &CrateMoneyLeftQuestion) return n.m_nMotteiruKane - (a + b);
  if (level.crate == &CratePeopleQuestion) return n.m_nMotteiruKane / (a + b);
  if (level.crate == &CrateBracketQuestion) {
    switch (n.m_nQuestionType) {
      case 0: return a - (b + c);
      case 1: return a + (b - c);
      case 2: return a % (b + c) == 0 ? a / (b + c) : -1;
      case 3: return (a + b) % c == 0 ? (a + b) / c : -1;
      case 4: return a * (b - c);
      default: return (a - b) * c;
    }
  }
  if (level.crate == &CrateMixedOperationQuestion) {
    switch (n.m_nQuestionType) {
      case 0: return a + b * c;
      case 1: return a - b * c;
      case 2: return b % c == 0 ? a + b / c : -1;
      default: return b % c == 0 ? a - b / c : -1;
    }
  }
  // What is left is the four-number level. In type 2 the division comes before the multiplication,
  // from left to right: 20 - 12 / 4 * 5 = 20 - 15 = 5.
  switch (n.m_nQuestionType) {
    case 0: return a * b + c * d;
    case 1: return c % d == 0 ? a * b - c / d : -1;
    case 2: return b % c == 0 ? a - b / c * d : -1;
    case 3: return c % d == 0 ? a * (b - c / d) : -1;
    case 4: return (a * b - c) % d == 0 ? (a * b - c) / d : -1;
    default: return a * (b - c) % d == 0 ? a * (b - c) / d : -1;
  }
}

TEST(Menu07_1Draws, ManySeededQuestionsKeepEveryRule) {
  // The fixed seed repeats the same questions on each run. The generator is shared by the levels,
  // so adding or reordering levels changes the questions of those after it.
  engine::Random source(16);
  EngineDrillRandom random(source);
  for (const Level& level : kLevels) {
    SCOPED_TRACE(level.name);
    ExpressionNumbers n;
    std::set<int> answers, money;
    for (int i = 0; i < 4000; ++i) {
      // Copied first, because the maker overwrites the numbers in place and the rules below
      // compare each question with the one before.
      const ExpressionNumbers previous = n;
      level.crate(random, n);
      const int type = level.wordProblem ? n.m_nMondaiType : n.m_nQuestionType;
      const int previousType = level.wordProblem ? previous.m_nMondaiType : previous.m_nQuestionType;
      ASSERT_NE(type, previousType) << "question " << i << (i == 0 ? ": the first is never 0" : "");
      ASSERT_GE(type, level.firstType);
      ASSERT_LE(type, level.lastType);
      ASSERT_EQ(Evaluate(level, n), n.m_nAnswerNumber) << "question " << i;
      ASSERT_GE(n.m_nAnswerNumber, 1);
      answers.insert(n.m_nAnswerNumber);
      if (level.crate == &CrateMoneyLeftQuestion) {
        ASSERT_GE(n.m_nAnswerNumber, 20);
        ASSERT_NE(n.m_nMotteiruKane, previous.m_nMotteiruKane);
        ASSERT_NE(n.m_nNumber1, previous.m_nNumber1);
        ASSERT_NE(n.m_nNumber2, previous.m_nNumber2);
      }
      if (level.crate == &CratePeopleQuestion) {
        money.insert(n.m_nMotteiruKane);
        ASSERT_NE(n.m_nNumber1, previous.m_nNumber1);
        const int set = n.m_nNumber1 + n.m_nNumber2;
        // These two lines read as implications: an answer of 6 needs a bracket of 300, and a
        // bracket of 300 never has the answer 3. So 1800 ÷ 300 = 6 passes both.
        ASSERT_TRUE(n.m_nAnswerNumber != 6 || set == 300);
        ASSERT_TRUE(n.m_nAnswerNumber != 3 || set != 300);
      }
      if (level.crate == &CrateBracketQuestion) {
        ASSERT_GE(n.m_nAnswerNumber, 10);
      }
      if (level.crate == &CrateMixedOperationQuestion) {
        // Types 0 and 1 multiply, 2 and 3 divide; either partial result must be a whole ten, such
        // as 25 × 6 = 150 or 480 ÷ 4 = 120.
        const int inner = n.m_nQuestionType < 2 ? n.m_nNumber2 * n.m_nNumber3 : n.m_nNumber2 / n.m_nNumber3;
        ASSERT_EQ(inner % 10, 0);
        ASSERT_GE(n.m_nAnswerNumber, n.m_nQuestionType == 3 ? 100 : 30);
        ASSERT_LE(n.m_nAnswerNumber, 780);
      }
      if (level.crate == &CrateFourNumberQuestion) {
        ASSERT_LE(n.m_nAnswerNumber, 322);
        if (n.m_nQuestionType == 0) {
          ASSERT_NE(n.m_nNumber4, n.m_nNumber3);
        }
        if (n.m_nQuestionType == 1) {
          ASSERT_NE(n.m_nNumber2, n.m_nNumber1);
        }
      }
    }
    if (level.crate == &CratePeopleQuestion) {
      // Equality works both ways: no other amount may occur, and all six must turn up within the
      // 4000 questions.
      EXPECT_EQ(money, (std::set<int>{1200, 1500, 1600, 1800, 2000, 2500}));
    }
  }
}

TEST(Menu07_1Draws, TheBracketOfType2StaysBelowSixTenthsOfItsValue) {
  // type 2, S = 30: the first number inside the bracket is drawn from 10..17
  ScriptedDrillRandom random({2, 3, 17, 4});
  ExpressionNumbers n;
  CrateBracketQuestion(random, n);
  // Draw 3 makes the bracket S = 30, of which six tenths is 18, so 17 is the largest first number.
  // The second is then 30 - 17 = 13, and the answer 40 gives 1200 = 30 × 40.
  EXPECT_EQ(random.Ranges()[2], (std::pair<int, int>{10, 17}));
  EXPECT_EQ(n.m_nNumber1, 1200);
  EXPECT_EQ(n.m_nNumber3, 13);
  EXPECT_EQ(n.m_nAnswerNumber, 40);
}

}  // namespace
}  // namespace drills::menu07_1
