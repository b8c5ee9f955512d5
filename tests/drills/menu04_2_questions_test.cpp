// The question sets of unit 4_2 levels 1 to 4 by their acceptance rules, the ranges each draw
// asks for, and the worked solution written for a forced question.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "drills/division/menu04_2/menu04_2_levels.h"
#include "tests/drills/long_division_fixture.h"

namespace {

using drills::LongDivisionLevel;
using Question = std::tuple<int, int, int>;  // divisor, quotient, remainder

// Tries each divisor with each raw draw, so the result is the whole set the rule allows,
// independent of what the random draw happens to give. Being a set, it counts a quotient once even
// if two draws map to it.
std::set<Question> AcceptedQuestions(const LongDivisionLevel& row) {
  const drills::CandidateDraw& level = row.candidates;
  std::set<Question> out;
  for (int d = level.divisorMin; d <= level.divisorMax; ++d)
    for (int t = level.quotientDrawMin; t <= level.quotientDrawMax; ++t) {
      // The acceptance rule sees the mapped quotient, not the raw draw: level 4's forced draw of 2
      // stands for 20 in 83 ÷ 4.
      const int q = level.quotientOf ? level.quotientOf(t) : t;
      if (!level.keepsQuotient(d, q)) continue;
      if (!level.hasRemainder) out.insert({d, q, 0});
      // Remainders run from 1 to d - 1, so a level with remainders holds no exact division;
      // divisor 4 gives three questions for each quotient.
      for (int r = 1; level.hasRemainder && r < d; ++r) out.insert({d, q, r});
    }
  return out;
}

struct LevelCase {
  const LongDivisionLevel* level;
  size_t questions;
  int smallestDividend, largestDividend;
};

// The last row can be counted by hand with quotients in whole tens: divisor 2 has 4 quotients with
// 1 remainder, divisor 3 has 3 with 2, divisor 4 has 2 with 3, so 4 + 6 + 6 = 16, from 2 × 10 + 1
// = 21 to 3 × 30 + 2 = 92.
const LevelCase kLevels[] = {
    {&drills::menu04_2::kEasyLevel, 33, 30, 96},
    {&drills::menu04_2::kNomalLevel, 109, 31, 99},
    {&drills::menu04_2::kDifficultLevel, 26, 27, 95},
    {&drills::menu04_2::kDifficult1Level, 16, 21, 92},
};

TEST(Menu04_2Questions, EachLevelAcceptsItsSetOfQuestions) {
  for (const LevelCase& c : kLevels) {
    // The subtraction gives the row's index because c is a reference into kLevels; a copy would
    // have an unrelated address.
    SCOPED_TRACE("row " + std::to_string(&c - kLevels));
    const std::set<Question> questions = AcceptedQuestions(*c.level);
    EXPECT_EQ(questions.size(), c.questions);
    std::set<int> dividends, divisors;
    for (const auto& [d, q, r] : questions) {
      dividends.insert(d * q + r);
      divisors.insert(d);
    }
    EXPECT_EQ(*dividends.begin(), c.smallestDividend);
    EXPECT_EQ(*dividends.rbegin(), c.largestDividend);
    // As many distinct divisors as the range is wide means that each one has a question: 2 to 4
    // must give 3.
    EXPECT_EQ(static_cast<int>(divisors.size()), c.level->candidates.divisorMax - c.level->candidates.divisorMin + 1)
        << "a divisor without a quotient would redraw for ever";
  }
}

TEST(Menu04_2Questions, DrawsStayInTheSetAndNeverRepeatTheDivisor) {
  tests::PracticeHarness p;
  p.Open(4, 2);
  for (int level = 1; level <= 4; ++level) {
    auto& mode = *p.Panel(level)->GetComponent<drills::LongDivisionMode>();
    SCOPED_TRACE(mode.TypeName());
    const std::set<Question> accepted = AcceptedQuestions(mode.Level());
    std::set<Question> seen;
    // No divisor is 0, so the first draw of a level passes the comparison with the previous one.
    int previous = 0;
    // 3000 draws against at most 109 questions leave ample room for each question to come up.
    for (int i = 0; i < 3000; ++i) {
      mode.CrateQuestion();
      const Question q{mode.m_nWarusuuNumber, mode.m_nAnswerNumber, mode.m_nAmariNumber};
      // This check keeps seen a subset of accepted, so the comparison after the loop can fail only
      // for questions that were not drawn.
      ASSERT_TRUE(accepted.count(q)) << std::get<0>(q) << " " << std::get<1>(q) << " " << std::get<2>(q);
      ASSERT_NE(mode.m_nWarusuuNumber, previous);
      ASSERT_EQ(mode.m_nWarerusuuNumber, std::get<0>(q) * std::get<1>(q) + std::get<2>(q));
      previous = mode.m_nWarusuuNumber;
      seen.insert(q);
    }
    EXPECT_EQ(seen, accepted) << "some question never came";
  }
}

TEST(Menu04_2Questions, WritesTheWorkedSolutionAndTheHintOfAForcedQuestion) {
  struct Case {
    int level;
    // In the order the level asks for them: divisor, raw quotient, then the remainder where the
    // level has one. The ranges below pair up with these draws one by one.
    std::vector<int> draws;
    std::vector<std::pair<int, int>> ranges;
    std::vector<std::string> figure;  // dividend, divisor, P1, note, D1, P2, subtraction note, note, R
    std::vector<std::string> hint;    // dividend, divisor, then the cells
  };
  const std::string blue = "<color=#3D589A>", green = "<color=#408735>", end = "</color>";
  // Level 1 traces as 96 - 4 × 20 = 16, then 16 - 4 × 4 = 0. Level 4's quotient ends in 0, so its
  // second step subtracts 0 and leaves the 3 of 83 - 80 as the remainder.
  const Case cases[] = {
      {1,
       {4, 24},
       {{2, 4}, {13, 36}},
       {"9 6", "4", "8 0", "…4×20", "1 6", "1 6", "…96－80", "…4×4", "0"},
       {"9 6", "4", "2", "4"}},
      {2,
       {3, 24, 2},
       {{2, 7}, {13, 36}, {1, 2}},
       {"7 4", "3", "6 0", "…" + blue + "3" + end + "×20", "1 4", "1 2", "…" + green + "74" + end + "－60",
        "…" + blue + "3" + end + "×4", "2"},
       {green + "7 4" + end, blue + "3" + end, "2", "4", "<color=#ff0000>2</color>"}},
      {3,
       {3, 21, 2},
       {{2, 4}, {13, 36}, {1, 2}},
       {"6 5", "3", "6 0", "…" + blue + "3" + end + "×20", "5", "3", "…" + green + "65" + end + "－60",
        "…" + blue + "3" + end + "×1", "2"},
       {green + "6 5" + end, blue + "3" + end, "2", "1", "<color=#ff0000>2</color>"}},
      {4,
       {4, 2, 3},
       {{2, 4}, {1, 4}, {1, 3}},
       {"8 3", "4", "8 0", "…" + blue + "4" + end + "×20", "3", "0", "…" + green + "83" + end + "－80",
        "…" + blue + "4" + end + "×0", "3"},
       {green + "8 3" + end, blue + "4" + end, "2", "0", "<color=#ff0000>3</color>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    tests::Menu04_2Level level(c.level, c.draws);
    EXPECT_EQ(level.m_draws->Ranges(), c.ranges);
    // These texts are copied before the hint because ShowHint rewrites the dividend and divisor of
    // levels 2 to 4 with colours; read later, they would no longer be plain.
    const std::vector<std::string> figure = {level.At({1, 0, 0}),    level.At({1, 0, 1}),    level.At({1, 1, 0, 0}),
                                             level.At({1, 1, 0, 1}), level.At({1, 1, 1, 0}), level.At({1, 1, 1, 1}),
                                             level.At({1, 1, 1, 2}), level.At({1, 1, 1, 3}), level.At({1, 1, 2})};
    EXPECT_EQ(figure, c.figure);
    EXPECT_EQ(level.ScaleAt({1, 1}), 0) << "the worked solution shows before the hint";
    level.Mode().ShowHint();
    std::vector<std::string> hint = {level.At({1, 0, 0}), level.At({1, 0, 1})};
    // Level 1 has two cells, for tens and ones; the levels with a remainder have a third one,
    // filled in red.
    for (int i = 0; i < level.Mode().CellCount(); ++i) hint.push_back(level.Cell(i));
    EXPECT_EQ(hint, c.hint);
    EXPECT_EQ(level.ScaleAt({1, 1}), 1);
  }
}

}  // namespace
