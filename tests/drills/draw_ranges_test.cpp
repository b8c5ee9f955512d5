// The draws of units whose own tests leave them open, as data: for forced questions, the ranges
// each level asks of its draw source, in order, as the level states them (both ends included);
// and over a seeded run of many questions, no value the level keeps from repeating comes twice in
// a row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "drills/common/chapter12_keypad.h"
#include "drills/common/choice_mode.h"
#include "drills/common/fraction_sum_mode.h"
#include "drills/division/menu08_4/rules_of_division_mode.h"
#include "drills/fractions/menu13_1/improper_fraction_modes.h"
#include "drills/fractions/menu13_1/scale_mixed_number_mode.h"
#include "drills/fractions/menu13_1/tape_fraction_mode.h"
#include "drills/fractions/menu13_2/compare_fractions_mode.h"
#include "drills/fractions/menu13_2/equal_fraction_mode.h"
#include "drills/fractions/menu13_2/missing_numerator_mode.h"
#include "drills/numbers/menu02_1/monthly_means_mode.h"
#include "drills/numbers/menu14_1/change_table_mode.h"
#include "engine/platform/random.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

using Ranges = std::vector<std::pair<int, int>>;

// The two lists run side by side: draws[i] is the value handed out for the i-th request, and
// ranges[i] is the range that request must name. A forced value should lie in its range, and a new
// draw needs an entry in both lists.
struct Question {
  std::vector<int> draws;
  Ranges ranges;
};

struct LevelDraws {
  int level;
  std::vector<Question> questions;  // the first opens the level, each further one is asked next
};

// One test parameter: a unit with the levels to check in it.
struct UnitDraws {
  int chapter, unit;
  std::vector<LevelDraws> levels;
};

// GoogleTest finds this by its name and argument type and prints the unit in its messages, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const UnitDraws& u, std::ostream* out) { *out << "unit " << u.chapter << "_" << u.unit; }

Ranges Times(int n, std::pair<int, int> range) { return Ranges(n, range); }

// Strings the parts together in order into one flat list: {{2, 9}} joined with Times(4, {1, 9})
// gives five ranges, the first from 2 to 9 and four from 1 to 9.
Ranges Join(std::initializer_list<Ranges> parts) {
  Ranges out;
  for (const Ranges& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Level 1 of 11_1: six counts, then the 50 places shuffled from the last one down.
Question ShapesQuestion() {
  // The six counts come first, since the level asks for them before it shuffles.
  Question q{{4, 5, 6, 7, 8, 4}, Times(6, {4, 8})};
  // Place i may change with any place from 0 to i, so the upper end falls by one each time. Place
  // 0 has no choice left and takes no draw: 49 draws here, 55 with the counts.
  for (int i = 49; i >= 1; --i) {
    // Zero lies in every range from {0, 49} down to {0, 1}, so one forced value serves the whole
    // shuffle.
    q.draws.push_back(0);
    q.ranges.push_back({0, i});
  }
  return q;
}

// The nesting is unit, levels, questions, then draws beside ranges. Later ranges often hang on
// earlier draws, so a changed draw may need changed ranges: in 13_1 level 1 the draw 7 makes the
// next range end at 6. Where a draw picks a branch, several questions follow each other to cover
// the branches, as in 7_2 level 1, where 0 leads to four more draws and 1 to three.
const UnitDraws kUnits[] = {
    {1,
     1,
     {{1, {{std::vector<int>(12, 5), Times(12, {2, 9})}}},
      {2, {{std::vector<int>(16, 5), Times(16, {2, 9})}}},
      {3, {{{-1, 2, 3, 4}, {{-2, 2}, {0, 3}, {1, 9}, {1, 9}}}}},
      {4, {{{347, 256}, {{111, 499}, {111, 299}}}}},
      {5, {{{567, 678}, {{500, 999}, {500, 999}}}}},
      {6, {{{347, 4, 5}, {{300, 999}, {3, 7}, {3, 9}}}}}}},
    {2,
     1,
     {{1,
       {{{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2},  // the type 0 of the scene's start is drawn again
         Join({{{0, 1}}, Times(4, {-1, 1}), {{0, 1}}, Times(4, {-1, 1}), Times(2, {0, 2})})},
        {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7},
         Join({{{0, 1}}, Times(4, {-1, 1}), {{0, 1}}, Times(4, {-1, 1}), {{0, 2}, {0, 9}}})}}},
      {2, {{{3}, {{0, 6}}}}},
      {3, {{{5}, {{0, 6}}}}}}},
    {7,
     2,
     {{1,
       {{{0, 2, 4, 3, 7}, {{0, 1}, {1, 3}, {1, 9}, {2, 6}, {1, 9}}}, {{1, 5, 3, 8}, {{0, 1}, {3, 9}, {2, 4}, {1, 9}}}}},
      {2, {{{3, 7, 6, 5}, {{1, 3}, {1, 9}, {4, 8}, {4, 6}}}}},
      {3, {{{3, 5, 8}, Times(3, {2, 8})}}},
      {4, {{{1, 3, 6}, {{0, 1}, {3, 7}, {3, 9}}}, {{0, 8, 4}, {{0, 1}, {3, 9}, {3, 9}}}}}}},
    {8,
     4,
     {{1, {{{1, 5}, {{0, 2}, {4, 9}}}}},
      {2, {{{10}, {{0, 71}}}}},
      {3, {{{100}, {{0, 209}}}}},
      {4, {{{20, 2}, {{0, 51}, {0, 3}}}}}}},
    {9,
     1,
     {{1, {{{7, 3}, {{2, 9}, {2, 9}}}, {{5}, {{2, 9}}}}},  // two counts first, then one
      {2, {{{1, 4}, {{0, 1}, {2, 9}}}}},
      {3, {{{3, 4, 5}, {{2, 9}, {2, 9}, {1, 9}}}}},
      {4, {{{2, 3, 4, 5, 6}, Join({{{2, 9}}, Times(4, {1, 9})})}}},
      {5, {{{12, 3, 4, 5}, Join({{{1, 19}}, Times(3, {1, 9})})}}}}},
    {11, 1, {{1, {ShapesQuestion()}}, {2, {{{1, 12, 13, 14, 15}, Join({{{0, 3}}, Times(4, {10, 19})})}}}}},
    {12, 3, {{1, {{{1}, {{0, 56}}}}}, {2, {{{20}, {{0, 56}}}}}, {3, {{{40}, {{0, 56}}}}}}},
    {13,
     1,
     {{1, {{{7, 3}, {{5, 9}, {1, 6}}}}},
      {2,
       {{{4, 1, 2}, {{2, 4}, {1, 2}, {1, 3}}},
        {{3, 2, 1}, {{2, 4}, {1, 2}, {1, 2}}},
        {{2, 3}, {{2, 4}, {1, 3}}},
        {{4, 2}, {{2, 4}, {1, 2}}}}},
      {3,
       {{{1, 4, 7}, {{0, 2}, {3, 5}, {5, 9}}},
        {{2, 6, 2, 3}, {{0, 2}, {4, 9}, {1, 5}, {1, 5}}},
        {{0, 8, 5}, {{0, 2}, {4, 9}, {1, 7}}}}},
      {4, {{{3, 4}, {{2, 5}, {2, 9}}}}},
      {5, {{{3, 7, 2}, {{2, 4}, {2, 9}, {1, 6}}}}},
      {6, {{{3, 7, 2}, {{2, 4}, {2, 9}, {1, 6}}}}}}},
    {13,
     2,
     {{1, {{{2}, {{0, 6}}}}},
      {2, {{{5, 5, 3, 2}, {{3, 7}, {3, 7}, {3, 7}, {1, 2}}}}},  // the second denominator redrawn off the first
      {3, {{{4}, {{0, 6}}}}}}},
    {13,
     3,
     {{1, {{{7, 2, 3}, {{5, 9}, {1, 4}, {1, 4}}}}},
      {2, {{{7, 5, 6}, {{5, 9}, {4, 6}, {4, 6}}}}},
      {3, {{{8, 2, 1, 3, 4}, {{5, 9}, {1, 5}, {1, 2}, {1, 3}, {1, 5}}}}},
      {4, {{{8, 5, 2, 6}, {{5, 9}, {2, 7}, {1, 3}, {4, 7}}}}},
      {5, {{{9, 3, 2, 1, 4}, {{5, 9}, {2, 6}, {1, 3}, {1, 3}, {1, 5}}}}}}},
    {13,
     4,
     {{1, {{{8, 6, 2}, {{5, 9}, {5, 7}, {1, 5}}}}},
      {2, {{{5, 2, 3, 4}, {{3, 5}, {1, 2}, {2, 3}, {3, 4}}}, {{3, 2, 2}, {{3, 5}, {2, 3}, {2, 2}}}}},  // 3: r1 is 1
      {3,
       {{{5, 3, 4, 1, 1}, {{3, 5}, {3, 4}, {3, 4}, {1, 2}, {1, 1}}},
        {{4, 3, 3, 2}, {{3, 5}, {3, 3}, {3, 4}, {1, 2}}}}},  // r2 has no range: it is 1
      {4, {{{7, 2, 3, 5}, {{5, 9}, {1, 4}, {2, 3}, {3, 6}}}}},
      {5, {{{9, 4, 5, 2, 6}, {{5, 9}, {1, 6}, {4, 6}, {1, 2}, {5, 8}}}}}}},
    {14, 1, {{1, {{{7}, {{5, 9}}}}}, {2, {{{24}, {{20, 29}}}}}, {3, {{{3}, {{2, 7}}}}}}},
};

// The fixture holds no state of its own; each unit of the table becomes one test.
class DrawRanges : public testing::TestWithParam<UnitDraws> {};

TEST_P(DrawRanges, EachQuestionAsksTheLevelsRangesInOrder) {
  const UnitDraws& unit = GetParam();
  for (const LevelDraws& l : unit.levels) {
    // Opening the level already asks its first question, so that question's draws go in with the
    // constructor and the loop calls SetQuestion only from the second one on.
    tests::DrillLevel level(unit.chapter, unit.unit, l.level, l.questions[0].draws);
    for (std::size_t q = 0; q < l.questions.size(); ++q) {
      SCOPED_TRACE("level " + std::to_string(l.level) + " question " + std::to_string(q + 1));
      if (q > 0) {
        // The new draws must be in place before SetQuestion, which uses them up at once.
        level.Script(l.questions[q].draws);
        level.Mode().SetQuestion();
      }
      // The whole list is compared, so a draw too many, one too few or two in the wrong order
      // fails just as a wrong bound does. The record must therefore hold this question's requests
      // alone.
      EXPECT_EQ(level.m_draws->Ranges(), l.questions[q].ranges);
    }
  }
}

// The lambda names each test by its unit, such as Unit13_2. GoogleTest wants these names unique
// and made of letters, digits and underscores, so a unit may stand only once in kUnits.
INSTANTIATE_TEST_SUITE_P(UnitsWithoutOtherRangeTests, DrawRanges, testing::ValuesIn(kUnits),
                         [](const testing::TestParamInfo<UnitDraws>& info) {
                           return "Unit" + std::to_string(info.param.chapter) + "_" + std::to_string(info.param.unit);
                         });

// What a level keeps from repeating, read off its mode after a question.
using Kept = std::function<std::vector<int>(drills::DrillMode&)>;

// Takes pointers to int members of one class and returns a reader that gives their values in the
// order listed. For an inherited field, Mode is deduced as the class that declares it, which still
// fits the cast below.
template <class Mode, class... Fields>
Kept KeptFields(Fields Mode::*... fields) {
  // The cast is to a reference, so a case that names the wrong mode class throws std::bad_cast
  // instead of reading foreign memory. The pointers are captured by copy because the reader
  // outlives this call.
  return [=](drills::DrillMode& mode) { return std::vector<int>{dynamic_cast<Mode&>(mode).*fields...}; };
}

// A level and the reader for its values; the reader is called before and after each question.
struct RepeatCase {
  int chapter, unit, level;
  Kept kept;
};

TEST(LevelDraws, ASeededRunNeverRepeatsWhatTheLevelKeepsFromRepeating) {
  using drills::FractionSumMode;
  // std::stoi stops at the first character that is no digit, so 4.5 would read as 4 and look like
  // a repeat of 4. The reader therefore suits only levels whose number is whole.
  const auto base = [](drills::DrillMode& mode) {  // a whole number
    return std::vector<int>{std::stoi(dynamic_cast<drills::DecimalKeypadMode&>(mode).m_mRightNumber.Plain())};
  };
  // Where two fields are listed, each one must change by itself: for 13_1 level 4, going from 2
  // and 7 to 3 and 7 counts as a repeat of the second.
  const RepeatCase cases[] = {
      {2, 1, 2, KeptFields(&drills::menu02_1::MonthlyMeansMode::m_nType)},
      {2, 1, 3, KeptFields(&drills::menu02_1::MonthlyMeansMode::m_nType)},
      {8, 4, 1, KeptFields(&drills::RulesOfDivisionMode::m_nKyoutuuSuu)},
      {8, 4, 4, KeptFields(&drills::RulesOfDivisionMode::m_nMondaiType)},
      {12, 3, 1, base},
      {12, 3, 2, base},
      {12, 3, 3, base},
      {13, 1, 1, KeptFields(&CMenu13_1ContentsSceneEasyMode::m_nBunmo)},
      {13, 1, 2, KeptFields(&CMenu13_1ContentsSceneNomalMode::m_nBunmo)},
      {13, 1, 3, KeptFields(&drills::ChoiceMode::m_nAnswerNumber)},
      {13, 1, 4, KeptFields(&drills::ImproperFractionMode::m_nDa, &drills::ImproperFractionMode::m_nBunmo)},
      {13, 1, 5, KeptFields(&drills::ImproperFractionMode::m_nDa, &drills::ImproperFractionMode::m_nBunmo)},
      {13, 1, 6, KeptFields(&drills::ImproperFractionMode::m_nDa, &drills::ImproperFractionMode::m_nBunmo)},
      {13, 2, 1, KeptFields(&CMenu13_2ContentsSceneEasyMode::m_nMondaiType)},
      {13, 2, 2, KeptFields(&CMenu13_2ContentsSceneNomalMode::m_nBunmo1, &CMenu13_2ContentsSceneNomalMode::m_nBunmo2)},
      {13, 2, 3, KeptFields(&CMenu13_2ContentsSceneDifficultMode::m_nMondaiType)},
      {13, 3, 1, KeptFields(&FractionSumMode::m_nBunmo)},
      {13, 3, 2, KeptFields(&FractionSumMode::m_nBunmo)},
      {13, 3, 3, KeptFields(&FractionSumMode::m_nBunmo)},
      {13, 3, 4, KeptFields(&FractionSumMode::m_nBunmo)},
      {13, 3, 5, KeptFields(&FractionSumMode::m_nBunmo)},
      {13, 4, 1, KeptFields(&FractionSumMode::m_nBunmo)},
      {13, 4, 2, KeptFields(&FractionSumMode::m_nBunmo)},
      {13, 4, 3, KeptFields(&FractionSumMode::m_nBunmo)},
      {13, 4, 4, KeptFields(&FractionSumMode::m_nBunmo)},
      {13, 4, 5, KeptFields(&FractionSumMode::m_nBunmo)},
      {14, 1, 2, KeptFields(&drills::menu14_1::ChangeTableMode::m_nAnswerNumber)},
      {14, 1, 3, KeptFields(&drills::menu14_1::ChangeTableMode::m_nAnswerNumber)},
  };
  for (const RepeatCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.chapter) + "_" + std::to_string(c.unit) + " level " + std::to_string(c.level));
    // A new harness for each case, so no level starts from what the one before it left behind.
    tests::PracticeHarness p;
    p.OpenLevel(c.chapter, c.unit, c.level);
    auto& mode = *p.Panel(c.level)->GetComponent<drills::DrillMode>();
    // The seed is built from the case, 1323 for 13_2 level 3, so a failure comes back at the same
    // question on the next run and the cases do not share one sequence.
    engine::Random source(c.chapter * 100 + c.unit * 10 + c.level);
    // The source is swapped in once the level is open, so the opening question is not drawn from
    // it. That question still counts, as the first value the loop compares with.
    mode.UseRandom(std::make_unique<drills::EngineDrillRandom>(source));
    // Enough questions for a missing guard to show: with 57 rows to draw from, as in 12_3, chance
    // alone would bring about five repeats in 300.
    for (int q = 0; q < 300; ++q) {
      const std::vector<int> before = c.kept(mode);
      mode.SetQuestion();
      // One frame runs between asking a question and reading its values.
      p.h.Frames(1);
      // Only neighbouring questions are compared; a value may come back after another one has
      // stood between.
      const std::vector<int> after = c.kept(mode);
      for (std::size_t i = 0; i < after.size(); ++i)
        ASSERT_NE(after[i], before[i]) << "value " << i << " at question " << q;
    }
  }
}

}  // namespace
