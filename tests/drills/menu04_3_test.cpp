// Unit 4_3: the quotients each level accepts, the bounded draw, the three-step worked division,
// and the word problems with their templates, through the panels.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "drills/division/menu04_3/menu04_3_levels.h"
#include "tests/drills/long_division_fixture.h"

namespace {

using Ranges = std::vector<std::pair<int, int>>;
using drills::LongDivisionLevel;

// The quotients a level keeps, by divisor, from every candidate it can draw.
std::map<int, std::set<int>> AcceptedQuotients(const LongDivisionLevel& row) {
  const drills::CandidateDraw& level = row.candidates;
  // An entry comes into being only when a quotient is kept, so a divisor without one is missing
  // from the map and its size counts the usable divisors.
  std::map<int, std::set<int>> out;
  for (int d = level.divisorMin; d <= level.divisorMax; ++d)
    for (int drawn = level.quotientDrawMin; drawn <= level.quotientDrawMax; ++drawn) {
      // Level 3 shows the mapping at work: a drawn 213 becomes 203 and a drawn 264 becomes 204.
      // Draws that land on the same quotient merge in the set.
      const int q = level.quotientOf ? level.quotientOf(drawn) : drawn;
      if (level.keepsQuotient(d, q)) out[d].insert(q);
    }
  return out;
}

// The bounds are the draw's own, 111 to 299. With low at 5 this leaves five tens digits by five
// ones digits in each hundred, 50 quotients from 155 to 299.
std::set<int> QuotientsWithDigitsFrom(int low) {
  std::set<int> out;
  for (int q = 111; q <= 299; ++q)
    if (q / 10 % 10 >= low && q % 10 >= low) out.insert(q);
  return out;
}

TEST(Menu04_3, EachLevelKeepsItsQuotientsForEveryDivisor) {
  using namespace drills::menu04_3;
  const LongDivisionLevel* const levels[] = {&kEasyLevel, &kNomalLevel, &kDifficultLevel};
  // The loop variable refers to the array's element itself, which is what makes the subtraction
  // below yield the level's index.
  for (const LongDivisionLevel* const& level : levels) {
    SCOPED_TRACE("level " + std::to_string(&level - levels + 1));
    const auto accepted = AcceptedQuotients(*level);
    EXPECT_EQ(accepted.size(), 7u) << "a divisor without a quotient would always end in the untested draw";
    // The largest remainder, d - 1, is the worst case for the three-digit limit: 8 × 123 + 7 =
    // 991.
    for (const auto& [d, quotients] : accepted)
      for (int q : quotients) EXPECT_LT(d * q + (level->candidates.hasRemainder ? d - 1 : 0), 1000) << d << " x " << q;
  }
  const auto easy = AcceptedQuotients(kEasyLevel), nomal = AcceptedQuotients(kNomalLevel);
  EXPECT_EQ(easy.at(8), (std::set<int>{122, 123, 124}));  // 976, 984, 992
  EXPECT_EQ(*easy.at(7).begin() * 7, 854);
  EXPECT_EQ(*easy.at(7).rbegin() * 7, 994);
  EXPECT_EQ(*easy.at(7).rbegin(), 142) << "the week's problem of level 4";
  EXPECT_EQ(nomal.at(8), (std::set<int>{122, 123}));
  // Divisor 2 needs digits of 5 or more for its tens and ones products to have two digits: 2 × 5 =
  // 10, but 2 × 4 = 8.
  EXPECT_EQ(nomal.at(2), QuotientsWithDigitsFrom(5));
  for (const auto& [d, quotients] : AcceptedQuotients(kDifficultLevel))
    for (int q : quotients) EXPECT_EQ(q / 10 % 10, 0) << "level 3's tens digit";
}

TEST(Menu04_3, TheDrawRedrawsTheCandidateAndGivesUpAfterTenThousandAndOneTests) {
  // Divisor 8 refuses 111, as 8 × 1 has one digit, and 124, which is outside its set of 122 and
  // 123. It keeps 122, giving 8 × 122 + 5 = 981. The divisor is not drawn again along the way.
  tests::LongDivisionDrill accepted(3, 2, {8, 111, 124, 122, 5});
  EXPECT_EQ(accepted.m_draws->Ranges(), (Ranges{{2, 8}, {111, 299}, {111, 299}, {111, 299}, {1, 7}}));
  EXPECT_EQ(accepted.At({1, 0, 0}), "9 8 1");

  // One divisor, 10002 equal candidates and a remainder. The first 10001 candidates are tested and
  // refused and the last is taken as it is, so the question becomes 3 × 111 + 1 = 334.
  std::vector<int> draws = {3};
  draws.insert(draws.end(), 10002, 111);  // 3 x 1 leaves the ones product one digit: never kept
  draws.push_back(1);
  tests::LongDivisionDrill endless(3, 2, draws);
  int candidates = 0;
  // Counting by range singles out the quotient draws, since the divisor and the remainder are
  // asked with other bounds.
  for (const auto& range : endless.m_draws->Ranges()) candidates += range == std::pair{111, 299};
  EXPECT_EQ(candidates, 10002);
  int lines = 0;
  for (const auto& record : endless.p.h.Log().Records()) lines += record.text == "Endless Loop";
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(endless.Mode().m_nWarerusuuNumber, 334) << "the last candidate is taken untested";
}

struct WorkedCase {
  int level;
  std::vector<int> draws;
  std::vector<std::string> texts;  // dividend, divisor, then the worked solution row by row
};

TEST(Menu04_3, WritesTheThreeStepsOfAForcedQuestion) {
  // Level 3 draws 213 but divides by way of 203: 4 × 203 + 2 = 814. Its tens step subtracts 0, so
  // 14 stands in both the tens and the ones step.
  const WorkedCase cases[] = {
      {2,
       {3, 245, 2},
       {"7 3 7", "3", "6 0 0", "…3×200", "1 3 7", "1 2 0", "…737－600", "…3×40", "1 7", "1 5", "…137－120", "…3×5",
        "2"}},
      {3,
       {4, 213, 2},
       {"8 1 4", "4", "8 0 0", "…4×200", "1 4", "0", "…814－800", "…4×0", "1 4", "1 2", "…14－0", "…4×3", "2"}},
      {1,
       {8, 124},
       {"9 9 2", "8", "8 0 0", "…8×100", "1 9 2", "1 6 0", "…992－800", "…8×20", "3 2", "3 2", "…192－160", "…8×4",
        "0"}},
  };
  for (const WorkedCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    tests::LongDivisionDrill drill(3, c.level, c.draws);
    // The third index walks down the steps: 0 is the hundreds product with its note, 1 and 2 are
    // the tens and ones steps, each with what is left, the product and two notes, and 3 is the
    // final remainder.
    const std::vector<std::string> texts = {drill.At({1, 0, 0}),    drill.At({1, 0, 1}),    drill.At({1, 1, 0, 0}),
                                            drill.At({1, 1, 0, 1}), drill.At({1, 1, 1, 0}), drill.At({1, 1, 1, 1}),
                                            drill.At({1, 1, 1, 2}), drill.At({1, 1, 1, 3}), drill.At({1, 1, 2, 0}),
                                            drill.At({1, 1, 2, 1}), drill.At({1, 1, 2, 2}), drill.At({1, 1, 2, 3}),
                                            drill.At({1, 1, 3})};
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(drill.ScaleAt({1, 1}), 0);
    EXPECT_EQ(drill.ScaleAt({1, 0}), 1) << "the figure shows with the question";
  }
}

TEST(Menu04_3, CellsTakeOneDigitEachAndTheHintFillsThemPlain) {
  tests::LongDivisionDrill easy(3, 1, {8, 124});
  // Three cells take four keys: 2, 4 and 5 fill them, then the selection wraps and 7 replaces the
  // 2. The next digit would go to cell 1.
  easy.Type("2457");
  EXPECT_EQ(easy.Cell(0) + easy.Cell(1) + easy.Cell(2), "745");
  EXPECT_EQ(easy.Mode().SelectNumber(), 1);

  tests::LongDivisionDrill nomal(3, 2, {3, 245, 2});
  // The wrong entry has four digits because this level adds a remainder cell after the three
  // quotient digits.
  nomal.AnswerWrongThrice("1111");
  EXPECT_EQ(nomal.Cell(0) + nomal.Cell(1) + nomal.Cell(2) + nomal.Cell(3), "2452");
  EXPECT_EQ(nomal.At({1, 0, 0}), "7 3 7") << "no colours in unit 4_3";
  EXPECT_EQ(nomal.ScaleAt({1, 1}), 1);
}

struct SelectorCase {
  int level;
  std::vector<int> draws;
  const char* selector;  // of the remainder cell
};

TEST(Menu04_3, TheRemainderSelectorIsNamedAsItsLevelTestsIt) {
  // Level 5 takes one draw more than level 2, the template that follows the remainder.
  const SelectorCase cases[] = {{2, {3, 245, 2}, "AmariAnswer"}, {5, {3, 245, 2, 1}, "AnariAnswer"}};
  for (const SelectorCase& c : cases) {
    SCOPED_TRACE(c.selector);
    tests::LongDivisionDrill drill(3, c.level, c.draws);
    ASSERT_TRUE(drill.Tap(c.selector));
    // The cells are numbered from 0 in the order they are filled, so the remainder after three
    // quotient digits is 3 and the tens digit is 1.
    EXPECT_EQ(drill.Mode().SelectNumber(), 3);
    ASSERT_TRUE(drill.Tap("10KetaAnswer"));
    EXPECT_EQ(drill.Mode().SelectNumber(), 1);
  }
}

TEST(Menu04_3, WordProblemsDrawTheirTemplateWhereTheLevelSays) {
  // Level 4: divisor, template, quotient; the week's template makes the divisor 7.
  tests::LongDivisionDrill week(3, 4, {3, 5, 130, 122});
  // Template 5 replaces the drawn divisor 3 by 7 before the quotient is tested. 130 is refused for
  // its ones digit 0, and 122 gives the 854 pages of 7 × 122.
  EXPECT_EQ(week.m_draws->Ranges(), (Ranges{{2, 8}, {0, 5}, {111, 299}, {111, 299}}));
  EXPECT_EQ(week.At({0, 0}), "1週間で854ページの本を読もうと思います。1日に何ページ読めばよいでしょう。");
  EXPECT_EQ(week.At({2, 4}), "ページ");
  EXPECT_EQ(week.Mode().m_nWarusuuNumber, 7);
  EXPECT_EQ(week.ScaleAt({1, 0}), 0) << "the figure hides until the hint";

  // Levels 5 and 6: the whole question, then the template; the first is never template 0.
  tests::LongDivisionDrill nomal(3, 5, {3, 245, 2, 0, 1});
  // Template 0 is refused on the first question and drawn again within the same range, while the
  // division 3 × 245 + 2 = 737 stays as drawn.
  EXPECT_EQ(nomal.m_draws->Ranges(), (Ranges{{2, 8}, {111, 299}, {1, 2}, {0, 4}, {0, 4}}));
  EXPECT_EQ(nomal.At({0, 0}), "3人で737まいの色紙を同じ数ずつ分けます。1人分は何まいになって何まいあまりますか。");
  EXPECT_EQ(nomal.At({2, 6}), "まい");
  EXPECT_EQ(nomal.At({2, 7}), "まい");
}

TEST(Menu04_3, TheHintOfAWordProblemShowsTheFigureWithTheQuotient) {
  tests::LongDivisionDrill drill(3, 6, {4, 213, 2, 3});
  EXPECT_EQ(drill.At({0, 0}), "814cmのロープを4人で同じ長さで分けます。1人分は何cmにななって何cmあまりますか。");
  drill.AnswerWrongThrice("1111");
  EXPECT_EQ(drill.ScaleAt({1, 0}), 1);
  EXPECT_EQ(drill.ScaleAt({1, 1}), 1);
  EXPECT_EQ(drill.At({1, 0, 0}), "8 1 4");
  // The quotient written out in the figure, from the mapped 203 and not the drawn 213.
  EXPECT_EQ(drill.At({1, 1, 4}), "2 0 3");
  EXPECT_EQ(drill.At({1, 1, 2, 3}), "…4×3");
  EXPECT_EQ(drill.Cell(0) + drill.Cell(1) + drill.Cell(2) + drill.Cell(3), "2032");
}

// The word problems' right answers: quotient digits, then the remainder.
TEST(Menu04_3, ARightAnswerToAWordProblemEarnsAStar) {
  struct Case {
    int level;
    std::vector<int> draws;
    const char* answer;
  };
  // Level 5 asks 3 × 245 + 1 = 736. Level 6 turns 264 into 204 and asks 3 × 204 + 1 = 613, where
  // the inner zero has to be typed too, or the remainder would land in the wrong cell.
  for (const Case& c : {Case{5, {3, 245, 1, 1}, "2451"}, Case{6, {3, 264, 1, 1}, "2041"}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    tests::LongDivisionDrill drill(3, c.level, c.draws);
    drill.Type(c.answer);
    drill.Tap("KakuninnButton");
    EXPECT_EQ(drill.Stars(), 1);
  }
}

}  // namespace
