// The geometry levels' panels on the narrowest canvas (9:21 screens show about 628 units across):
// every picture, text and button a level shows, with each of its figures, in its question and in
// its hint, lies within 314 units of the middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "drills/geometry/menu03_1/angle_size_modes.h"
#include "drills/geometry/menu03_1/protractor_mode.h"
#include "drills/geometry/menu05_1/menu05_1_levels.h"
#include "drills/geometry/menu10_1/area_units_mode.h"
#include "drills/geometry/menu10_1/menu10_1_levels.h"
#include "drills/geometry/menu15_1/menu15_1_levels.h"
#include "engine/ui/graphic.h"
#include "shell/ui_kit.h"
#include "tests/drills/drill_level_fixture.h"
#include "tests/drills/mode_field.h"
#include "tests/drills/seeded_level.h"

namespace {

using Level = tests::DrillLevel;

// The walk goes from the object up to the root, and a zero x or y scale on any step hides
// everything under it. Only scales are read here; the active flag is not.
bool Shown(const engine::SceneObject& o) {
  for (const engine::SceneObject* p = &o; p; p = p->Parent()) {
    const engine::Vec3 s = p->LocalScale();
    if (s.x == 0 || s.y == 0) return false;
  }
  return true;
}

// Takes every drawn object under the level's root and compares its horizontal span with half the
// narrowest width. With 628 units that gives 314, and the extra 0.5 forgives rounding. Heights are
// not checked.
void ExpectWithinTheNarrowestCanvas(tests::DrillLevel& level, const std::string& state) {
  constexpr float kHalf = ui::kNarrowestCanvasWidth / 2 + 0.5f;
  level.ObjectAt({})->Walk([&](engine::SceneObject& o) {
    if (!o.GetComponent<engine::Graphic>() || !Shown(o)) return;
    const engine::RectF r = o.Rect();
    float left = 1e9f, right = -1e9f;
    // All four corners are needed because a turned rectangle can have its outermost point at any
    // of them. A 100 by 20 bar turned 45 degrees spans about 85 units, while its lower left and
    // upper right corners alone would give about 57.
    for (const engine::Vec3 corner :
         {engine::Vec3{r.x, r.y, 0}, engine::Vec3{r.x + r.width, r.y, 0}, engine::Vec3{r.x, r.y + r.height, 0},
          engine::Vec3{r.x + r.width, r.y + r.height, 0}}) {
      const float x = o.TransformPoint(corner).x;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    EXPECT_TRUE(left >= -kHalf && right <= kHalf) << o.Path() << " spans x " << left << ".." << right << " " << state;
  });
}

// A level and which of its figures a question shows (its kind, its picture, where its marker stands).
struct LevelFigures {
  int chapter, unit, level;
  // How many different values `shown` has to give before the level counts as covered. Too small a
  // number would end the loop early with figures unmeasured; too large a number fails the test.
  int figures;
  std::function<int(Level&)> shown;
};

TEST(GeometryLayout, EveryFigureOfEveryLevelFitsTheNarrowestCanvasWithAndWithoutItsHint) {
  // For levels with a single figure: the constant fills the set at the first question, so one pass
  // is enough.
  const auto one = [](Level&) { return 0; };
  const LevelFigures levels[] = {
      {3, 1, 1, 2, tests::ModeField<&drills::menu03_1::ProtractorMode::m_bLeftKaku>},
      {3, 1, 2, 2, tests::ModeField<&drills::menu03_1::ProtractorMode::m_bLeftKaku>},
      {3, 1, 3, 1, one},
      {3, 1, 4, 5, tests::ModeField<&CMenu3_1ContentsSceneDifficult1Mode::m_nQuestionType>},
      {3, 1, 5, 3, tests::ModeField<&CMenu3_1ContentsSceneDifficult2Mode::m_nQuestionType>},
      {5, 1, 1, 1, one},
      {5, 1, 2, 3, tests::ModeField<&CMenu5_1ContentsSceneNomalMode::m_nQuestionType>},
      {5, 1, 3, 5, tests::ModeField<&CMenu5_1ContentsSceneDifficultMode::m_nAnswerNumber>},
      {5, 1, 4, 7, tests::ModeField<&CMenu5_1ContentsSceneDifficult1Mode::m_nQuestionType>},
      {10, 1, 1, 15, tests::ModeField<&CMenu10_1ContentsSceneEasyMode::m_nQuestionNumber>},
      {10, 1, 2, 4, tests::ModeField<&CMenu10_1ContentsSceneNomalMode::m_nQuestionType>},
      {10, 1, 3, 6, tests::ModeField<&CMenu10_1ContentsSceneDifficultMode::m_nQuestionType>},
      {10, 1, 4, 7, tests::ModeField<&CMenu10_1ContentsSceneDifficult1Mode::m_nQuestionType>},
      {15, 1, 1, 7, tests::ModeField<&CMenu15_1ContentsSceneEasyMode::m_nMondaiNumber>},
      {15, 1, 2, 10,
       [](Level& l) {
         const auto& m = l.ModeAs<CMenu15_1ContentsSceneNomalMode>();
         // Packs two fields into one number so that each pair counts as its own figure: numbers 0
         // to 4 with two shapes give 0 to 9, and number 3 with the flag set gives 7.
         return 2 * m.m_nMondaiNumber + (m.m_bShapeType ? 1 : 0);
       }},
      {15, 1, 3, 5, tests::ModeField<&CMenu15_1ContentsSceneDifficultMode::m_nMondaiNumber>},
      {15, 1, 4, 7, tests::ModeField<&CMenu15_1ContentsSceneDifficult1Mode::m_nMondaiNumber>},
      {15, 1, 5, 4, tests::ModeField<&CMenu15_1ContentsSceneDifficult2Mode::m_nMondaiNumber>},
      // The marker across: 横 1 to 5.
      {15, 1, 6, 5, tests::ModeField<&CMenu15_1ContentsSceneDifficult3Mode::m_nYokoPosition>},
  };
  // Bounds the loop when a figure never comes up; the count after the loop then reports it.
  constexpr int kMostQuestions = 100;
  for (const LevelFigures& f : levels) {
    SCOPED_TRACE(std::to_string(f.chapter) + "_" + std::to_string(f.unit) + " level " + std::to_string(f.level));
    tests::SeededLevel level(f.chapter, f.unit, f.level, 5);
    std::set<int> laidOut;
    for (int q = 0; q < kMostQuestions && static_cast<int>(laidOut.size()) < f.figures; ++q) {
      level.Mode().SetQuestion();
      const int figure = f.shown(level);
      // A figure already seen is skipped before the waits, so each one is measured once, with the
      // numbers of its first appearance.
      if (!laidOut.insert(figure).second) continue;
      level.p.h.Wait(0.5);
      ExpectWithinTheNarrowestCanvas(level, "with figure " + std::to_string(figure));
      // The hint comes after the plain measurement, since the same question is measured in both
      // states. The next SetQuestion starts the following figure.
      level.Mode().ShowHint();
      level.p.h.Wait(0.5);
      ExpectWithinTheNarrowestCanvas(level, "with figure " + std::to_string(figure) + " and its hint");
    }
    EXPECT_EQ(static_cast<int>(laidOut.size()), f.figures) << "figures never shown";
  }
}

}  // namespace
