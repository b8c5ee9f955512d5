// The geometry figures read as a child reads them on screen: over a run of questions, with the
// question and with its hint, no letter of a figure's texts (its names, lengths, angles and scales)
// runs into a line or a mark the figure draws, nor comes so near a letter of another of its texts
// that the two read as one. Letters
// are measured by their inked glyphs in the app's font; lines are the dark pixels of the figure's
// pictures and its plain bars (rays, arms, lattice lines).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "drills/common/drill_mode.h"
#include "tests/drills/figure_ink.h"
#include "tests/support/practice_harness.h"

namespace {

struct Level {
  int chapter, unit, level;
  bool barsCrossScales = false;  // an arm or a drawn line lies over the protractor's scale on purpose
  float gap = 4;                 // between the letters of two texts, so they never read as one
};

// Every level whose figure writes letters. Not here, as their figures are pictures without texts:
// 3_1 level 4 (the five angles ask their size unwritten), 10_1 level 1 (the squares to count),
// 15_1 level 3 (the nets); nor 15_1 levels 1 and 2, whose only letters are the numbers the box
// paints on its turning faces.
constexpr Level kLevels[] = {
    // 3_1 level 3 writes its angle and the sentence after it as one line.
    {3, 1, 1, true}, {3, 1, 2, true}, {3, 1, 3, true, 0}, {3, 1, 5},  {5, 1, 1},  {5, 1, 2},  {5, 1, 3},
    {5, 1, 4},       {10, 1, 2},      {10, 1, 3},         {10, 1, 4}, {15, 1, 4}, {15, 1, 5}, {15, 1, 6}};
constexpr int kQuestions = 40;  // enough to meet every figure and, mostly, every draw

void PrintTo(const Level& l, std::ostream* os) { *os << l.chapter << "_" << l.unit << " level " << l.level; }

class GeometryLabels : public testing::TestWithParam<Level> {
 protected:
  tests::FigureInk m_ink;
};

TEST_P(GeometryLabels, NoLetterRunsIntoALineOrAnotherLetter) {
  const Level level = GetParam();
  tests::PracticeHarness p;
  p.OpenLevel(level.chapter, level.unit, level.level);
  engine::SceneObject& panel = *p.Panel(level.level);
  auto& mode = *panel.GetComponent<drills::DrillMode>();
  for (int q = 0; q < kQuestions && !HasFailure(); ++q) {
    p.h.Wait(0.5);
    EXPECT_GT(m_ink.ExpectClear(*panel.Child(1), "question " + std::to_string(q), !level.barsCrossScales, level.gap), 0)
        << "no letters to measure";
    mode.ShowHint();
    p.h.Wait(0.5);
    EXPECT_GT(m_ink.ExpectClear(*panel.Child(1), "question " + std::to_string(q) + " with its hint",
                                !level.barsCrossScales, level.gap),
              0)
        << "no letters to measure";
    mode.SetQuestion();
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, GeometryLabels, testing::ValuesIn(kLevels), [](const auto& info) {
  return "Menu" + std::to_string(info.param.chapter) + "_" + std::to_string(info.param.unit) + "_Level" +
         std::to_string(info.param.level);
});

}  // namespace
