// Unit 3_1's figures as data: the protractor laid or turned on every angle reads that angle where
// the arm crosses its scale, the five fixed pictures mark their sizes, and the missing-angle
// figures' sectors tile their line or full turn with each label inside its own sector, its letters
// clear of the rays.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "drills/geometry/menu03_1/angle_figures.h"
#include "drills/geometry/menu03_1/angle_size_modes.h"
#include "drills/geometry/menu03_1/protractor_mode.h"
#include "tests/drills/drill_level_fixture.h"
#include "tests/drills/figure_ink.h"
#include "tests/drills/geometry_figure_probe.h"

namespace {

using drills::menu03_1::ProtractorLabels;

// The label of the scale whose 0 lies at `zero` (0 or 180, in the protractor's own directions)
// that the arm at `direction` points at; nothing when the arm passes between labels.
std::optional<int> Reading(float direction, float zero) {
  for (const drills::menu03_1::ProtractorLabel& l : ProtractorLabels()) {
    const bool zeroHere = tests::SameDirection(zero, l.outer ? 0 : 180);
    if (zeroHere && tests::SameDirection(l.direction, direction)) return l.reads;
  }
  return std::nullopt;
}

// Plays the question, lays or turns the protractor, reads it the way a child does and types the
// reading: it is right.
void ExpectProtractorReads(tests::DrillLevel& level, int levelNumber, int k, bool left) {
  SCOPED_TRACE("level " + std::to_string(levelNumber) + " k " + std::to_string(k) + (left ? " left" : " right"));
  auto& mode = level.ModeAs<drills::menu03_1::ProtractorMode>();
  mode.m_nKakudo = 0;
  level.Script({k, left ? 1 : 0, k == 2 ? 3 : 2, 0});  // this question, then the next
  mode.SetQuestion();
  level.p.h.Wait(0.3);
  const int angle = mode.m_nKakudo;
  ASSERT_EQ(angle, (levelNumber == 1 ? 0 : 180) + 10 * k);
  ASSERT_TRUE(level.Tap(levelNumber == 1 ? "KakudoAwaseButton" : "KakudoMawasuButton"));
  level.p.h.Wait(0.3);
  const engine::SceneObject& scale = *level.ObjectAt({1, 0, 0});
  const engine::SceneObject& vertex = *level.ObjectAt({1, 1, 3});
  const engine::Vec3 centre = scale.Position(), v = vertex.Position();
  EXPECT_NEAR(centre.x, v.x, 0.05);
  EXPECT_NEAR(centre.y, v.y, 0.05) << "the protractor's centre is off the vertex";

  const auto local = [&](engine::Vec3 world) {
    const engine::Vec3 p = scale.InverseTransformPoint(world);
    return tests::Degrees(p.x, p.y);
  };
  const engine::SceneObject& arm = *level.ObjectAt({1, 1, 1});
  const float armAt = local(arm.TransformPoint({arm.RectSize().x, 0, 0}));
  const engine::SceneObject& fixed = *level.ObjectAt({1, 1, 2});
  const engine::Vec3 ends[] = {fixed.TransformPoint({0, 0, 0}), fixed.TransformPoint({fixed.RectSize().x, 0, 0})};
  const auto far = [&](engine::Vec3 e) { return std::hypot(e.x - v.x, e.y - v.y); };
  const float fixedAt = local(far(ends[0]) > far(ends[1]) ? ends[0] : ends[1]);
  ASSERT_TRUE(tests::SameDirection(fixedAt, 0) || tests::SameDirection(fixedAt, 180)) << fixedAt;
  // A reflex angle is the straight angle and the part the turned protractor reads from the fixed
  // arm's extension.
  const float zero = levelNumber == 1 ? fixedAt : fixedAt + 180;
  const std::optional<int> reading = Reading(armAt, std::fmod(zero, 360.0f));
  ASSERT_TRUE(reading.has_value()) << "the arm at " << armAt << " points at no label";
  EXPECT_EQ((levelNumber == 1 ? 0 : 180) + *reading, angle);
  EXPECT_GT(arm.RectSize().x, drills::menu03_1::kProtractorRadius) << "the arm does not reach the scale";
  const int stars = level.Stars();
  level.Type(std::to_string((levelNumber == 1 ? 0 : 180) + *reading));
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), stars + 1) << "the reading was not taken";
}

TEST(Menu03_1Figures, TheProtractorReadsEveryAngleOfBothVariants) {
  for (int levelNumber : {1, 2}) {
    tests::DrillLevel level(3, 1, levelNumber, {2, 0}, 5);
    for (bool left : {false, true})
      for (int k = 2; k <= (levelNumber == 1 ? 8 : 14); ++k) ExpectProtractorReads(level, levelNumber, k, left);
  }
}

TEST(Menu03_1Figures, TheProtractorHasEveryDegreeAndTwoScalesEveryTen) {
  const auto ticks = drills::menu03_1::ProtractorTicks();
  ASSERT_EQ(ticks.size(), 181u);
  for (int d = 0; d <= 180; ++d) {
    EXPECT_EQ(ticks[d].degrees, d);
    EXPECT_LT(ticks[d].inner, drills::menu03_1::kProtractorRadius);
    if (d % 10 == 0) {
      EXPECT_EQ(Reading(static_cast<float>(d), 0), d);
      EXPECT_EQ(Reading(static_cast<float>(d), 180), 180 - d);
    }
  }
  EXPECT_EQ(ProtractorLabels().size(), 38u);
}

TEST(Menu03_1Figures, TheFixedPicturesMarkTheirSizesBetweenTheirArms) {
  const int sizes[] = {90, 180, 360, 180, 60};
  tests::DrillLevel level(3, 1, 4, {1});
  const auto& list = level.ModeAs<CMenu3_1ContentsSceneDifficult1Mode>().m_nAnswerList;
  ASSERT_EQ(list, std::vector<int>(std::begin(sizes), std::end(sizes)));
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("picture " + std::to_string(i));
    const drills::menu03_1::FixedAngle& a = drills::menu03_1::FixedAngles()[i];
    EXPECT_EQ(a.markSweep, sizes[i]);
    const auto isArm = [&](float d) {
      for (float arm : a.arms)
        if (tests::SameDirection(arm, d)) return true;
      return false;
    };
    EXPECT_TRUE(isArm(a.markFrom));
    EXPECT_TRUE(isArm(a.markFrom + a.markSweep));
    for (float from : a.rightAngleMarks) EXPECT_TRUE(isArm(from) && isArm(from + 90)) << "a square mark off its arms";
  }
}

// Each figure: its sectors in turn order, and which sector each label names (the unknown last).
struct MissingAngleFigure {
  int figure;
  std::vector<int> sectorsInOrder;
  std::vector<int> rays;
  float turn;  // 180 on a line, 360 around a point
  int xLow, xHigh, rLow, rHigh;
};

TEST(Menu03_1Figures, TheMissingAngleSectorsTileAndEachLabelSitsInItsOwnClearOfTheRays) {
  const MissingAngleFigure figures[] = {
      {0, {1, 0}, {2}, 180, 4, 13, 0, 0},
      {1, {1, 2, 0}, {3, 4}, 180, 6, 11, -3, 2},
      {2, {2, 0, 1}, {3, 4, 5}, 360, 8, 15, -2, 2},
  };
  tests::DrillLevel level(3, 1, 5, {1, 6, 2});
  auto& mode = level.ModeAs<CMenu3_1ContentsSceneDifficult2Mode>();
  tests::FigureInk ink;
  for (const MissingAngleFigure& f : figures)
    for (int k = f.xLow; k <= f.xHigh; ++k)
      for (int r = f.rLow; r <= f.rHigh; ++r) {
        SCOPED_TRACE("figure " + std::to_string(f.figure) + " x " + std::to_string(10 * k) + " r " + std::to_string(r));
        std::vector<int> draws = {f.figure, k};
        if (f.figure != 0) draws.push_back(r);
        mode.m_nQuestionType = (f.figure + 1) % 3;
        level.Script(draws);
        mode.SetQuestion();
        ASSERT_EQ(mode.m_nQuestionType, f.figure);
        ASSERT_EQ(mode.m_nAnswerKakudo, 10 * k);
        const engine::SceneObject& figure = *level.ObjectAt({1, f.figure});
        const engine::SceneObject& vertex = *figure.Child(figure.ChildCount() - 1);

        // Turn by turn (from direction 0 on a line), the sectors meet end to start and fill the turn.
        std::vector<tests::Turn> turns(3);
        for (int s : f.sectorsInOrder) turns[s] = tests::SectorTurn(*figure.Child(s));
        float at = f.turn == 360 ? turns[f.sectorsInOrder[0]].from : 0, swept = 0;
        for (int s : f.sectorsInOrder) {
          EXPECT_TRUE(tests::SameDirection(turns[s].from, at)) << "sector " << s << " starts at " << turns[s].from;
          at += turns[s].sweep;
          swept += turns[s].sweep;
        }
        EXPECT_NEAR(swept, f.turn, 0.01);
        // Every ray stands on a boundary between two sectors.
        for (int ray : f.rays) {
          const engine::SceneObject& arm = *figure.Child(ray);
          const bool up = arm.Pivot().y == 0;
          const float d = tests::DirectionOf(vertex, arm.TransformPoint(up ? engine::Vec3{0, arm.RectSize().y, 0}
                                                                           : engine::Vec3{arm.RectSize().x, 0, 0}));
          bool onBoundary = false;
          for (int s : f.sectorsInOrder) onBoundary = onBoundary || tests::SameDirection(turns[s].from, d);
          EXPECT_TRUE(onBoundary) << "ray " << ray << " at " << d;
        }
        // The given angles' texts read their sectors' sizes, inside them; the "?" sits in x's.
        const int firstText = f.figure == 0 ? 4 : 6;
        const int unknownSector = f.figure == 0 ? 1 : 2;
        const auto label = [&](int child, int sector) {
          const engine::SceneObject& text = *figure.Child(child);
          EXPECT_TRUE(turns[sector].Holds(tests::DirectionOf(vertex, text.Position()))) << "text " << child;
          return level.p.h.TextOf(text.Path());
        };
        const auto degrees = [](float sweep) { return std::to_string(static_cast<int>(std::lround(sweep))) + "°"; };
        EXPECT_EQ(label(firstText, 0), degrees(turns[0].sweep));
        if (f.figure != 0) {
          EXPECT_EQ(label(firstText + 1, 1), degrees(turns[1].sweep));
        }
        EXPECT_EQ(label(firstText + (f.figure == 0 ? 1 : 2), unknownSector), "?");
        EXPECT_NEAR(turns[unknownSector].sweep, 10 * k, 0.01);
        // However narrow a sector, its text's letters stay off the rays and the line.
        ink.ExpectClear(figure, "the figure");
      }
}

}  // namespace
