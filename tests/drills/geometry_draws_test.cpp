// The geometry levels' draws as data: the ranges each question asks of the draw source, kind by
// kind (a..b as the values that can come out), and over a long seeded run the values a question
// may never repeat from the one before.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "drills/geometry/menu03_1/angle_size_modes.h"
#include "drills/geometry/menu03_1/drawing_mode.h"
#include "drills/geometry/menu03_1/protractor_mode.h"
#include "drills/geometry/menu05_1/menu05_1_levels.h"
#include "drills/geometry/menu10_1/area_units_mode.h"
#include "drills/geometry/menu10_1/menu10_1_levels.h"
#include "drills/geometry/menu15_1/menu15_1_levels.h"
#include "tests/drills/drill_level_fixture.h"
#include "tests/drills/mode_field.h"
#include "tests/drills/seeded_level.h"

namespace {

using Level = tests::DrillLevel;
using Draws = std::vector<int>;
using Ranges = std::vector<std::pair<int, int>>;

struct Question {
  Draws draws;
  Ranges ranges;  // asked in this order, each drawn once
};

struct LevelDraws {
  int chapter, unit, level;
  std::vector<Question> questions;  // the first opens the level, each next one follows it
};

TEST(GeometryDraws, EachQuestionAsksItsKindsRanges) {
  const LevelDraws levels[] = {
      // The angle's k, then which way it opens (one of two).
      {3, 1, 1, {{{5, 1}, {{2, 8}, {0, 1}}}}},
      {3, 1, 2, {{{5, 1}, {{2, 14}, {0, 1}}}}},
      {3, 1, 3, {{{5}, {{3, 15}}}}},
      {3, 1, 4, {{{2}, {{0, 4}}}}},
      // The figure, x's k, and the given angle's r on a line or around a point.
      {3,
       1,
       5,
       {{{1, 6, 2}, {{0, 2}, {6, 11}, {-3, 2}}}, {{2, 8, 0}, {{0, 2}, {8, 15}, {-2, 2}}}, {{0, 4}, {{0, 2}, {4, 13}}}}},
      // d's entry, then the two shuffles of five and of four.
      {5, 1, 1, {{{1, 4, 3, 2, 1, 3, 2, 1}, {{1, 3}, {0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 3}, {0, 2}, {0, 1}}}}},
      // The kind, then the width (kind 0) or the angle asked (kinds 1 and 2).
      {5, 1, 2, {{{1, 2}, {{0, 2}, {0, 3}}}, {{0, 5}, {{0, 2}, {3, 7}}}, {{2, 3}, {{0, 2}, {0, 3}}}}},
      {5, 1, 3, {{{2}, {{0, 4}}}}},
      // Parallelogram or rhombus, its figure, the row of four.
      {5, 1, 4, {{{1, 2, 0}, {{0, 1}, {0, 3}, {0, 3}}}, {{0, 5, 3}, {{0, 1}, {4, 6}, {0, 3}}}}},
      {10, 1, 1, {{{3}, {{0, 14}}}}},
      // The template, then its numbers.
      {10,
       1,
       2,
       {{{0, 8, 3}, {{0, 3}, {6, 9}, {2, 5}}},
        {{1, 4}, {{0, 3}, {3, 9}}},
        {{2, 7, 5}, {{0, 3}, {6, 9}, {2, 5}}},
        {{3, 5}, {{0, 3}, {3, 9}}}}},
      // The figure, then b and c, k or m.
      {10,
       1,
       3,
       {{{0, 3, 6}, {{0, 5}, {2, 4}, {5, 7}}},
        {{1, 4}, {{0, 5}, {3, 5}}},
        {{2, 5}, {{0, 5}, {3, 5}}},
        {{3, 3}, {{0, 5}, {3, 5}}},
        {{4, 2}, {{0, 5}, {2, 5}}},
        {{5, 4}, {{0, 5}, {3, 5}}}}},
      {10, 1, 4, {{{4}, {{0, 6}}}}},
      {15, 1, 1, {{{3}, {{0, 6}}}}},
      {15, 1, 2, {{{3}, {{0, 4}}}}},
      {15, 1, 3, {{{2}, {{0, 4}}}}},
      {15, 1, 4, {{{3}, {{0, 6}}}}},
      {15, 1, 5, {{{2}, {{0, 3}}}}},
      // 横, then たて.
      {15, 1, 6, {{{3, 2}, {{1, 5}, {1, 4}}}}},
  };
  for (const LevelDraws& l : levels) {
    SCOPED_TRACE(std::to_string(l.chapter) + "_" + std::to_string(l.unit) + " level " + std::to_string(l.level));
    tests::DrillLevel level(l.chapter, l.unit, l.level, l.questions[0].draws);
    for (size_t q = 0; q < l.questions.size(); ++q) {
      if (q > 0) {
        level.Script(l.questions[q].draws);
        level.Mode().SetQuestion();
      }
      EXPECT_EQ(level.m_draws->Ranges(), l.questions[q].ranges) << "question " << q;
    }
  }
}

// A value of the question and whether it may not repeat the same value of the question before.
struct Kept {
  int value;
  bool noRepeat = true;
};

struct LevelRule {
  int chapter, unit, level;
  std::function<std::vector<Kept>(Level&)> read;
};

// The rule of a level whose question may repeat none of these fields of its mode.
template <auto... kFields>
std::vector<Kept> Fields(Level& l) {
  return {{static_cast<int>(tests::ModeField<kFields>(l))}...};
}

TEST(GeometryDraws, ASeededRunNeverRepeatsWhatEachLevelForbids) {
  // 5_1 level 1 has no rule: its lattice may come again.
  const LevelRule rules[] = {
      {3, 1, 1, Fields<&drills::menu03_1::ProtractorMode::m_nKakudo>},
      {3, 1, 2, Fields<&drills::menu03_1::ProtractorMode::m_nKakudo>},
      {3, 1, 3, Fields<&CMenu3_1ContentsSceneDifficultMode::m_nKakudo>},
      {3, 1, 4, Fields<&CMenu3_1ContentsSceneDifficult1Mode::m_nQuestionType>},
      {3, 1, 5, Fields<&CMenu3_1ContentsSceneDifficult2Mode::m_nQuestionType>},
      {5, 1, 2, Fields<&CMenu5_1ContentsSceneNomalMode::m_nQuestionType>},
      {5, 1, 3, Fields<&CMenu5_1ContentsSceneDifficultMode::m_nAnswerNumber>},
      // Within each kind: a rhombus never follows the same rhombus, nor a parallelogram itself.
      {5, 1, 4, Fields<&CMenu5_1ContentsSceneDifficult1Mode::m_nQuestionType>},
      {10, 1, 1, Fields<&CMenu10_1ContentsSceneEasyMode::m_nQuestionNumber>},
      // The template, the first number, and the rectangles' second number, which is never the
      // second number before (a square's side where a square came before).
      {10, 1, 2,
       [](Level& l) {
         const auto& m = l.ModeAs<CMenu10_1ContentsSceneNomalMode>();
         const bool rectangle = m.m_nQuestionType == 0 || m.m_nQuestionType == 2;
         return std::vector<Kept>{{m.m_nQuestionType}, {m.m_nNumber1}, {m.m_nNumber2, rectangle}};
       }},
      {10, 1, 3, Fields<&CMenu10_1ContentsSceneDifficultMode::m_nQuestionType>},
      {10, 1, 4, Fields<&CMenu10_1ContentsSceneDifficult1Mode::m_nQuestionType>},
      {15, 1, 1, Fields<&CMenu15_1ContentsSceneEasyMode::m_nMondaiNumber>},
      // The shapes alternate.
      {15, 1, 2,
       Fields<&CMenu15_1ContentsSceneNomalMode::m_nMondaiNumber, &CMenu15_1ContentsSceneNomalMode::m_bShapeType>},
      {15, 1, 3, Fields<&CMenu15_1ContentsSceneDifficultMode::m_nMondaiNumber>},
      {15, 1, 4, Fields<&CMenu15_1ContentsSceneDifficult1Mode::m_nMondaiNumber>},
      {15, 1, 5, Fields<&CMenu15_1ContentsSceneDifficult2Mode::m_nMondaiNumber>},
      {15, 1, 6,
       Fields<&CMenu15_1ContentsSceneDifficult3Mode::m_nYokoPosition,
              &CMenu15_1ContentsSceneDifficult3Mode::m_nTatePosition>},
  };
  constexpr int kQuestions = 300;
  for (const LevelRule& r : rules) {
    SCOPED_TRACE(std::to_string(r.chapter) + "_" + std::to_string(r.unit) + " level " + std::to_string(r.level));
    tests::SeededLevel level(r.chapter, r.unit, r.level, 21);
    std::vector<Kept> before = r.read(level);
    for (int q = 0; q < kQuestions && !HasFailure(); ++q) {
      level.Mode().SetQuestion();
      const std::vector<Kept> now = r.read(level);
      for (size_t k = 0; k < now.size(); ++k) {
        if (now[k].noRepeat) {
          EXPECT_NE(now[k].value, before[k].value) << "value " << k << " at question " << q;
        }
      }
      before = now;
    }
  }
}

}  // namespace
