// Unit 12_2: the worked long divisions of the levels' own examples, exact with their white pieces;
// the draws' no-repeat and alternation rules; level 6's two cells.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "drills/decimals/menu12_2/menu12_2_levels.h"
#include "drills/decimals/menu12_2/question_tables.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

// Drives the levels of the unit through a DrillLevel fed with a scripted list of draws, so that a
// fixed list of integers yields one known division. The tests then read texts and scales by child
// index path: group 1 holds the worked division and group 2 the answer cells. Most expectations
// follow the written steps in order, product, what is left, next product, quotient, with the
// pieces coloured white wrapped by this helper. The order of draws matters throughout, since a
// refused draw consumes its number and the next one in the list takes its place.
std::string W(const std::string& piece) { return "<color=#ffffff>" + piece + "</color>"; }

// The texts of a hint group's children, by index.
std::vector<std::string> Texts(tests::DrillLevel& level, std::initializer_list<int> group,
                               std::initializer_list<int> children) {
  // The children's order in the result is the order of the indices asked for, so a list such as
  // {0, 2, 3, 6} can pick out the steps and skip the rest.
  std::vector<std::string> out;
  engine::SceneObject* g = level.ObjectAt(group);
  for (int c : children) out.push_back(level.p.h.TextOf(g->Child(c)->Path()));
  return out;
}
using Strings = std::vector<std::string>;

TEST(Menu12_2, OneAndTwoStepDivisionsInTenths) {
  {
    tests::DrillLevel level(12, 2, 2, {4, 1, 1, 7});  // 6.8 ÷ 4
    EXPECT_EQ(Texts(level, {1, 0}, {0, 1}), (Strings{"4", "6.8"}));
    // The steps of 6.8 ÷ 4: 4 × 1 = 4.0, then 6.8 - 4.0 = 2.8, then 4 × 0.7 = 2.8, and last the
    // quotient 1.7.
    EXPECT_EQ(Texts(level, {1, 1}, {0, 2, 3, 6}), (Strings{"4" + W(".0"), "2.8", "2.8", "1.7"}));
    // The work is already filled in while its scale is 0; showing it is a separate step.
    EXPECT_EQ(level.ScaleAt({1, 1}), 0);
  }
  {
    tests::DrillLevel level(12, 2, 4, {2, 1, 2, 3});  // 48.3 ÷ 21
    // 21 × 2 = 42.0 leaves 6.3, and 21 × 0.3 = 6.3 uses it up.
    EXPECT_EQ(Texts(level, {1, 1}, {0, 2, 3, 6}), (Strings{"42" + W(".0"), "6.3", "6.3", "2.3"}));
    level.Script({2, 2, 1, 5});  // 33.0 ÷ 22: the dividend keeps its zero
    level.Mode().SetQuestion();
    EXPECT_EQ(level.TextAt({1, 0, 1}), "33.0");
    level.Script({2, 5, 1, 4});  // 35.0 ÷ 25: a whole second product has no point
    level.Mode().SetQuestion();
    EXPECT_EQ(Texts(level, {1, 1}, {0, 2, 3}), (Strings{"25" + W(".0"), "10.0", "10"}));
  }
  {
    tests::DrillLevel level(12, 2, 3, {4, 5});  // 2.0 ÷ 4
    EXPECT_EQ(level.TextAt({1, 0, 1}), "2.0");
    // With a quotient below 1 there is a single step, so the product 4 × 0.5 equals the whole
    // dividend.
    EXPECT_EQ(Texts(level, {1, 1}, {0, 6}), (Strings{"2.0", "0.5"}));
  }
  {
    tests::DrillLevel level(12, 2, 1, {2, 4, 3});  // 8.6 ÷ 2
    EXPECT_EQ(level.TextAt({1, 0}), "8.6 ÷ 2 ＝");
    // This level orders its children differently from the ones above: divisor, dividend, quotient,
    // product.
    EXPECT_EQ(Texts(level, {1, 1}, {0, 1, 2, 3}), (Strings{"2", "8.6", "4.3", "8.6"}));
  }
}

TEST(Menu12_2, ThreeKindsOfHundredths) {
  {
    tests::DrillLevel level(12, 2, 5, {0, 1, 3, 4, 2, 5});  // kind 0 drawn again first; kind 1: 8.50 ÷ 34
    // The kinds have one group apiece under group 1; the drawn kind's group is at scale 1 and the
    // other two at 0.
    EXPECT_EQ(level.ScaleAt({1, 1}), 1);
    EXPECT_EQ(level.ScaleAt({1, 0}) + level.ScaleAt({1, 2}), 0);
    EXPECT_EQ(Texts(level, {1, 1, 0}, {0, 1}), (Strings{"34", "8.50"}));
    // 34 × 0.2 = 6.80 leaves 1.70, which 34 × 0.05 matches. The point and the filling zero are
    // white, so the dark digits read 68, 170, 170.
    EXPECT_EQ(Texts(level, {1, 1, 1}, {0, 2, 3, 6}),
              (Strings{"6" + W(".") + "8" + W("0"), "1" + W(".") + "70", "1" + W(".") + "70", "0.25"}));
    level.Script({2, 8, 7});  // kind 2: 0.56 ÷ 8
    level.Mode().SetQuestion();
    EXPECT_EQ(Texts(level, {1, 2, 1}, {0, 3}), (Strings{"0.56", "0.07"}));
    level.Script({0, 4, 1, 2, 3});  // kind 0: 4.92 ÷ 4
    level.Mode().SetQuestion();
    // Child 2 is 0.9 and not the full 0.92, because the last digit is brought down one step later:
    // 4.9 - 4 = 0.9, less 4 × 0.2 = 0.8, then 0.12 with the 2 brought down.
    EXPECT_EQ(Texts(level, {1, 0, 1}, {0, 2, 3, 5, 6, 9}),
              (Strings{"4" + W(".00"), "9" + W("0"), "8" + W("0"), W("0.") + "12", W("0.") + "12", "1.23"}));
    level.Script({1, 2, 1, 3, 4});  // kind 1: 7.14 ÷ 21
    level.Mode().SetQuestion();
    // 21 × 0.3 = 6.30 leaves 0.84. Below 1 the leading "0." is white as a whole, where 6.30 has
    // only its point and last zero in white.
    EXPECT_EQ(Texts(level, {1, 1, 1}, {0, 2, 3}),
              (Strings{"6" + W(".") + "3" + W("0"), W("0.") + "84", W("0.") + "84"}));
    level.Script({0, 7, 1, 1, 5});  // kind 0: 8.05 ÷ 7
    level.Mode().SetQuestion();
    // 8.0 - 7 = 1.0 keeps a white point since it reaches 1, while the product 7 × 0.1 is written
    // as a bare 70.
    EXPECT_EQ(
        Texts(level, {1, 0, 1}, {0, 2, 3, 5, 6, 9}),
        (Strings{"7" + W(".00"), "1" + W(".") + "0" + W("0"), "7" + W("0"), W("0.") + "35", W("0.") + "35", "1.15"}));
    EXPECT_EQ(level.ObjectAt({1, 0})->ChildCount(), 2) << "no text stands in for the kind group's child 5";
    // Kind 1 has to come between, because the last question was kind 0 and a kind does not follow
    // itself. The first five draws make 21 × 0.11, the other five 2 × 1.15.
    level.Script({1, 2, 1, 1, 1, 0, 2, 1, 1, 5});  // kind 1, then kind 0: 2.30 ÷ 2, whose last steps read 10 and 1
    level.Mode().SetQuestion();
    level.Mode().SetQuestion();
    // What is left is 2.30 - 2 - 0.2 = 0.10 with both places, but the product 2 × 0.05 drops its
    // last zero and reads 0.1.
    EXPECT_EQ(Texts(level, {1, 0, 1}, {5, 6}), (Strings{W("0.") + "10", W("0.") + "1"}));
    EXPECT_EQ(Texts(level, {1, 0, 0}, {1}), (Strings{"2.30"}));
  }
}

TEST(Menu12_2, KindsAndDivisorsNeverRepeatByEnumeration) {
  tests::DrillLevel level(12, 2, 5, {1, 2, 1, 9, 9, 1, 5});  // kind 1: 21, x redrawn from 99 to 15
  auto& mode = level.ModeAs<CMenu12_2ContentsSceneDifficult2Mode>();
  EXPECT_EQ(mode.m_mRightNumber.Plain(), "21");
  EXPECT_EQ(mode.m_mAnswerNumber.Plain(), "0.15");
  // After divisor d (a kind-2 question), kind 1 draws its tens digit again while it is d.
  for (int d = 3; d <= 7; ++d) {
    // One script serves two questions: d × 0.07 of kind 2, then a kind 1 in which the tens digit d
    // is refused and the draws 2 and 9 make the divisor 29. Ending on kind 1 lets the next pass
    // open with kind 2 without a refusal.
    level.Script({2, d, 7, 1, d, 1, 2, 9, 1, 1});
    mode.SetQuestion();
    EXPECT_EQ(mode.m_mRightNumber.Whole(), d);
    mode.SetQuestion();
    EXPECT_EQ(mode.m_mRightNumber.Whole(), 29) << "a tens digit " << d << " after the divisor " << d;
  }
  // Kinds 0 and 2 redraw the last divisor; the kind never repeats.
  level.Script({0, 4, 1, 2, 3});
  mode.SetQuestion();
  level.Script({2, 4, 4, 6, 7});  // kind 2: 4 again, then 6 × 0.07
  mode.SetQuestion();
  EXPECT_EQ(mode.m_mRightNumber.Plain(), "6");
  level.Script({2, 0, 4, 1, 2, 3});  // kind 2 again, then kind 0
  mode.SetQuestion();
  EXPECT_EQ(mode.m_nMondaiType, 0);
}

// The three dividends are 5 × 1.3, 5 × 1.5 and 5 × 1.7. An even tenths digit would give a whole
// product, such as 5 × 1.4 = 7.
TEST(Menu12_2, LevelTwosDivisorFiveGivesOnlyThreeQuotients) {
  tests::DrillLevel level(12, 2, 2, {2, 1, 6});
  std::set<std::string> dividends;
  for (int pick = 0; pick < 3; ++pick) {
    level.Script({5, pick, 2, 1, 6});  // divisor 5, then divisor 2 so that 5 may come again
    level.Mode().SetQuestion();
    // Index 1 is the draw that follows the divisor. The bounds are inclusive, so {0, 2} covers the
    // three picks of the loop.
    EXPECT_EQ(level.m_draws->Ranges()[1], (std::pair{0, 2})) << "one of a list of three tenths";
    dividends.insert(level.TextAt({1, 0, 1}));
    level.Mode().SetQuestion();
  }
  // A set would merge equal dividends, so three entries also prove that the picks give different
  // questions.
  EXPECT_EQ(dividends, (std::set<std::string>{"6.5", "7.5", "8.5"}));
}

TEST(Menu12_2, QuotientAndRemainderAlternateKindsFromKindOne) {
  // Kind 0 drawn again at the start; kind 1: 23 × 3 + 4.5 = 73.5; then kind 0: 49.5 ÷ 4.
  tests::DrillLevel level(12, 2, 6, {0, 1, 2, 3, 3, 4, 5, 1, 4, 1, 2, 1, 5});
  auto& mode = level.ModeAs<CMenu12_2ContentsSceneDifficult3Mode>();
  EXPECT_EQ(Texts(level, {1, 1, 0}, {0, 1}), (Strings{"23", "73.5"}));
  // 23 × 3 = 69.0, the remainder 73.5 - 69 = 4.5, and the quotient 3.0. The division stops at the
  // ones, so no step follows the remainder.
  EXPECT_EQ(Texts(level, {1, 1, 1}, {0, 2, 3}), (Strings{"69" + W(".0"), "4.5", "3" + W(".0")}));
  // Index 5 comes after two kind draws, two divisor digits and the quotient digit. Half of 23 is
  // 11.5, and with tenths added to a whole part of at most 10 the remainder stays below it.
  EXPECT_EQ(level.m_draws->Ranges()[5], (std::pair{1, 10})) << "the remainder's whole part below half of 23";
  level.Script({1, 0, 4, 1, 2, 1, 5});  // kind 1 again, then kind 0
  mode.SetQuestion();
  EXPECT_EQ(mode.m_nMondaiType, 0);
  EXPECT_EQ(Texts(level, {1, 0, 0}, {0, 1}), (Strings{"4", "49.5"}));
  // 4 × 12 + 1.5 = 49.5 worked by digits: 4 tens from 4 × 1, then 49 - 40 = 9, then 4 × 2 = 8, and
  // 9.5 - 8 = 1.5 is left.
  EXPECT_EQ(Texts(level, {1, 0, 1}, {0, 2, 3, 5, 6}),
            (Strings{"4" + W("0.0"), "9" + W(".0"), "8" + W(".0"), "1.5", "12" + W(".0")}));
  EXPECT_EQ(level.ScaleAt({1, 0}), 1);
  EXPECT_EQ(level.ScaleAt({1, 1}), 0);
  // Kind 0 draws its quotient again, and only it, while d x Q passes 98 - the remainder.
  level.Script({1, 1, 1, 2, 1, 1, 0, 5, 3, 2, 4, 9, 1, 8});  // kind 1: 11 × 2 + 1.1; kind 0: 5 × 32 + 4.9 passes
  mode.SetQuestion();
  mode.SetQuestion();
  EXPECT_EQ(Texts(level, {1, 0, 0}, {0, 1}), (Strings{"5", "94.9"})) << "5 × 18 + 4.9";
  // Six draws for the first question and eight for the second: kind, divisor, quotient 32,
  // remainder 4.9 and quotient 18. More would mean that the divisor or the remainder was drawn
  // again too.
  EXPECT_EQ(level.m_draws->Ranges().size(), 14u);
}

TEST(Menu12_2, QuotientAndRemainderCells) {
  struct Sequence {
    const char* keys;  // digits, "." the point, "<" backspace, "R" and "Q" the cells
    const char* quotient;
    const char* remainder;
  };
  // The last row traced: 3 goes to the quotient, "1." to the remainder, Q and backspace empty the
  // quotient, R and backspace take off the point, leaving "1".
  const Sequence cases[] = {
      {"123", "3", ""},             // a third quotient digit starts over
      {".1", "1", ""},              // no point in the quotient cell
      {"05", "5", ""},              // nor a leading zero
      {"R12345", "", "5"},          // a fifth remainder digit starts over
      {"R1234.56", "", "1234.56"},  // the point as a fifth character, then appended
      {"R.5", "", "0.5"},
      {"3R1.Q<R<", "", "1"},  // backspace in the selected cell only
  };
  for (const Sequence& c : cases) {
    // A fresh level for each row starts with empty cells and the quotient cell selected, which the
    // rows without a leading R or Q rely on.
    tests::DrillLevel level(12, 2, 6, {1, 2, 3, 3, 4, 5});
    for (char k : std::string_view(c.keys)) {
      // The point, backspace and the two cells are tapped by their object names; a digit key is
      // named by the digit itself.
      const std::string key = k == '.'   ? "Ten_button"
                              : k == '<' ? "BackSpace_Button"
                              : k == 'R' ? "AmariAnswerText"
                              : k == 'Q' ? "ShouAnswerText"
                                         : std::string(1, k);
      level.Tap(key);
    }
    EXPECT_EQ(level.TextAt({2, 0, 0}), c.quotient) << c.keys;
    EXPECT_EQ(level.TextAt({2, 1, 0}), c.remainder) << c.keys;
  }
}

TEST(Menu12_2, QuotientAndRemainderConfirmFrameAndHint) {
  // The first six draws make this question, and the last six the 49.5 ÷ 4 that the next button
  // brings up.
  tests::DrillLevel level(12, 2, 6, {1, 2, 3, 3, 4, 5, 0, 4, 1, 2, 1, 5});  // 73.5 ÷ 23 = 3 r 4.5
  auto& mode = level.ModeAs<CMenu12_2ContentsSceneDifficult3Mode>();
  // Selects both cells explicitly, so it works whatever was selected before, and leaves the
  // quotient cell selected. It expects empty cells, which a counted wrong answer leaves behind.
  const auto enter = [&](const char* remainder, const char* quotient) {
    level.Tap("AmariAnswerText");
    for (const char* k = remainder; *k; ++k) level.Tap(*k == '.' ? "Ten_button" : std::string(1, *k));
    level.Tap("ShouAnswerText");
    level.Type(quotient);
    level.Tap("KakuninnButton");
  };
  level.Type("3");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/wrong1"), 1);
  EXPECT_EQ(mode.m_nFalseCount, 0) << "one empty cell counted";
  level.Tap("AmariAnswerText");
  // The frame takes a moment to move to the tapped cell, so its place and size are compared after
  // the wait.
  level.p.h.Wait(0.2);
  const engine::SceneObject& frame = *level.ObjectAt({2, 4});
  EXPECT_EQ(frame.LocalPosition(), level.ObjectAt({2, 1})->LocalPosition());
  EXPECT_EQ(frame.RectSize(), level.ObjectAt({2, 1})->RectSize());
  // The quotient 3 from the refused confirm is still there, so typing 5 completes a pair whose
  // remainder is wrong.
  level.Type("5");
  level.Tap("KakuninnButton");
  EXPECT_EQ(mode.m_nFalseCount, 1);
  EXPECT_EQ(level.TextAt({2, 0, 0}) + level.TextAt({2, 1, 0}), "");
  EXPECT_EQ(mode.SelectNumber(), 1) << "a wrong answer moved the selection";
  // The second and third wrong answers each have one right cell: the quotient 3 here, the
  // remainder 4.5 next. Both cells must match, and the third miss brings the hint.
  enter("4.6", "3");
  enter("4.5", "30");
  EXPECT_TRUE(mode.m_bShowHint);
  EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>3</color>");
  EXPECT_EQ(level.TextAt({2, 1, 0}), "<color=#ff0000>4.5</color>");
  EXPECT_EQ(level.ScaleAt({1, 1, 1}), 1);
  level.Tap("AmariAnswerText");  // the cells and the editing keys rest under the hint; digits type
  level.Tap("BackSpace_Button");
  level.Tap("7");
  EXPECT_EQ(mode.SelectNumber(), 0);
  // The selection is still the quotient cell although the remainder was tapped, the 3 survived the
  // backspace, and the 7 is appended after the coloured answer.
  EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>3</color>7");
  level.Tap("Difficult3NextButton");
  EXPECT_EQ(mode.SelectNumber(), 0) << "each question selects the quotient cell";
  EXPECT_EQ(level.TextAt({1, 0, 0, 1}), "49.5");
}

TEST(Menu12_2, WholeDividendsCarriedOnPastTheOnes) {
  tests::DrillLevel level(12, 2, 7, {0, 1, 0});  // kind 0 drawn again first; kind 1: 3 ÷ 2
  EXPECT_EQ(Texts(level, {1, 1, 0}, {0, 1}), (Strings{"2", "3" + W(".0")}));
  // 2 × 1 = 2.0 leaves 1.0, and 2 × 0.5 = 1.0 finishes the division at 1.5.
  EXPECT_EQ(Texts(level, {1, 1, 1}, {0, 2, 3, 6}),
            (Strings{"2" + W(".0"), "1" + W(".") + "0", "1" + W(".") + "0", "1.5"}));
  level.AnswerWrongThrice("1");
  // The hint replaces the white ".0" by a plain one, so the zero the division goes on with can be
  // read.
  EXPECT_EQ(level.TextAt({1, 1, 0, 1}), "3.0");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>1.5</color>");
  level.Script({0, 35});  // kind 0: 78 ÷ 8
  level.Tap("Difficult4NextButton");
  EXPECT_EQ(level.TextAt({1, 0, 0, 1}), "78" + W(".00"));
  // 8 × 9 = 72, then 6.0 less 8 × 0.7 = 5.6 leaves 0.40, written as a bare 40, and 8 × 0.05 uses
  // it up.
  EXPECT_EQ(Texts(level, {1, 0, 1}, {0, 2, 3, 5, 6, 9}),
            (Strings{"72" + W(".00"), "6" + W(".") + "0" + W("0"), "5" + W(".") + "6" + W("0"), "40", "40", "9.75"}));
  level.Script({2, 0});  // kind 2: 2 ÷ 25
  level.Mode().SetQuestion();
  EXPECT_EQ(Texts(level, {1, 2, 1}, {0, 3}), (Strings{"2.00", "0.08"}));
  level.Script({0, 0});  // kind 0: 5 ÷ 4
  level.Mode().SetQuestion();
  EXPECT_EQ(Texts(level, {1, 0, 1}, {0, 2, 3, 5, 6, 9}),
            (Strings{"4" + W(".00"), "1" + W(".") + "0" + W("0"), W("0.") + "8" + W("0"), "20", "20", "1.25"}));
  level.AnswerWrongThrice("1");
  EXPECT_EQ(level.TextAt({1, 0, 0, 1}), "5.00");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>1.25</color>");
}

TEST(Menu12_2, WholeDividendsNeverRepeatKindOrDivisor) {
  const auto kind0 = drills::menu12_2::WholeDividendTable(0);
  tests::DrillLevel level(12, 2, 7, {1, 4});  // kind 1: 6 ÷ 4
  ASSERT_EQ(level.TextAt({1, 1, 0, 0}), "4");
  // After divisor 4 every kind-0 row of divisor 4 is drawn again: the question divides by 8.
  for (int r = 0; r < static_cast<int>(kind0.size()); ++r) {
    // Row 18 is the way out for a refused row r: it divides by 8, so a pass ends on divisor 8
    // whether r was taken or not.
    level.Script({0, r, 18, 1, 4});  // then kind 1 with divisor 4 again
    level.Mode().SetQuestion();
    EXPECT_EQ(level.TextAt({1, 0, 0, 0}), "8") << "row " << r;
    // Without this second question the next pass would follow a kind 0 question of divisor 8, and
    // neither its kind draw nor its divisor check would be the case under test.
    level.Mode().SetQuestion();
  }
  EXPECT_EQ(level.m_draws->Ranges().front(), (std::pair{0, 2}));
}

TEST(Menu12_2, HundredthsByAWrittenOnZero) {
  tests::DrillLevel level(12, 2, 8, {0});  // 1.1 ÷ 2
  EXPECT_EQ(level.m_draws->Ranges()[0], (std::pair{0, 980}));
  EXPECT_EQ(Texts(level, {1, 0, 0}, {0, 1}), (Strings{"2", "1.1" + W("0")}));
  // The quotient's zero in the ones still gets a step: 2 × 0 = 0.00, then 1.1 less 2 × 0.5 = 1.0
  // leaves 0.10, matched by 2 × 0.05.
  EXPECT_EQ(Texts(level, {1, 0, 1}, {0, 2, 3, 5, 6, 9}),
            (Strings{"0" + W(".00"), "1" + W(".") + "1" + W("0"), "1" + W(".") + "0" + W("0"), W("0.") + "10",
                     W("0.") + "10", "0.55"}));
  level.AnswerWrongThrice("1");
  EXPECT_EQ(level.TextAt({1, 0, 0, 1}), "1.10");
  EXPECT_EQ(level.ScaleAt({1, 0, 1}), 1);
  // 980 is the upper bound of the range checked above, so this is the last row. Its quotient 2.05
  // has a zero in the middle, and the step 48 × 0 is written out as 0.00.
  level.Script({980});  // 98.4 ÷ 48
  level.Tap("Difficult5NextButton");
  EXPECT_EQ(Texts(level, {1, 0, 1}, {0, 2, 3, 5, 6, 9}),
            (Strings{"96" + W(".00"), "2" + W(".") + "4" + W("0"), "0" + W(".") + "0" + W("0"), "2" + W(".") + "40",
                     "2" + W(".") + "40", "2.05"}));
}

TEST(Menu12_2, WordProblemsNeverRepeatDivisorOrSentence) {
  tests::DrillLevel level(12, 2, 9, {0, 0, 3});  // 1.1 ÷ 2; sentence 0 drawn again, then sentence 3
  EXPECT_EQ(level.TextAt({0, 0}), "1.1Lの ジュースを 2人で 等分します。 １人分は 何Lに なりますか。");
  EXPECT_EQ(level.TextAt({2, 0, 1}), "L");
  EXPECT_EQ(level.ScaleAt({1, 0}), 0);
  level.Script({1, 24, 29, 3, 2});  // rows of 2 drawn again until 3.0 ÷ 4; sentence 3 again, then 2
  level.Mode().SetQuestion();
  EXPECT_EQ(level.TextAt({1, 0, 0, 0}), "4");
  EXPECT_EQ(level.TextAt({0, 0}), "3.0mの のテープを 4m等分します。 １本分は何 m になりますか");
  EXPECT_EQ(level.TextAt({1, 0, 0, 1}), "3.0" + W("0")) << "a whole dividend shows one place";
  level.AnswerWrongThrice("1");
  // On this level the hint shows the division at 0.8 of its size in x and y, not at the full scale
  // 1 that the other levels use.
  const engine::Vec3 scale = level.ObjectAt({1, 0})->LocalScale();
  EXPECT_EQ(scale.x, 0.8f);
  EXPECT_EQ(scale.y, 0.8f);
  EXPECT_EQ(scale.z, 1.0f);
}

}  // namespace
