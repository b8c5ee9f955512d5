/*
 * Draws the figures of the solids unit and builds the scene nodes that show them. The shapes are
 * kept once as tables, and the drawing functions and node builders both read these, so lines and
 * labels share the same coordinates. RegisterSolidPictures files the drawing functions under
 * picture names; the Make functions then ask for those names and lay text over the picture. The
 * spinning box goes another way: MakeSpinningBox marks up a solid component, SpinBox sets it
 * turning and StopBox halts it.
 */
#include "drills/geometry/menu15_1/solid_figures.h"

#include <algorithm>

#include "drills/common/figure_sketch.h"
#include "drills/common/panel_pieces.h"
#include "engine/render/picture_registry.h"
#include "engine/time/tween.h"
#include "engine/ui/turning_box.h"
#include "shell/ui_kit.h"

namespace drills::menu15_1 {
namespace {

const engine::Color kFaceFill = engine::Color::Bytes(200, 230, 255);
const engine::Color kGridInk = engine::Color::Bytes(150, 160, 175);
constexpr float kNetSquare = 56;
// Room for the widest net (five squares) and the tallest (three), with 6 units to spare on either
// side for the outline: 292 by 180.
constexpr engine::Vec2 kNetSize{5 * kNetSquare + 12, 3 * kNetSquare + 12};
constexpr float kCm = 46;  // level 4's net: units per centimetre
constexpr float kA = 3, kB = 1.5f, kC = 2;
// Across go the strip of width kA and a wing of kB on either side, upwards the four faces of the
// strip: 6 by 7 cm, so 292 by 338 with 8 units spare at each border.
constexpr engine::Vec2 kCuboidNetSize{(kA + 2 * kB) * kCm + 16, (2 * kC + 2 * kB) * kCm + 16};
constexpr engine::Vec2 kCuboidSize{360, 250};
// kGridLeft serves as the left x and also as the bottom y. Five steps of 70 from -175 end at 175,
// so the grid is centred across; four steps up end at 105, so it is not centred in height.
constexpr float kGridStep = 70, kGridLeft = -175;
constexpr float kArrowReach = 22;  // how far each axis's arrow tip runs past the grid
constexpr engine::Vec2 kGridPictureSize{380, 310};

std::string NetPicture(int net) { return "Figure/Net15_1_" + std::to_string(net); }

// Level 5's cuboid seen at a slant: x to the right, y into the page up and to the right, z up.
engine::Vec2 Oblique(engine::Vec3 p) { return {-130 + p.x * 100 + p.y * 70, -95 + p.z * 120 + p.y * 50}; }

void DrawNet(engine::PictureCanvas& c, const std::vector<Square>& squares) {
  // The extent is counted from 0, so a net must touch x = 0 and y = 0 to come out centred. Net 0
  // is 4 wide and 2 high, which puts its lower left corner at (34, 34).
  int w = 0, h = 0;
  for (const Square& s : squares) w = std::max(w, s.x + 1), h = std::max(h, s.y + 1);
  FigureSketch sketch(c, kNetSize, {(kNetSize.x - w * kNetSquare) / 2, (kNetSize.y - h * kNetSquare) / 2});
  for (const Square& s : squares) {
    const float x = s.x * kNetSquare, y = s.y * kNetSquare;
    const std::vector<engine::Vec2> box = {
        {x, y}, {x + kNetSquare, y}, {x + kNetSquare, y + kNetSquare}, {x, y + kNetSquare}};
    sketch.FillPolygon(box, kFaceFill);
    // Outlining square by square also draws the fold lines. A later square's fill covers half of
    // the line it shares with its neighbour, and its own outline, drawn after the fill, restores
    // it.
    sketch.Polyline(box, 3, kFigureInk, true);
  }
}

void DrawCuboidNet(engine::PictureCanvas& c) {
  FigureSketch s(c, kCuboidNetSize, {kCuboidNetSize.x / 2, kCuboidNetSize.y / 2});
  for (const Rect& r : CuboidNet().faces) {
    // The middle of the net, wings included: x runs from -1.5 to 4.5 and y from 0 to 7, so (1.5,
    // 3.5) cm or (69, 161) units. MakeCuboidNet places its labels from the same point; change both
    // together.
    const float cx = (kA / 2) * kCm, cy = (kC + kB) * kCm;
    const std::vector<engine::Vec2> box = {{r.x0 * kCm - cx, r.y0 * kCm - cy},
                                           {r.x1 * kCm - cx, r.y0 * kCm - cy},
                                           {r.x1 * kCm - cx, r.y1 * kCm - cy},
                                           {r.x0 * kCm - cx, r.y1 * kCm - cy}};
    s.FillPolygon(box, kFaceFill);
    s.Polyline(box, 2.5f, kFigureInk, true);
  }
}

void DrawCuboid(engine::PictureCanvas& c) {
  FigureSketch s(c, kCuboidSize, kCuboidSize * 0.5f);
  const auto& v = CuboidVertices();
  // The top face ABCD is filled before the edges so that its border lines lie over the colour.
  // Oblique takes A (0, 0, 1) to (-130, 25) and C (2, 1, 1) to (140, 75).
  s.FillPolygon({Oblique(v[0]), Oblique(v[1]), Oblique(v[2]), Oblique(v[3])}, engine::Color::Bytes(255, 226, 170));
  for (const std::string& edge : kEdgeButtons) {
    // The letter is the index: 'A' gives 0 and 'H' gives 7, so names in kEdgeButtons must stay
    // within A to H and the vertices in that order.
    const auto at = [&](char name) { return v[name - 'A']; };
    const engine::Vec3 a = at(edge[0]), b = at(edge[1]);
    // The edges at H, the corner behind the box, are hidden: dashed.
    const bool hidden = edge.find('H') != std::string::npos;
    s.Line(Oblique(a), Oblique(b), 3, kFigureInk, hidden ? std::vector<float>{9, 7} : std::vector<float>{});
  }
}

void DrawGrid(engine::PictureCanvas& c) {
  // The origin lies 35 above the picture's middle; MakePositionGrid sets the picture 35 lower to
  // make up for it.
  FigureSketch s(c, kGridPictureSize, {kGridPictureSize.x / 2, kGridPictureSize.y / 2 + 35});
  for (int i = 0; i <= 5; ++i)
    s.Line({kGridLeft + kGridStep * i, kGridLeft}, {kGridLeft + kGridStep * i, kGridLeft + 4 * kGridStep}, 2, kGridInk);
  for (int j = 0; j <= 4; ++j)
    s.Line({kGridLeft, kGridLeft + kGridStep * j}, {kGridLeft + 5 * kGridStep, kGridLeft + kGridStep * j}, 2, kGridInk);
  // The shaft stops 12 short of the arrow's tip, at x = 185 where the tip is at 197, so that the
  // line does not blunt the point.
  s.Line({kGridLeft, kGridLeft}, {kGridLeft + 5 * kGridStep + kArrowReach - 12, kGridLeft}, 3, kFigureInk);
  s.Arrowhead({kGridLeft + 5 * kGridStep + kArrowReach, kGridLeft}, 0, 14, kFigureInk);
  s.Line({kGridLeft, kGridLeft}, {kGridLeft, kGridLeft + 4 * kGridStep + kArrowReach - 12}, 3, kFigureInk);
  s.Arrowhead({kGridLeft, kGridLeft + 4 * kGridStep + kArrowReach}, 90, 14, kFigureInk);
}

// A name or a number beside a figure, in its font size.
constexpr TextStyle FigureLabel(int fontSize) {
  return {"Label", fontSize, {70, 40}, engine::TextAlign::MiddleCenter, true};
}
constexpr TextStyle kFigureLabel = FigureLabel(26);

}  // namespace

void SpinBox(engine::SceneObject& box, engine::Vec3 scale) {
  // The earlier turn loops without end, so it must be stopped before the pose is reset; otherwise
  // two turns would drive the same box.
  engine::Tween::KillTarget(box);
  box.SetLocalPosition({0, 0, -200});
  box.SetLocalEulerAngles({90, 0, 0});
  box.SetLocalScale(scale);
  // With linear easing the speed is constant: 720 degrees in 60 s is 12 degrees a second about y
  // and z. About x the turn starts from the 90 set above.
  engine::Tween::Rotate(box, {720, 720, 720}, kSpinSeconds, engine::RotateMode::FastBeyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Restart);
}

void StopBox(engine::SceneObject* box) {
  if (box) engine::Tween::KillTarget(*box);
}

// Position, scale and turn are left to SpinBox, which the levels call with the shape of the
// question.
engine::SceneObject& MakeSpinningBox(engine::Engine& world, engine::SceneObject& parent) {
  engine::SceneObject& box = ui::MakeNode(world, parent, "Box");
  auto& solid = box.AddComponent<engine::TurningBox>();
  for (int face = 0; face < engine::TurningBox::kFaces; ++face)
    solid.SetFaceLabel(face, std::to_string(face + 1), engine::Color::Bytes(0, 60, 230), 44);
  solid.SetVertexMark(7, {0, 0, 0, 1});
  solid.SetEdgeMark(0, engine::Color::Bytes(230, 30, 30));
  return box;
}

// The order is fixed by kNetAnswers, which is indexed by the same net number: nets 1 and 3 fold
// into a cube, the other three do not. In net 0, for example, the row of four closes into a ring
// and both extra squares land on the same open end.
const std::array<std::vector<Square>, 5>& CubeNets() {
  static const std::array<std::vector<Square>, 5> kNets = {{
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {3, 1}},  // four in a row, both ends folding to one face
      {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 2}},  // a cross
      {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}},  // two rows of three
      {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {3, 0}},  // a staircase of twos
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {2, 1}},  // five in a row
  }};
  return kNets;
}

// The faces are the strip from bottom to top, then the left and right wings on its third face. The
// points follow the outline from the top left corner, down the left side and up the right. Point n
// is points[n - 1], and the answers in kFoldingQuestions rest on this numbering.
const NumberedNet& CuboidNet() {
  static const NumberedNet kNet = {{{0, 0, kA, kC},
                                    {0, kC, kA, kC + kB},
                                    {0, kC + kB, kA, 2 * kC + kB},
                                    {0, 2 * kC + kB, kA, 2 * kC + 2 * kB},
                                    {-kB, kC + kB, 0, 2 * kC + kB},
                                    {kA, kC + kB, kA + kB, 2 * kC + kB}},
                                   {{{0, 2 * kC + 2 * kB},
                                     {0, 2 * kC + kB},
                                     {-kB, 2 * kC + kB},
                                     {-kB, kC + kB},
                                     {0, kC + kB},
                                     {0, kC},
                                     {0, 0},
                                     {kA, 0},
                                     {kA, kC},
                                     {kA, kC + kB},
                                     {kA + kB, kC + kB},
                                     {kA + kB, 2 * kC + kB},
                                     {kA, 2 * kC + kB},
                                     {kA, 2 * kC + 2 * kB}}}};
  return kNet;
}

std::string Circled(int n) {
  // U+2460 is ①; the circled numbers run on in order.
  const int cp = 0x2460 + n - 1;
  // The three-byte UTF-8 form, which fits code points from U+0800 to U+FFFF. For n = 1, 0x2460
  // gives E2 91 A0; for n = 14, 0x246D gives E2 91 AD.
  return std::string{static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (cp & 0x3F))};
}

// Entries 0 to 7 are A to H, and entry i + 4 lies straight below entry i. DrawCuboid and
// MakeCuboidPicture both index by this order.
const std::array<engine::Vec3, 8>& CuboidVertices() {
  static const std::array<engine::Vec3, 8> kVertices = {
      {{0, 0, 1}, {2, 0, 1}, {2, 1, 1}, {0, 1, 1}, {0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}};
  return kVertices;
}

void RegisterSolidPictures() {
  // n is captured by value: the registered function can be called after the loop, when the loop's
  // own n is gone.
  for (int n = 0; n < 5; ++n)
    engine::Pictures().Register(NetPicture(n), [n](engine::PictureCanvas& c) { DrawNet(c, CubeNets()[n]); });
  engine::Pictures().Register("Figure/CuboidNet15_1", DrawCuboidNet);
  engine::Pictures().Register("Figure/Cuboid15_1", DrawCuboid);
  engine::Pictures().Register("Figure/Grid15_1", DrawGrid);
}

engine::SceneObject& MakeNetPicture(engine::Engine& world, engine::SceneObject& parent, int net) {
  // Shown 1.4 times as large as it is drawn, in the same proportions: 408.8 by 252.
  return ui::MakePicture(world, parent, "Net" + std::to_string(net), kNetSize * 1.4f, {1, 1, 1, 1}, NetPicture(net));
}

engine::SceneObject& MakeCuboidNet(engine::Engine& world, engine::SceneObject& parent) {
  engine::SceneObject& net =
      ui::MakePicture(world, parent, "CuboidNet", kCuboidNetSize, {1, 1, 1, 1}, "Figure/CuboidNet15_1");
  const engine::Vec2 centre{kA / 2, kC + kB};
  for (int n = 1; n <= 14; ++n) {
    const engine::Vec2 p = CuboidNet().points[n - 1];
    // Each label moves 16 units out along both axes, away from the centre; a point level with the
    // centre counts as above it. Point ① at (0, 7) gets its label at (-85, 177), point ⑩ at (3,
    // 3.5) at (85, 16).
    const engine::Vec2 away{p.x < centre.x ? -1.0f : 1.0f, p.y < centre.y ? -1.0f : 1.0f};
    MakeLabel(world, net, FigureLabel(24), Circled(n), (p - centre) * kCm + away * 16.0f);
  }
  return net;
}

engine::SceneObject& MakeCuboidPicture(engine::Engine& world, engine::SceneObject& parent) {
  engine::SceneObject& cuboid =
      ui::MakePicture(world, parent, "Cuboid", kCuboidSize, {1, 1, 1, 1}, "Figure/Cuboid15_1");
  const auto& v = CuboidVertices();
  // Each name off its corner where no edge runs: outside the box at the corners of its outline,
  // inside the front face at B, and under the hidden corner H, between its dashed edges.
  constexpr engine::Vec2 kNameOffsets[8] = {{-18, 12},  {-16, -17}, {18, 14}, {-16, 16},
                                            {-18, -16}, {18, -16},  {20, -6}, {16, -16}};
  for (int i = 0; i < 8; ++i)
    MakeLabel(world, cuboid, kFigureLabel, kCuboidVertexNames[i], Oblique(v[i]) + kNameOffsets[i]);
  // The midpoint of the diagonal AC is the middle of the slanted top face, here (5, 50).
  MakeLabel(world, cuboid, FigureLabel(30), "あ", (Oblique(v[0]) + Oblique(v[2])) * 0.5f);
  return cuboid;
}

engine::SceneObject& MakePositionGrid(engine::Engine& world, engine::SceneObject& parent) {
  engine::SceneObject& grid = ui::MakeNode(world, parent, "Grid");
  // The shift of -35 cancels the raised origin in DrawGrid, so labels and marker can use the
  // drawing's own coordinates.
  ui::Place(ui::MakePicture(world, grid, "Lines", kGridPictureSize, {1, 1, 1, 1}, "Figure/Grid15_1"), {0, -35});
  MakeLabel(world, grid, kFigureLabel, "0", {kGridLeft - 20, kGridLeft - 20});
  for (int i = 1; i <= 5; ++i)
    MakeLabel(world, grid, kFigureLabel, std::to_string(i), {kGridLeft + kGridStep * i, kGridLeft - 26});
  for (int j = 1; j <= 4; ++j)
    MakeLabel(world, grid, kFigureLabel, std::to_string(j), {kGridLeft - 26, kGridLeft + kGridStep * j});
  engine::SceneObject& axes = ui::MakeNode(world, grid, "Axes");
  // Each axis named past its arrow's tip, apart from the numbers, so "5" and 横 do not read as one.
  MakeLabel(world, axes, kFigureLabel, "横", {kGridLeft + 5 * kGridStep + kArrowReach + 22, kGridLeft});
  MakeLabel(world, axes, kFigureLabel, "たて", {kGridLeft, kGridLeft + 4 * kGridStep + kArrowReach + 20});
  engine::SceneObject& marker =
      ui::MakePicture(world, grid, "Marker", {30, 30}, engine::Color::Bytes(230, 40, 40), "Object/circle_fill");
  // The marker starts on the crossing (1, 1), at -175 + 70 = -105 on both axes.
  marker.SetLocalPosition({kGridLeft + kGridStep, kGridLeft + kGridStep, 1});
  return grid;
}

}  // namespace drills::menu15_1
