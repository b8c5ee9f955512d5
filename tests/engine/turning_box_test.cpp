// Which faces, edges and vertices of a turning box show, and where they land; and unit 15_1's
// box, which turns while its level shows, stops when the level is left for the level menu.
#include "engine/ui/turning_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/system_registry.h"
#include "engine/scene/engine.h"
#include "engine/testing/harness.h"
#include "engine/testing/script_runner.h"

using namespace engine;

namespace {

TEST(TurningBoxTest, ShowsTheFacesThatPointAtTheViewer) {
  struct Case {
    Vec3 euler;
    std::vector<int> faces;
    // Neighbouring faces share an edge and its two ends. Two faces show 4 + 4 - 1 = 7 edges and 4
    // + 4 - 2 = 6 vertices; three faces show 12 - 3 = 9 edges and 7 of the 8 vertices.
    int edges, vertices;
  };
  const Case cases[] = {
      {{0, 0, 0}, {TurningBox::kFront}, 4, 4},
      {{90, 0, 0}, {TurningBox::kBottom}, 4, 4},
      {{0, 45, 0}, {TurningBox::kRight, TurningBox::kFront}, 7, 6},
      {{30, 40, 0}, {TurningBox::kRight, TurningBox::kBottom, TurningBox::kFront}, 9, 7},
  };
  TurningBox box;
  for (const Case& c : cases) {
    const TurningBox::Projection p = box.Project(Affine::Trs({0, 0, 0}, c.euler, {100, 300, 200}));
    // Both lists are sorted before comparing, so the order in which Project returns the faces is
    // not fixed by this test.
    std::vector<int> faces;
    for (const auto& f : p.faces) faces.push_back(f.face);
    std::sort(faces.begin(), faces.end());
    std::vector<int> want = c.faces;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(faces, want) << "turned " << c.euler.x << ", " << c.euler.y;
    EXPECT_EQ(std::count(p.edgeVisible.begin(), p.edgeVisible.end(), true), c.edges);
    EXPECT_EQ(std::count(p.vertexVisible.begin(), p.vertexVisible.end(), true), c.vertices);
  }
}

TEST(TurningBoxTest, ProjectsItsSizeTimesTheObjectScale) {
  TurningBox box;
  // Tipped over about x, a 100 x 300 x 200 box shows its bottom: 100 wide and 200 (its depth) high.
  const TurningBox::Projection p = box.Project(Affine::Trs({10, 20, -200}, {90, 0, 0}, {100, 300, 200}));
  ASSERT_EQ(p.faces.size(), 1u);
  // The limits start inside out, so the first corner replaces all four.
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (Vec2 c : p.faces[0].corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  EXPECT_NEAR(x1 - x0, 100, 1e-3);
  EXPECT_NEAR(y1 - y0, 200, 1e-3);
  // The centre lands on the object's own x and y: its depth of -200 neither shifts nor scales the
  // picture.
  EXPECT_NEAR(p.faces[0].centre.x, 10, 1e-3);
  EXPECT_NEAR(p.faces[0].centre.y, 20, 1e-3);
  // A face seen straight on has facing 1.
  EXPECT_NEAR(p.faces[0].facing, 1, 1e-4);
  EXPECT_EQ(TurningBox::EdgeVertices(0), (std::array<int, 2>{0, 1}));
  EXPECT_EQ(TurningBox::EdgeVertices(11), (std::array<int, 2>{3, 7}));
}

// Under the level menu nothing shows the box: its turn going on would change the frame for nobody
// and keep the window drawing 60 times a second.
TEST(TurningBoxTest, Unit15_1sBoxStopsWhenItsLevelIsLeft) {
  Harness h;
  app::RegisterSystem(h.World());
  std::ostringstream quiet;
  auto run = [&](const char* commands) {
    std::istringstream in(commands);
    ASSERT_EQ(RunScript(h, in, quiet, quiet), 0) << quiet.str();
  };
  run("load Menu15_1ContentsScene\nwait 2\ntap LevelSelectMenuCanvas/LevelSelectMenu/StartButton\nwait 2\n");
  uint64_t revision = h.World().DrawRevision();
  h.Frames(10);
  EXPECT_NE(h.World().DrawRevision(), revision) << "the box turns while its level shows";
  run("tap TopBarCanvase/TopBar/ModeModoruButton\nwait 2\n");
  revision = h.World().DrawRevision();
  h.Frames(60);
  EXPECT_EQ(h.World().DrawRevision(), revision);
}

}  // namespace
