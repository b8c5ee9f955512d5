#pragma once
// The figures of unit 15_1 as data, with the scene pieces drawn from them: the spinning box of
// levels 1 and 2 with its marks, the five nets of level 3, the numbered cuboid net of level 4, the
// cuboid ABCD-EFGH of level 5 with its edge buttons' edges, and the grid of level 6.
//
//   SpinBox(*panel.GetChildAt({1, 0}), kCubeScale);      // a new question: the box turns from the start
//   const NumberedNet& net = CuboidNet();                // faces and the points ① to ⑭
//
// Nets lie in the plane in squares or rectangles, x right and y up; a net's faces meet along whole
// edges. The cuboid's vertices stand in its own space: x along AB, y along AD, z up, the face
// 「あ」 = ABCD on top and E to H under A to D.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/engine.h"

namespace drills::menu15_1 {

// The box's sizes: a cuboid of three different sides, one with two square faces, a cube.
inline constexpr engine::Vec3 kCuboidScale{100, 300, 200}, kTwoSquareScale{100, 100, 300}, kCubeScale{200, 200, 200};
inline constexpr float kSpinSeconds = 60;
// Stops the box where it is, puts it back at (0, 0, -200) turned (90, 0, 0) with the shape's
// scale, and turns it towards (720, 720, 720) over 60 s, the whole way round on each axis,
// evenly, starting over without end.
void SpinBox(engine::SceneObject& box, engine::Vec3 scale);
// Stops the box's turn where it is: on the way back to the level menu, which covers it, the turn
// would keep the window drawing a box nobody sees.
void StopBox(engine::SceneObject* box);
// The box with blue face numbers, a black vertex and a red edge.
engine::SceneObject& MakeSpinningBox(engine::Engine& world, engine::SceneObject& parent);

struct Square {
  int x, y;
};
// Level 3's nets of six squares, net 0 to 4.
const std::array<std::vector<Square>, 5>& CubeNets();

struct Rect {
  float x0, y0, x1, y1;
};
struct NumberedNet {
  std::vector<Rect> faces;
  std::array<engine::Vec2, 14> points;  // ① to ⑭
};
// Level 4's net of a cuboid a x b x c: a 1-4-1 cross.
const NumberedNet& CuboidNet();
// "①" .. "⑭" for 1 .. 14.
std::string Circled(int n);

// Level 5's cuboid.
inline const std::array<std::string, 8> kCuboidVertexNames = {"A", "B", "C", "D", "E", "F", "G", "H"};
const std::array<engine::Vec3, 8>& CuboidVertices();
// The edge of each edge button, as two vertex names ("AE").
inline const std::array<std::string, 12> kEdgeButtons = {"AE", "EF", "BF", "AB", "BC", "FG",
                                                         "HE", "DA", "CG", "GH", "DH", "DC"};

void RegisterSolidPictures();
engine::SceneObject& MakeNetPicture(engine::Engine& world, engine::SceneObject& parent, int net);
engine::SceneObject& MakeCuboidNet(engine::Engine& world, engine::SceneObject& parent);
engine::SceneObject& MakeCuboidPicture(engine::Engine& world, engine::SceneObject& parent);
// The 5 x 4 grid: lines and numbers as children 0 to 11, the marker child 12.
engine::SceneObject& MakePositionGrid(engine::Engine& world, engine::SceneObject& parent);

}  // namespace drills::menu15_1
