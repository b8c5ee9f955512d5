// The question tables of units 8_2 and 8_3 by their predicates: the size of each, the divisors,
// quotients, dividends and remainders its rows give with the remainder drawn at both ends of its
// range, and the tables two levels share.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "drills/division/menu08_2/menu08_2_levels.h"
#include "drills/division/menu08_3/menu08_3_levels.h"

namespace {

using drills::LongDivisionLevel;
using drills::LongDivisionQuestion;
using drills::QuestionTable;

// Gives the low or the high end of every range asked for, and records the ranges.
class EndOfRange final : public drills::DrillRandom {
 public:
  explicit EndOfRange(bool high) : m_high(high) {}
  // A fixed answer in place of chance lets a level's own draw code run while the test decides
  // which end comes out. The range is recorded first, so ranges keeps the order in which draw
  // asked.
  int Inclusive(int lo, int hi) override {
    ranges.emplace_back(lo, hi);
    return m_high ? hi : lo;
  }
  std::vector<std::pair<int, int>> ranges;

 private:
  bool m_high;
};

// Each row is drawn twice, low end first, so the result is twice as long as the table. A draw that
// asks for no remainder gives the same question twice, which changes nothing for the sets, spans
// and rules checked below.
std::vector<LongDivisionQuestion> QuestionsAtBothEnds(const LongDivisionLevel& level) {
  std::vector<LongDivisionQuestion> out;
  const QuestionTable table(level.table);
  for (const drills::QuestionRow& row : table.Rows())
    for (bool high : {false, true}) {
      // A new source for each draw starts with an empty list of ranges.
      EndOfRange random(high);
      out.push_back(level.draw(row, random));
    }
  return out;
}

// Both ends are included. The defaulted comparison lets one EXPECT_EQ check a whole span.
struct Span {
  int min, max;
  bool operator==(const Span&) const = default;
};

// Needs at least one question, because the first one seeds both ends. `value` turns a question
// into the int to measure, so one helper serves quotients, dividends and remainders.
template <class F>
Span SpanOf(const std::vector<LongDivisionQuestion>& questions, F value) {
  Span s{value(questions.front()), value(questions.front())};
  for (const LongDivisionQuestion& q : questions) s = {std::min(s.min, value(q)), std::max(s.max, value(q))};
  return s;
}

TEST(LongDivisionGridTables, EachLevelsTableHoldsItsKindOfDivision) {
  namespace u2 = drills::menu08_2;
  namespace u3 = drills::menu08_3;
  // Divisors are compared as an exact set, so a missing one fails just like an extra one. The
  // three spans pin only the smallest and the largest value.
  struct Case {
    const LongDivisionLevel* level;
    std::size_t rows;
    std::set<int> divisors;
    Span quotients, dividends, remainders;
  };
  // Both ends are included, less the numbers in `without`: range(21, 41, {30, 40}) gives 19
  // divisors.
  auto range = [](int lo, int hi, std::set<int> without = {}) {
    std::set<int> out;
    for (int i = lo; i <= hi; ++i)
      if (!without.count(i)) out.insert(i);
    return out;
  };
  const std::set<int> ones1to4 = {11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34, 41, 42, 43, 44};
  const std::set<int> twoDigitRemainder = {13, 14, 15, 16, 17, 18, 24, 25, 26, 27, 28, 36, 37, 38};
  const std::set<int> tens = {20, 30, 40, 50};
  const std::set<int> l5 = range(21, 41, {30, 40});
  // The top remainder is tied to the largest divisor where remainders have two digits: 41 allows
  // up to 40 and 47 up to 46.
  const Case cases[] = {
      {&u2::kEasyLevel, 31, ones1to4, {2, 6}, {22, 99}, {0, 0}},
      {&u2::kNomalLevel, 82, {11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 42, 43}, {2, 6}, {24, 99}, {2, 7}},
      {&u2::kDifficultLevel, 151, ones1to4, {2, 6}, {30, 97}, {1, 9}},
      {&u2::kDifficult1Level, 31, {12, 13, 14, 24}, {3, 6}, {50, 93}, {2, 9}},
      {&u2::kDifficult2Level, 214, twoDigitRemainder, {2, 4}, {43, 99}, {11, 27}},
      {&u2::kDifficult3Level, 214, twoDigitRemainder, {2, 4}, {43, 99}, {11, 27}},
      {&u3::kEasyLevel, 250, range(13, 59, tens), {2, 9}, {111, 531}, {0, 0}},
      {&u3::kNomalLevel, 126, range(14, 59, {20, 21, 30, 40, 50}), {2, 9}, {112, 539}, {1, 9}},
      {&u3::kDifficultLevel, 515, range(11, 59, tens), {11, 69}, {121, 992}, {0, 0}},
      {&u3::kDifficult1Level, 483, range(12, 59, tens), {12, 69}, {232, 999}, {4, 9}},
      {&u3::kDifficult2Level, 126, l5, {23, 46}, {536, 998}, {11, 40}},
      {&u3::kDifficult3Level, 40, range(21, 47, tens), {20, 40}, {431, 991}, {11, 46}},
      {&u3::kDifficult4Level, 126, l5, {23, 46}, {536, 998}, {11, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("case " + std::to_string(&c - cases));
    EXPECT_EQ(QuestionTable(c.level->table).Size(), c.rows);
    const std::vector<LongDivisionQuestion> questions = QuestionsAtBothEnds(*c.level);
    std::set<int> divisors;
    for (const LongDivisionQuestion& q : questions) {
      divisors.insert(q.divisor);
      // A remainder as large as the divisor would mean a quotient that is too small. The questions
      // drawn at the high end put this to the test.
      ASSERT_LT(q.remainder, q.divisor);
    }
    EXPECT_EQ(divisors, c.divisors);
    EXPECT_EQ(SpanOf(questions, [](const LongDivisionQuestion& q) { return q.quotient; }), c.quotients);
    // The dividend is rebuilt from the other three values, for example 41 x 3 + 6 = 129.
    EXPECT_EQ(SpanOf(questions, [](const LongDivisionQuestion& q) { return q.divisor * q.quotient + q.remainder; }),
              c.dividends);
    EXPECT_EQ(SpanOf(questions, [](const LongDivisionQuestion& q) { return q.remainder; }), c.remainders);
  }
}

TEST(LongDivisionGridTables, TheRowsKeepTheirLevelsRule) {
  // No borrow means that the dividend's ones digit stays above the product's: 27 / 11 gives 27 -
  // 22, and 7 - 2 = 5.
  for (const LongDivisionQuestion& q : QuestionsAtBothEnds(drills::menu08_2::kNomalLevel))
    ASSERT_GE((q.divisor * q.quotient + q.remainder) % 10 - q.divisor * q.quotient % 10, 2) << "a borrow in level 2";
  // Here the ones digit has to borrow: 31 / 11 gives 31 - 22, and 1 is less than 2.
  for (const LongDivisionQuestion& q : QuestionsAtBothEnds(drills::menu08_2::kDifficultLevel))
    ASSERT_LE((q.divisor * q.quotient + q.remainder) % 10, q.divisor * q.quotient % 10) << "no borrow in level 3";
  // Adding the remainder must not carry out of the ones place: 123 + 6 = 129 passes, while 123 + 7
  // = 130 would fail with 0 against 10.
  for (const LongDivisionQuestion& q : QuestionsAtBothEnds(drills::menu08_3::kNomalLevel))
    ASSERT_EQ((q.divisor * q.quotient + q.remainder) % 10, q.divisor * q.quotient % 10 + q.remainder) << "a borrow";
  // 27 x 37 is 999, and the smallest remainder of this level, 4, would already make the dividend
  // 1003, which has four digits.
  for (const LongDivisionQuestion& q : QuestionsAtBothEnds(drills::menu08_3::kDifficult1Level))
    ASSERT_FALSE((q.divisor == 27 && q.quotient == 37) || (q.divisor == 37 && q.quotient == 27));
  // A quotient ending in 0 would make the second step subtract a product of 0.
  for (const LongDivisionQuestion& q : QuestionsAtBothEnds(drills::menu08_3::kDifficultLevel))
    ASSERT_NE(q.quotient % 10, 0);
}

TEST(LongDivisionGridTables, LevelsThatShareATableHaveItRowForRow) {
  const std::pair<const LongDivisionLevel*, const LongDivisionLevel*> pairs[] = {
      {&drills::menu08_2::kDifficult2Level, &drills::menu08_2::kDifficult3Level},
      {&drills::menu08_3::kDifficult2Level, &drills::menu08_3::kDifficult4Level}};
  // Order counts as well as content, since a question is picked by its row's index.
  for (const auto& [a, b] : pairs) {
    const QuestionTable first(a->table), second(b->table);
    EXPECT_TRUE(std::ranges::equal(first.Rows(), second.Rows()));
  }
}

// The top of a range can depend on the row: it stops where the ones digit would carry, at 9, or at
// one less than the divisor, as in 21 x 25 with 11 to 20.
TEST(LongDivisionGridTables, RemaindersAreDrawnOverTheLevelsRange) {
  struct Case {
    const LongDivisionLevel* level;
    drills::QuestionRow row;
    std::pair<int, int> range;
  };
  const Case cases[] = {
      {&drills::menu08_3::kNomalLevel, {4, 1, 3}, {1, 6}},  // 41 x 3 = 123: dividends 124 to 129
      {&drills::menu08_3::kNomalLevel, {2, 5, 4}, {1, 9}},  // 25 x 4 = 100
      {&drills::menu08_3::kDifficult1Level, {1, 2, 6, 9}, {4, 9}},
      {&drills::menu08_3::kDifficult2Level, {2, 1, 2, 5}, {11, 20}},
      {&drills::menu08_3::kDifficult3Level, {4, 7, 2}, {11, 46}},
  };
  for (const Case& c : cases) {
    EndOfRange random(false);
    c.level->draw(c.row, random);
    // Comparing the whole list also proves that draw asked for exactly one number.
    EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>{c.range})) << "case " << &c - cases;
  }
}

}  // namespace
