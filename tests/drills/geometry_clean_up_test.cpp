// Back from a geometry level to the level menu: the level's lists are dropped (where the level's
// clean-up drops any), the question it remembers stays, and the next start builds the lists again
// and goes on from that question.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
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

namespace {

using Level = tests::DrillLevel;
using Sizes = std::vector<std::size_t>;
using Values = std::vector<int>;

struct LevelCleanUp {
  int chapter, unit, level;
  std::function<Sizes(Level&)> lists;
  Sizes built;                     // while the level runs
  std::vector<int> open, restart;  // the draws of the first start and of the next
  std::function<Values(Level&)> question;
  Values afterRestart;
};

// The sizes of the lists of a level's mode.
template <auto... kLists>
Sizes Lists(Level& l) {
  return {tests::ModeField<kLists>(l).size()...};
}

// The fields of a level's mode that make its question.
template <auto... kFields>
Values Question(Level& l) {
  return {static_cast<int>(tests::ModeField<kFields>(l))...};
}

using Protractor = drills::menu03_1::ProtractorMode;
using Draw3_1 = CMenu3_1ContentsSceneDifficultMode;
using Fixed3_1 = CMenu3_1ContentsSceneDifficult1Mode;
using Missing3_1 = CMenu3_1ContentsSceneDifficult2Mode;
using Parallels5_1 = CMenu5_1ContentsSceneNomalMode;
using Quadrilaterals5_1 = CMenu5_1ContentsSceneDifficultMode;
using Parallelograms5_1 = CMenu5_1ContentsSceneDifficult1Mode;
using Squares10_1 = CMenu10_1ContentsSceneEasyMode;
using Rectangles10_1 = CMenu10_1ContentsSceneNomalMode;
using Composite10_1 = CMenu10_1ContentsSceneDifficultMode;
using Units10_1 = CMenu10_1ContentsSceneDifficult1Mode;
using Naming15_1 = CMenu15_1ContentsSceneEasyMode;
using Features15_1 = CMenu15_1ContentsSceneNomalMode;
using Nets15_1 = CMenu15_1ContentsSceneDifficultMode;
using Folding15_1 = CMenu15_1ContentsSceneDifficult1Mode;
using Edges15_1 = CMenu15_1ContentsSceneDifficult2Mode;
using Grid15_1 = CMenu15_1ContentsSceneDifficult3Mode;

TEST(GeometryCleanUp, BackToTheMenuDropsTheListsAndKeepsTheQuestionTheNextStartGoesOnFrom) {
  const auto none = [](Level&) { return Sizes{}; };
  // 5_1 has no lists to drop, and its level 1 no question to avoid.
  // clang-format off
  const LevelCleanUp levels[] = {
      // 3_1 drops level 4's sizes only, and never cleans level 5 up.
      {3, 1, 1, none, {}, {5, 1}, {5, 6, 0}, Question<&Protractor::m_nKakudo>, {60}},
      {3, 1, 2, none, {}, {5, 1}, {5, 6, 0}, Question<&Protractor::m_nKakudo>, {240}},
      {3, 1, 3, none, {}, {5}, {5, 7}, Question<&Draw3_1::m_nKakudo>, {70}},
      {3, 1, 4, Lists<&Fixed3_1::m_nAnswerList>, {5}, {2}, {2, 3}, Question<&Fixed3_1::m_nQuestionType>, {3}},
      {3, 1, 5, none, {}, {1, 6, 2}, {1, 2, 8, 0}, Question<&Missing3_1::m_nQuestionType>, {2}},
      {5, 1, 2, none, {}, {1, 2}, {1, 2, 0}, Question<&Parallels5_1::m_nQuestionType>, {2}},
      {5, 1, 3, none, {}, {2}, {2, 4}, Question<&Quadrilaterals5_1::m_nAnswerNumber>, {4}},
      {5, 1, 4, none, {}, {1, 2, 0}, {1, 2, 3, 1}, Question<&Parallelograms5_1::m_nQuestionType>, {3}},
      {10, 1, 1, Lists<&Squares10_1::m_sprList, &Squares10_1::m_nAnswerList>, {15, 15}, {3}, {3, 4},
       Question<&Squares10_1::m_nQuestionNumber>, {4}},
      // Levels 2 to 4 forget their template, figure or statement at each start; level 2 keeps its
      // numbers.
      {10, 1, 2, Lists<&Rectangles10_1::m_strQuestionList>, {4}, {1, 4}, {1, 4, 5},
       Question<&Rectangles10_1::m_nQuestionType, &Rectangles10_1::m_nNumber1>, {1, 5}},
      {10, 1, 3, Lists<&Composite10_1::m_nNumberList>, {6}, {1, 4}, {1, 3}, Question<&Composite10_1::m_nQuestionType>,
       {1}},
      {10, 1, 4, Lists<&Units10_1::m_strQuestionList, &Units10_1::m_nAnswerNumberList>, {7, 7}, {4}, {4},
       Question<&Units10_1::m_nQuestionType>, {4}},
      {15, 1, 1, Lists<&Naming15_1::m_strMondaiList>, {7}, {3}, {3, 5}, Question<&Naming15_1::m_nMondaiNumber>, {5}},
      // The cube came first; the cuboid comes next, also after a restart.
      {15, 1, 2, Lists<&Features15_1::m_strMondaiList, &Features15_1::m_nAnswerList>, {5, 5}, {3}, {3, 1},
       Question<&Features15_1::m_nMondaiNumber, &Features15_1::m_bShapeType>, {1, 0}},
      {15, 1, 3, Lists<&Nets15_1::m_nAnswerList>, {5}, {2}, {2, 4}, Question<&Nets15_1::m_nMondaiNumber>, {4}},
      {15, 1, 4, Lists<&Folding15_1::m_strMondaiList, &Folding15_1::m_nAnswerList>, {7, 7}, {3}, {3, 6},
       Question<&Folding15_1::m_nMondaiNumber>, {6}},
      {15, 1, 5, Lists<&Edges15_1::m_strMondaiList>, {4}, {2}, {2, 1}, Question<&Edges15_1::m_nMondaiNumber>, {1}},
      // Level 6 is never cleaned up.
      {15, 1, 6, none, {}, {3, 2}, {3, 4, 2, 1}, Question<&Grid15_1::m_nYokoPosition, &Grid15_1::m_nTatePosition>,
       {4, 1}},
  };
  // clang-format on
  for (const LevelCleanUp& c : levels) {
    SCOPED_TRACE(std::to_string(c.chapter) + "_" + std::to_string(c.unit) + " level " + std::to_string(c.level));
    tests::DrillLevel level(c.chapter, c.unit, c.level, c.open);
    EXPECT_EQ(c.lists(level), c.built) << "while the level runs";
    level.p.h.Back();
    level.p.h.Wait(1.0);
    EXPECT_EQ(c.lists(level), Sizes(c.built.size(), 0)) << "back on the level menu";
    level.Script(c.restart);
    level.p.StartLevel(c.level);
    EXPECT_EQ(c.lists(level), c.built) << "started again";
    EXPECT_EQ(c.question(level), c.afterRestart) << "the first question after the restart";
  }
}

}  // namespace
