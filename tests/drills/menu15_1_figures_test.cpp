// Unit 15_1's figures as data: the nets fold (or fail to fold) into a cube as their answers say,
// the numbered net folds into the seven answers, the edge buttons' edges give the four answer
// sets, and the grid's marker stands on its numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "drills/geometry/menu15_1/menu15_1_levels.h"
#include "drills/geometry/menu15_1/solid_figures.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

using drills::menu15_1::Rect;
using engine::Vec2;
using engine::Vec3;

Vec3 Add(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Times(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
bool Same(Vec3 a, Vec3 b) { return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z) < 1e-3f; }

// Where a face of a net goes in space: a point of the plane maps to origin + x u + y v.
struct Placement {
  Vec3 origin, u, v;
  Vec3 At(Vec2 p) const { return Add(origin, Add(Times(u, p.x), Times(v, p.y))); }
};

// Folds a net of rectangles, every face turned up by 90 degrees about the edge it shares with the
// face it was reached from, the first face lying flat.
std::vector<Placement> Fold(const std::vector<Rect>& faces) {
  std::vector<Placement> placed(faces.size());
  std::vector<bool> done(faces.size(), false);
  placed[0] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  done[0] = true;
  std::vector<int> todo = {0};
  while (!todo.empty()) {
    const int f = todo.back();
    todo.pop_back();
    const Rect& a = faces[f];
    for (size_t g = 0; g < faces.size(); ++g) {
      if (done[g]) continue;
      const Rect& b = faces[g];
      // The shared edge: a point on it, its direction, and the way into the new face.
      Vec2 hinge{}, along{}, into{};
      const auto overlap = [](float a0, float a1, float b0, float b1) {
        return std::min(a1, b1) - std::max(a0, b0) > 1e-3f;
      };
      if (std::fabs(a.x1 - b.x0) < 1e-3f && overlap(a.y0, a.y1, b.y0, b.y1))
        hinge = {a.x1, 0}, along = {0, 1}, into = {1, 0};
      else if (std::fabs(a.x0 - b.x1) < 1e-3f && overlap(a.y0, a.y1, b.y0, b.y1))
        hinge = {a.x0, 0}, along = {0, 1}, into = {-1, 0};
      else if (std::fabs(a.y1 - b.y0) < 1e-3f && overlap(a.x0, a.x1, b.x0, b.x1))
        hinge = {0, a.y1}, along = {1, 0}, into = {0, 1};
      else if (std::fabs(a.y0 - b.y1) < 1e-3f && overlap(a.x0, a.x1, b.x0, b.x1))
        hinge = {0, a.y0}, along = {1, 0}, into = {0, -1};
      else
        continue;
      const Placement& p = placed[f];
      const Vec3 up = Cross(p.u, p.v);
      // A point s along the hinge and t into the new face goes to the hinge's point plus t up.
      const auto map = [&](Vec2 q) {
        const float s = (q.x - hinge.x) * along.x + (q.y - hinge.y) * along.y;
        const float t = (q.x - hinge.x) * into.x + (q.y - hinge.y) * into.y;
        return Add(p.At({hinge.x + s * along.x, hinge.y + s * along.y}), Times(up, t));
      };
      const Vec3 o = map({0, 0});
      placed[g] = {o, Add(map({1, 0}), Times(o, -1)), Add(map({0, 1}), Times(o, -1))};
      done[g] = true;
      todo.push_back(static_cast<int>(g));
    }
  }
  return placed;
}

Vec3 Centre(const Placement& p, const Rect& r) { return p.At({(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}); }

// A net folds into a closed box when its faces land on six different places.
bool FoldsShut(const std::vector<Rect>& faces) {
  const std::vector<Placement> placed = Fold(faces);
  for (size_t i = 0; i < faces.size(); ++i)
    for (size_t j = i + 1; j < faces.size(); ++j)
      if (Same(Centre(placed[i], faces[i]), Centre(placed[j], faces[j]))) return false;
  return faces.size() == 6;
}

TEST(Menu15_1Figures, NetsOneAndThreeFoldIntoACubeAsTheAnswersSay) {
  for (int n = 0; n < 5; ++n) {
    std::vector<Rect> faces;
    for (const drills::menu15_1::Square& s : drills::menu15_1::CubeNets()[n])
      faces.push_back({static_cast<float>(s.x), static_cast<float>(s.y), s.x + 1.0f, s.y + 1.0f});
    const bool cube = FoldsShut(faces);
    EXPECT_EQ(cube, n == 1 || n == 3) << "net " << n;
    EXPECT_EQ(drills::menu15_1::kNetAnswers[n], cube ? 0 : 1) << "net " << n << ": 0 できる, 1 できない";
  }
}

// The circled numbers of a text, in order.
std::vector<int> CircledIn(const std::string& text) {
  std::vector<int> found;
  for (int n = 1; n <= 14; ++n)
    for (size_t at = text.find(drills::menu15_1::Circled(n)); at != std::string::npos;
         at = text.find(drills::menu15_1::Circled(n), at + 1))
      found.push_back(static_cast<int>(at) * 100 + n);
  std::sort(found.begin(), found.end());
  for (int& f : found) f %= 100;
  return found;
}

TEST(Menu15_1Figures, FoldingTheNumberedNetGivesTheSevenAnswers) {
  const drills::menu15_1::NumberedNet& net = drills::menu15_1::CuboidNet();
  ASSERT_TRUE(FoldsShut(net.faces));
  const std::vector<Placement> placed = Fold(net.faces);
  // Each point where it lands, through a face it is a corner of.
  std::vector<Vec3> at(15);
  for (int n = 1; n <= 14; ++n) {
    const Vec2 p = net.points[n - 1];
    bool found = false;
    for (size_t f = 0; f < net.faces.size(); ++f) {
      const Rect& r = net.faces[f];
      if (p.x >= r.x0 - 1e-3f && p.x <= r.x1 + 1e-3f && p.y >= r.y0 - 1e-3f && p.y <= r.y1 + 1e-3f) {
        if (found) {
          EXPECT_TRUE(Same(at[n], placed[f].At(p))) << "point " << n << " tears";
        }
        at[n] = placed[f].At(p);
        found = true;
      }
    }
    ASSERT_TRUE(found) << "point " << n << " is on no face";
  }
  const auto meeting = [&](int n) {
    std::vector<int> others;
    for (int m = 1; m <= 14; ++m)
      if (m != n && Same(at[m], at[n])) others.push_back(m);
    return others;
  };
  for (const drills::menu15_1::FoldingQuestion& q : drills::menu15_1::kFoldingQuestions) {
    SCOPED_TRACE(q.text);
    const std::vector<int> named = CircledIn(q.text);
    const bool edge = std::string(q.text).find("辺") != std::string::npos;
    if (!edge) {
      // "点X" or "点X ... 点Y": the points on X other than Y.
      std::vector<int> others = meeting(named[0]);
      if (named.size() == 2) others.erase(std::remove(others.begin(), others.end(), named[1]), others.end());
      EXPECT_EQ(others, std::vector<int>{q.answer});
      continue;
    }
    // "辺XY ... 辺Z": the edge on XY from Z, its other end the answer.
    ASSERT_EQ(named.size(), 3u);
    const int x = named[0], y = named[1], z = named[2];
    const bool zOnX = Same(at[z], at[x]), zOnY = Same(at[z], at[y]);
    ASSERT_TRUE(zOnX != zOnY) << "point " << z << " is on neither end";
    EXPECT_TRUE(Same(at[q.answer], zOnX ? at[y] : at[x]));
    const auto onEdgeOfNet = [&](int a, int b) {  // a and b bound one edge of one face
      for (const Rect& r : net.faces) {
        const auto corner = [&](int p) {
          const Vec2 v = net.points[p - 1];
          return (std::fabs(v.x - r.x0) < 1e-3f || std::fabs(v.x - r.x1) < 1e-3f) &&
                 (std::fabs(v.y - r.y0) < 1e-3f || std::fabs(v.y - r.y1) < 1e-3f);
        };
        const Vec2 pa = net.points[a - 1], pb = net.points[b - 1];
        if (corner(a) && corner(b) && (std::fabs(pa.x - pb.x) < 1e-3f || std::fabs(pa.y - pb.y) < 1e-3f)) return true;
      }
      return false;
    };
    EXPECT_TRUE(onEdgeOfNet(x, y));
    EXPECT_TRUE(onEdgeOfNet(z, q.answer)) << "the answer and " << z << " are no edge of the net";
  }
}

TEST(Menu15_1Figures, TheEdgeButtonsEdgesGiveTheFourAnswerSets) {
  const auto& v = drills::menu15_1::CuboidVertices();
  const auto vertex = [&](char name) { return v[name - 'A']; };
  struct Edge {
    Vec3 a, b;
    Vec3 Along() const { return Add(b, Times(a, -1)); }
  };
  std::vector<Edge> edges;
  for (const std::string& e : drills::menu15_1::kEdgeButtons) edges.push_back({vertex(e[0]), vertex(e[1])});
  // Each edge of the box once.
  std::set<std::pair<int, int>> seen;
  for (const std::string& e : drills::menu15_1::kEdgeButtons) {
    const int a = e[0] - 'A', b = e[1] - 'A';
    seen.insert({std::min(a, b), std::max(a, b)});
  }
  EXPECT_EQ(seen.size(), 12u);
  const Edge hg{vertex('H'), vertex('G')};
  const Vec3 faceA = Cross(Add(vertex('B'), Times(vertex('A'), -1)), Add(vertex('D'), Times(vertex('A'), -1)));
  const float topZ = vertex('A').z;
  const auto parallel = [](Vec3 a, Vec3 b) { return Dot(Cross(a, b), Cross(a, b)) < 1e-6f; };
  std::vector<int> perpendicularToHG, parallelToHG, perpendicularToA, parallelToA;
  for (int i = 0; i < 12; ++i) {
    const Edge& e = edges[i];
    const bool meetsHG = Same(e.a, hg.a) || Same(e.a, hg.b) || Same(e.b, hg.a) || Same(e.b, hg.b);
    if (meetsHG && std::fabs(Dot(e.Along(), hg.Along())) < 1e-6f) perpendicularToHG.push_back(i);
    if (parallel(e.Along(), hg.Along()) && !(Same(e.a, hg.a) || Same(e.b, hg.a))) parallelToHG.push_back(i);
    if (parallel(e.Along(), faceA)) perpendicularToA.push_back(i);
    if (std::fabs(Dot(e.Along(), faceA)) < 1e-6f && e.a.z != topZ) parallelToA.push_back(i);
  }
  const auto& q = drills::menu15_1::kEdgeQuestions;
  EXPECT_EQ(perpendicularToHG, q[0].answer);
  EXPECT_EQ(parallelToHG, q[1].answer);
  EXPECT_EQ(perpendicularToA, q[2].answer);
  EXPECT_EQ(parallelToA, q[3].answer);
}

TEST(Menu15_1Figures, TheMarkerStandsOnTheGridNumbersItIsAskedBy) {
  tests::DrillLevel level(15, 1, 6, {5, 4});
  const engine::SceneObject& grid = *level.ObjectAt({1, 0});
  EXPECT_EQ(grid.Child(12)->LocalPosition(), (Vec3{175, 105, 1}));
  for (int yoko = 1; yoko <= 5; ++yoko)
    EXPECT_FLOAT_EQ(grid.Child(1 + yoko)->LocalPosition().x, 70.0f * yoko - 175) << "横 " << yoko;
  for (int tate = 1; tate <= 4; ++tate)
    EXPECT_FLOAT_EQ(grid.Child(6 + tate)->LocalPosition().y, 70.0f * tate - 175) << "たて " << tate;
  EXPECT_EQ(level.TextAt({1, 0, 2}), "1");
  EXPECT_EQ(level.TextAt({1, 0, 10}), "4");
}

}  // namespace
