// Unit 5_1's figures as data: the line lattice's asked pair stands at right angles, the parallel
// figures' marked angles measure their answers, the quadrilateral pictures are the shapes their
// definitions name, and each parallelogram's drawing and labels give its four table rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "drills/geometry/menu05_1/line_figures.h"
#include "drills/geometry/menu05_1/menu05_1_levels.h"
#include "tests/drills/drill_level_fixture.h"
#include "tests/drills/geometry_figure_probe.h"

namespace {

using drills::menu05_1::Parallelogram;

// Turns a local direction into a world one. Subtracting the transformed origin removes the
// object's position and leaves its rotation and scale, so the result need not have length 1.
engine::Vec3 Axis(const engine::SceneObject& o, engine::Vec3 local) {
  const engine::Vec3 a = o.TransformPoint({0, 0, 0}), b = o.TransformPoint(local);
  return {b.x - a.x, b.y - a.y, 0};
}

TEST(Menu05_1Figures, TheAskedReferenceLineAndTheAnswerStandAtRightAnglesOnlyForEachOther) {
  // d drawn from 3, 6, 9 and every shuffle order that moves the entries.
  const std::vector<std::vector<int>> draws = {
      {1, 0, 0, 0, 0, 0, 0, 0}, {2, 4, 3, 2, 1, 3, 2, 1}, {3, 2, 0, 1, 0, 1, 1, 0}, {1, 4, 2, 0, 1, 0, 2, 1}};
  tests::DrillLevel level(5, 1, 1, draws[0]);
  auto& mode = level.ModeAs<CMenu5_1ContentsSceneEasyMode>();
  for (const std::vector<int>& d : draws) {
    // Opening the level has already used up its draws, so even the first row is scripted again
    // before SetQuestion asks for a new question.
    level.Script(d);
    mode.SetQuestion();
    // Sorting works on copies: the mode's own lists must keep their shuffled order, because the
    // answer and question numbers index into them below.
    std::vector<int> tate(mode.m_nTateList.begin(), mode.m_nTateList.end());
    std::vector<int> yoko(mode.m_nYokolist.begin(), mode.m_nYokolist.end());
    // The one entry below 0 is the same number in both lists. It marks the line asked about and
    // the candidate that answers it.
    const int negative = *std::min_element(tate.begin(), tate.end());
    std::sort(tate.begin(), tate.end());
    std::sort(yoko.begin(), yoko.end());
    EXPECT_EQ(tate, (std::vector<int>{negative, 0, 3, 6, 9}));
    EXPECT_EQ(yoko, (std::vector<int>{negative, 3, 6, 9}));
    EXPECT_EQ(mode.m_nTateList[mode.m_nAnswerNumber], negative);
    EXPECT_EQ(mode.m_nYokolist[mode.m_nQuestionNumber], negative);
    const char* names[] = {"か", "き", "く", "け"};
    EXPECT_EQ(level.TextAt({0, 0}),
              std::string("「") + names[mode.m_nQuestionNumber] + "」の直線にすいちょくな直線は、どれですか。");
    const engine::SceneObject& asked = *level.ObjectAt({1, 1, mode.m_nQuestionNumber, 0});
    // The reference lines run along their local x axis and the candidates along their local y
    // axis, so each is measured by its own long side.
    const engine::Vec3 along = Axis(asked, {1, 0, 0});
    for (int i = 0; i < 5; ++i) {
      const engine::Vec3 up = Axis(*level.ObjectAt({1, 0, i, 0}), {0, 1, 0});
      const float cosine = (along.x * up.x + along.y * up.y) / std::hypot(along.x, along.y) / std::hypot(up.x, up.y);
      // Checks both ways at once: the answer has to be perpendicular, and none of the other four
      // candidates may be.
      EXPECT_EQ(std::fabs(cosine) < 1e-4f, i == mode.m_nAnswerNumber) << "candidate " << i << " cos " << cosine;
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(level.ObjectAt({1, 1, i, 0})->SizeDelta(), (engine::Vec2{520, 7}));
  }
}

// The rays of the lines through a point, as directions.
std::vector<float> RaysThrough(const drills::menu05_1::ParallelFigure& f, engine::Vec2 p) {
  std::vector<float> rays;
  for (const drills::menu05_1::NamedLine& l : f.lines) {
    const float a = l.direction * 3.14159265f / 180;
    // The signed distance of p from the line, as the cross product with the line's unit direction.
    // The tolerance below is therefore in the figure's own units, whatever the angle.
    const float offAxis = (p.x - l.through.x) * std::sin(a) - (p.y - l.through.y) * std::cos(a);
    if (std::fabs(offAxis) > 0.01f) continue;
    // A line leaves the point both ways, so a crossing of two lines gives four rays. The
    // directions are not brought back under 360, so they have to be compared through
    // SameDirection.
    rays.push_back(l.direction);
    rays.push_back(l.direction + 180);
  }
  return rays;
}

TEST(Menu05_1Figures, TheParallelFiguresMarkTheirAnswersBetweenNeighbouringRays) {
  const auto& figures = drills::menu05_1::ParallelFigures();
  // One row each for kinds 1 and 2, in the order あ, い, う, え. Kind 0 has a rectangle in place of
  // marked angles and needs no row.
  const std::array<int, 4> answers[] = {{60, 60, 120, 60}, {135, 135, 135, 45}};
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    const auto& f = figures[kind];
    // Each group lists indices of lines that must be parallel to its first one. Adding 360 keeps
    // the difference positive for fmod, and the 180 lets a line match one that points the opposite
    // way.
    for (const std::vector<int>& group : f.parallels)
      for (int line : group)
        EXPECT_TRUE(
            tests::SameDirection(std::fmod(f.lines[line].direction - f.lines[group[0]].direction + 360, 180.0f), 0));
    if (kind == 0) {
      // 「か」 stands between あ and い, its upright sides as long as the width between them.
      ASSERT_EQ(f.rectangle.size(), 4u);
      for (engine::Vec2 corner : f.rectangle)
        EXPECT_TRUE(corner.y == f.lines[0].through.y || corner.y == f.lines[1].through.y);
      EXPECT_EQ(f.rectangle[0].x, f.rectangle[3].x);
      EXPECT_EQ(f.rectangle[1].x, f.rectangle[2].x);
      continue;
    }
    // One given angle and four asked ones. Stopping here on another count protects the fixed
    // indices used further down.
    ASSERT_EQ(f.angles.size(), 5u);
    for (size_t i = 0; i < f.angles.size(); ++i) {
      const drills::menu05_1::MarkedAngle& a = f.angles[i];
      const std::vector<float> rays = RaysThrough(f, a.vertex);
      // Four rays mean that exactly two lines meet at the vertex.
      ASSERT_EQ(rays.size(), 4u) << a.label << " is not at a crossing";
      const auto isRay = [&](float d) {
        return std::any_of(rays.begin(), rays.end(), [&](float r) { return tests::SameDirection(r, d); });
      };
      EXPECT_TRUE(isRay(a.from) && isRay(a.from + a.sweep)) << a.label;
      const tests::Turn turn{a.from, a.sweep};
      // Both arms of the angle are among these rays, so Holds has to leave out the ends of the
      // turn. A ray strictly inside would mean that the mark covers two angles.
      for (float r : rays) EXPECT_FALSE(turn.Holds(r)) << a.label << " spans a ray at " << r;
      // The first angle is the given one and its label is its own size, such as 60°. The others
      // carry letters, so entry i answers to answers[kind - 1][i - 1].
      if (i == 0)
        EXPECT_EQ(a.label, std::to_string(static_cast<int>(a.sweep)) + "°");
      else
        EXPECT_EQ(a.sweep, answers[kind - 1][i - 1]) << a.label;
    }
    // The letters must come in this order, or the row of answers above would be matched to the
    // wrong angles.
    EXPECT_EQ(f.angles[1].label + f.angles[2].label + f.angles[3].label + f.angles[4].label, "あいうえ");
  }
}

// Sides' lengths and the inside angles of a quadrilateral, in turn.
struct Measures {
  // sides[i] runs from vertex i to the next one and angles[i] lies at vertex i; the label checks
  // below rely on this numbering.
  std::array<float, 4> sides, angles;
};
Measures Measure(const std::vector<engine::Vec2>& v) {
  Measures m{};
  for (int i = 0; i < 4; ++i) {
    // Adding 3 modulo 4 steps back by one vertex without going below 0. The list must have at
    // least four points.
    const engine::Vec2 p = v[i], next = v[(i + 1) % 4], last = v[(i + 3) % 4];
    m.sides[i] = std::hypot(next.x - p.x, next.y - p.y);
    const float a = std::atan2(next.y - p.y, next.x - p.x), b = std::atan2(last.y - p.y, last.x - p.x);
    float d = std::fabs(a - b) * 180 / 3.14159265f;
    // Two directions can differ by more than 180 across the jump of atan2: 170 and -100 differ by
    // 270, which folds to 90. The result stays at or below 180, so it is the inside angle only
    // where the corner is convex.
    m.angles[i] = d > 180 ? 360 - d : d;
  }
  return m;
}

bool Parallel(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d) {
  // The cross product is not divided by the lengths, so the tolerance gets stricter in angle as
  // the sides get longer.
  return std::fabs((b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x)) < 1e-3f;
}

// The most particular name: 0 square, 1 rectangle, 2 rhombus, 3 parallelogram, 4 trapezoid.
int Kind(const std::vector<engine::Vec2>& v) {
  const Measures m = Measure(v);
  const auto equal = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  const bool right = std::all_of(m.angles.begin(), m.angles.end(), [&](float a) { return equal(a, 90); });
  const bool sidesEqual = std::all_of(m.sides.begin(), m.sides.end(), [&](float s) { return equal(s, m.sides[0]); });
  // The second side of each pair is passed back to front, so that both run the same way round the
  // shape. The two results add up to 0, 1 or 2 parallel pairs.
  const int pairs = Parallel(v[0], v[1], v[3], v[2]) + Parallel(v[1], v[2], v[0], v[3]);
  // The order of these tests matters, since a square is also a rectangle, a rhombus and a
  // parallelogram; the narrower shape has to be tried first.
  if (right && sidesEqual) return 0;
  if (right) return 1;
  if (sidesEqual) return 2;
  if (pairs == 2) return 3;
  return pairs == 1 ? 4 : -1;
}

TEST(Menu05_1Figures, EachQuadrilateralIsTheShapeItsDefinitionNames) {
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Kind(drills::menu05_1::Quadrilaterals()[k]), k) << "picture " << k;
}

TEST(Menu05_1Figures, EachParallelogramsDrawingAndLabelsGiveItsFourRows) {
  const std::regex side("辺「(.+)」の長さ"), angle("角「(.+)」の角");
  for (int f = 0; f < 7; ++f) {
    const Parallelogram& p = drills::menu05_1::Parallelograms()[f];
    SCOPED_TRACE("figure " + std::to_string(f));
    // Figures 0 to 3 are plain parallelograms and 4 to 6 are rhombuses, which changes both what a
    // label implies and the wording of the questions.
    EXPECT_EQ(p.Rhombus(), f >= 4);
    const std::array<engine::Vec2, 4> v = p.Vertices();
    const Measures m = Measure({v.begin(), v.end()});
    EXPECT_EQ(Kind({v.begin(), v.end()}), p.Rhombus() ? 2 : 3);
    // A name that is not in the list gives the list's length, an index past the last vertex.
    const auto vertex = [](const std::string& name) {
      return static_cast<int>(
          std::find(drills::menu05_1::kVertexNames.begin(), drills::menu05_1::kVertexNames.end(), name) -
          drills::menu05_1::kVertexNames.begin());
    };
    // What the labels give: a side that is shown or stands opposite a shown one (all four in a
    // rhombus); an angle that is shown, opposite it, or next to it (180 minus it).
    const auto sideFromLabels = [&](int from) -> float {
      for (const std::string& shown : p.shownSides) {
        // A side's label is two vertex names in a row. Each is one kana of three bytes in UTF-8,
        // so the first three bytes name the vertex where the side starts.
        const int s = vertex(shown.substr(0, 3));
        // A shown side 1 also settles side 3, as (1 + 2) % 4 = 3, while in a rhombus the first
        // shown side settles all four. The measured length is rounded because the vertices are
        // floating-point values.
        if (s == from || (s + 2) % 4 == from || p.Rhombus()) return std::round(m.sides[s]);
      }
      // No length is negative, so a side that the labels do not settle fails the comparison with
      // its answer.
      return -1;
    };
    const int shownAngle = vertex(p.shownAngle);
    const float labelled = std::round(m.angles[shownAngle]);
    for (int q = 0; q < 4; ++q) {
      // The table holds four rows for each figure, two on sides and then two on angles; figure 5
      // uses rows 20 to 23.
      const drills::menu05_1::ParallelogramQuestion& row = drills::menu05_1::kParallelogramQuestions[4 * f + q];
      SCOPED_TRACE(row.text);
      std::smatch match;
      const std::string text = row.text;
      if (q < 2) {
        ASSERT_TRUE(std::regex_search(text, match, side));
        const int from = vertex(match[1].str().substr(0, 3)), to = vertex(match[1].str().substr(3));
        // The wording must follow the order of the vertices; the modulo lets the last side run
        // from vertex 3 back to 0.
        ASSERT_EQ((from + 1) % 4, to) << "a side runs between neighbouring vertices";
        EXPECT_NEAR(m.sides[from], row.answer, 1e-3) << "as drawn";
        // The drawing and the labels are checked apart, so an answer has to agree with what is
        // drawn and with what a pupil can work out from the labels.
        EXPECT_EQ(sideFromLabels(from), row.answer) << "from the labels";
      } else {
        ASSERT_TRUE(std::regex_search(text, match, angle));
        const int at = vertex(match[1].str());
        EXPECT_NEAR(m.angles[at], row.answer, 1e-3) << "as drawn";
        // An even distance means the shown angle itself or the one opposite, which is equal. An
        // odd one means a neighbour: if 70 were shown, the answer there would be 110.
        EXPECT_EQ((at - shownAngle + 4) % 2 == 0 ? labelled : 180 - labelled, row.answer) << "from the labels";
      }
      EXPECT_EQ(text.find(p.Rhombus() ? "ひし形" : "平行四辺形(へいこうしへんけい)") != std::string::npos, true);
    }
  }
}

}  // namespace
