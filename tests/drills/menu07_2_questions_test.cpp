// The equations of unit 7_2 as data: their exact texts for forced numbers and the rules of many
// seeded draws.
#include <gtest/gtest.h>

#include <set>

#include "drills/common/scripted_drill_random.h"
#include "drills/numbers/menu07_2/calculation_rules.h"

namespace drills::menu07_2 {
namespace {

// The answer goes between before and after, and in each law the missing number is the left one: 24
// ＋ 51 ＝ 51 ＋ 24, and 37＋6＋44＝37＋(6＋44).
TEST(Menu07_2Texts, EachLawReadsExactlyAroundItsBlank) {
  RuleNumbers n;
  n.m_bMondaiType = true;
  n.m_nLeftNumber = 24;
  n.m_nRightNumber = 51;
  EXPECT_EQ(CommutativeTexts(n).before, "24 ＋ 51 ＝ 51 ＋ ");
  n.m_bMondaiType = false;
  n.m_nLeftNumber = 7;
  n.m_nRightNumber = 38;
  EXPECT_EQ(CommutativeTexts(n).before, "7 × 38 ＝ 38 × ");
  n = {};
  n.m_nLeftNumber = 37;
  n.m_nMidNumber = 6;
  n.m_nRightNumber = 44;
  EXPECT_EQ(AssociativeTexts(n).before, "37＋6＋44＝");
  EXPECT_EQ(AssociativeTexts(n).after, "＋(6＋44)");
  n.m_nLeftNumber = 3;
  n.m_nMidNumber = 5;
  n.m_nRightNumber = 8;
  // False asks for the common factor to be taken out, 3×(5＋8); true asks for the bracket to be
  // multiplied out, 3×5＋3×8. The blank stands for the 3 both times.
  n.m_bType1 = false;
  EXPECT_EQ(DistributiveTexts(n).before, "3×5＋3×8＝");
  EXPECT_EQ(DistributiveTexts(n).after, "×(5＋8)");
  n.m_bType1 = true;
  EXPECT_EQ(DistributiveTexts(n).before, "3×(5＋8)＝");
  EXPECT_EQ(DistributiveTexts(n).after, "×5＋3×8");
}

TEST(Menu07_2Texts, ProductsNearAHundredHaveTheirTwoLineHint) {
  RuleNumbers n;
  n.m_nQuestionType = 1;
  n.m_nNumber1 = 100;
  // The second number is the distance from 100 and not a factor: type 1 takes it off, 100 － 3 =
  // 97, and type 0 adds it, 100 ＋ 8 = 108. So 97 × 6 is 600 － 18 = 582.
  n.m_nNumber2 = 3;
  n.m_nNumber3 = 6;
  n.m_nAnswerNumber = 582;
  RuleTexts t = NearHundredTexts(n);
  EXPECT_EQ(t.before, "<color=#ff0000>97</color> × <color=#009900>6</color> ＝");
  EXPECT_EQ(t.hint,
            "(<color=#ff0000>100</color> － <color=#ff0000>3</color>) × <color=#009900>6</color> ＝\r\n"
            "(<color=#ff0000>100</color>×<color=#009900>6</color>) － "
            "(<color=#ff0000>3</color>×<color=#009900>6</color>) ＝");
  // The stored answer stays at 582 for this second question; the texts end at the equals sign and
  // do not contain it.
  n.m_nQuestionType = 0;
  n.m_nNumber2 = 8;
  n.m_nNumber3 = 4;
  t = NearHundredTexts(n);
  EXPECT_EQ(t.before, "<color=#ff0000>108</color> × <color=#009900>4</color> ＝");
  EXPECT_EQ(t.hint,
            "(<color=#ff0000>100</color> ＋ <color=#ff0000>8</color>) × <color=#009900>4</color> ＝\r\n"
            "(<color=#ff0000>100</color>×<color=#009900>4</color>) ＋ "
            "(<color=#ff0000>8</color>×<color=#009900>4</color>) ＝");
}

TEST(Menu07_2Draws, ManySeededQuestionsKeepEveryRule) {
  engine::Random source(72);
  EngineDrillRandom random(source);
  RuleNumbers n;
  std::set<int> additions, products;
  for (int i = 0; i < 3000; ++i) {
    CrateCommutativeQuestion(random, n);
    ASSERT_NE(n.m_nLeftNumber % 10, 0);
    ASSERT_NE(n.m_nRightNumber % 10, 0);
    if (n.m_bMondaiType) {
      ASSERT_NE(n.m_nLeftNumber, n.m_nRightNumber);
      additions.insert(n.m_nLeftNumber);
    } else {
      products.insert(n.m_nLeftNumber);
    }
  }
  EXPECT_EQ(*additions.begin(), 11);
  EXPECT_EQ(*additions.rbegin(), 39);
  EXPECT_EQ(products, (std::set<int>{3, 4, 5, 6, 7, 8, 9}));

  n = {};
  for (int i = 0; i < 2000; ++i) {
    CrateAssociativeQuestion(random, n);
    ASSERT_NE(n.m_nLeftNumber % 10, 0);
    ASSERT_NE(n.m_nRightNumber % 10, 0);
    // The two numbers in the bracket add up to a whole ten, as in 6 + 44 = 50, which is what makes
    // adding them first worthwhile.
    ASSERT_EQ((n.m_nMidNumber + n.m_nRightNumber) % 10, 0);
    ASSERT_GE(n.m_nLeftNumber, 11);
    ASSERT_LE(n.m_nLeftNumber, 39);
  }

  // Cleared so that the numbers of the law before do not count as the last question; from here n
  // carries over, as each form is chosen against the previous one.
  n = {};
  for (int i = 0; i < 2000; ++i) {
    const bool before = n.m_bType1;
    CrateDistributiveQuestion(random, n);
    ASSERT_NE(n.m_bType1, before) << "the forms alternate";
    // A set drops equal values, so a size of 3 means that all three numbers differ.
    const std::set<int> values{n.m_nLeftNumber, n.m_nMidNumber, n.m_nRightNumber};
    ASSERT_EQ(values.size(), 3u);
    ASSERT_GE(*values.begin(), 2);
    ASSERT_LE(*values.rbegin(), 8);
  }

  n = {};
  std::set<int> answers;
  for (int i = 0; i < 2000; ++i) {
    const int before = n.m_nQuestionType;
    CrateNearHundredQuestion(random, n);
    ASSERT_NE(n.m_nQuestionType, before) << (i == 0 ? "the first question is of type 1" : "the types alternate");
    answers.insert(n.m_nAnswerNumber);
  }
  // The ends are 93 × 3 = 279, with 93 seven below 100, and 109 × 9 = 981, with 109 nine above it.
  EXPECT_EQ(*answers.begin(), 279);
  EXPECT_EQ(*answers.rbegin(), 981);
}

}  // namespace
}  // namespace drills::menu07_2
