/*
 * Draws the area figures from tables and builds the scene nodes that carry their labels. A table
 * entry holds grid cells, or corners written as sums of six sides; Evaluate and Outline turn those
 * sums into numbers, and Drawn scales and centres them in picture units. Labelled works out where
 * the text or dimension line of a side goes, and both the drawing and the label nodes take their
 * positions from it, so the two agree. The names used in RegisterAreaPictures have to match those
 * the Make functions ask for.
 */
#include "drills/geometry/menu10_1/area_figures.h"

#include <algorithm>
#include <cmath>

#include "drills/common/figure_sketch.h"
#include "drills/common/panel_pieces.h"
#include "engine/render/picture_registry.h"
#include "shell/ui_kit.h"

namespace drills::menu10_1 {
namespace {

const engine::Color kGridInk = engine::Color::Bytes(190, 200, 215);
const engine::Color kCellFill = engine::Color::Bytes(255, 205, 120);
const engine::Color kShapeFill = engine::Color::Bytes(200, 230, 255);
constexpr float kCellUnits = 56;
// The grid of 7 by 5 squares comes to 392 by 280 units.
constexpr float kMensekiWidth = kGridColumns * kCellUnits, kMensekiHeight = kGridRows * kCellUnits;
constexpr engine::Vec2 kMensekiSize{kMensekiWidth, kMensekiHeight};
// A drawn outline takes at most 230 of these 330 units, which leaves 50 on every side. A dimension
// line with its ticks reaches 20 units out, so it fits in that margin.
constexpr engine::Vec2 kCompositeSize{330, 330};
constexpr float kCompositeSpan = 230;  // the longer way of a drawn outline
constexpr engine::Vec2 kRectangleSize{320, 190}, kSquareSize{210, 210};

// The squares of a picture written as rows from the top, "#" for a square.
std::vector<Cell> Rows(std::initializer_list<const char*> rows) {
  // The first string is the top row, so it gets the highest row number and the count runs down to
  // 0. {"####", "###"} gives four cells in row 1, then three in row 0. A character other than "#"
  // adds no cell but still takes up a column.
  std::vector<Cell> cells;
  int row = static_cast<int>(rows.size()) - 1;
  for (const char* r : rows) {
    for (int column = 0; r[column]; ++column)
      if (r[column] == '#') cells.push_back({column, row});
    --row;
  }
  return cells;
}

// Side Li as a Length: coefficient 1 at i and 0 elsewhere. With the two operators below, L0 - L3
// becomes {1, 0, 0, -1, 0, 0}, so a corner stays symbolic until Evaluate gets real sides.
constexpr Length S(int i) {
  Length l{};
  l[i] = 1;
  return l;
}
constexpr Length kNone{};
// Length and Sides are the same array type, so the compiler accepts one where the other is meant.
constexpr Length operator+(Length a, const Length& b) {
  for (int i = 0; i < 6; ++i) a[i] += b[i];
  return a;
}
constexpr Length operator-(Length a, const Length& b) {
  for (int i = 0; i < 6; ++i) a[i] -= b[i];
  return a;
}

std::string CompositePicture(int t) { return "Figure/Menseki10_1_" + std::to_string(t); }

// Even-odd test: counts the edges that a ray from p towards larger x crosses, and an odd count
// means inside. The y comparison comes first and skips horizontal edges, so the division never has
// a zero divisor. The outline may be concave.
bool Inside(const std::vector<engine::Vec2>& v, engine::Vec2 p) {
  bool in = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
    if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      in = !in;
  return in;
}

// The drawn outline in picture units, centred on the picture's middle.
std::vector<engine::Vec2> Drawn(const CompositeFigure& f, float& scale) {
  // The box around the corners gives both the centre and the scale. Figure 0 is drawn with sides
  // of 8, so its scale is 230 / 8 = 28.75 and its corners run from -115 to 115. The sides must
  // give the box some extent, or the scale divides by zero.
  std::vector<engine::Vec2> v = Outline(f, f.drawnWith);
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (engine::Vec2 p : v) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  scale = kCompositeSpan / std::max(x1 - x0, y1 - y0);
  for (engine::Vec2& p : v) p = {(p.x - (x0 + x1) / 2) * scale, (p.y - (y0 + y1) / 2) * scale};
  return v;
}

// Puts a symbolic corner where Drawn would have put it. It takes any Corner, not just one of the
// outline, because figure 3 has label ends such as {O, L1} that are no corner of its shape.
engine::Vec2 Place(const CompositeFigure& f, const Corner& c, float scale, const std::vector<engine::Vec2>& drawn) {
  const std::vector<engine::Vec2> raw = Outline(f, f.drawnWith);
  // Drawn hands back the scale but not its centring offset, so the offset is recovered from corner
  // 0. This relies on Drawn keeping the corners in the order of f.corners.
  const engine::Vec2 shift = {drawn[0].x - raw[0].x * scale, drawn[0].y - raw[0].y * scale};
  return {Evaluate(c.x, f.drawnWith) * scale + shift.x, Evaluate(c.y, f.drawnWith) * scale + shift.y};
}

struct LabelPlace {
  engine::Vec2 from, to, out;  // the segment in picture units, and the way out of the figure
  bool dimension;              // not an edge of the outline: drawn as a line beside it
};

// Finds the drawn segment of side Li, the direction its label lies in, and whether the segment is
// a whole edge of the outline. DrawComposite uses the result for the dimension lines and
// MakeCompositeFigure for the texts.
LabelPlace Labelled(const CompositeFigure& f, int side) {
  float scale = 1;
  const std::vector<engine::Vec2> v = Drawn(f, scale);
  const engine::Vec2 a = Place(f, f.labelled[side][0], scale, v), b = Place(f, f.labelled[side][1], scale, v);
  bool edge = false;
  // The two points come from different sums of floats, so they are compared with a small tolerance
  // instead of for equality.
  const auto same = [](engine::Vec2 p, engine::Vec2 q) { return std::hypot(p.x - q.x, p.y - q.y) < 0.01f; };
  for (size_t i = 0; i < v.size(); ++i) {
    const engine::Vec2 p = v[i], q = v[(i + 1) % v.size()];
    // Either direction counts as a match, since a labelled segment need not run the way the
    // outline does.
    edge = edge || (same(a, p) && same(b, q)) || (same(a, q) && same(b, p));
  }
  const float len = std::hypot(b.x - a.x, b.y - a.y);
  // The unit normal to the right of a -> b, which points out of a counter-clockwise outline. A
  // bottom edge from (-115, -115) to (115, -115) gives (0, -1). The two ends must differ, or len
  // is zero.
  engine::Vec2 out{(b.y - a.y) / len, -(b.x - a.x) / len};
  const engine::Vec2 mid = (a + b) * 0.5f;
  // A point 3 units along the normal shows which side it really points to, so the direction of the
  // segment doesn't matter. With labelInside false an inside point flips the normal; with true an
  // outside one does. The shortest drawn side is 57.5 units, so the 3 units cannot step across a
  // part of the figure.
  if (Inside(v, mid + out * 3) != f.labelInside[side]) out = out * -1.0f;
  return {a, b, out, !edge};
}

void DrawMenseki(engine::PictureCanvas& c, const std::vector<Cell>& cells) {
  FigureSketch s(c, kMensekiSize, {0, 0});
  int columns = 0, rows = 0;
  for (const Cell& cell : cells) columns = std::max(columns, cell.column + 1), rows = std::max(rows, cell.row + 1);
  // Whole-number halves keep the shape on the grid lines. The staircase of 4 by 4 gets dx = 1 and
  // dy = 0, so an odd remainder leaves the extra column on the right and the extra row at the top.
  const int dx = (kGridColumns - columns) / 2, dy = (kGridRows - rows) / 2;
  for (const Cell& cell : cells) {
    const float x = (cell.column + dx) * kCellUnits, y = (cell.row + dy) * kCellUnits;
    s.FillPolygon({{x, y}, {x + kCellUnits, y}, {x + kCellUnits, y + kCellUnits}, {x, y + kCellUnits}}, kCellFill);
  }
  // The order of drawing matters: the grid goes over the fills so that it stays visible, and the
  // cell outlines go last, over the grid. Both loops include the end value, as 7 columns need 8
  // lines.
  for (int i = 0; i <= kGridColumns; ++i) s.Line({i * kCellUnits, 0}, {i * kCellUnits, kMensekiSize.y}, 1.5f, kGridInk);
  for (int j = 0; j <= kGridRows; ++j) s.Line({0, j * kCellUnits}, {kMensekiSize.x, j * kCellUnits}, 1.5f, kGridInk);
  for (const Cell& cell : cells) {
    const float x = (cell.column + dx) * kCellUnits, y = (cell.row + dy) * kCellUnits;
    s.Polyline({{x, y}, {x + kCellUnits, y}, {x + kCellUnits, y + kCellUnits}, {x, y + kCellUnits}}, 2, kFigureInk,
               true);
  }
}

void DrawComposite(engine::PictureCanvas& c, const CompositeFigure& f) {
  // The origin is the middle of the picture because Drawn centres its corners on zero.
  FigureSketch s(c, kCompositeSize, kCompositeSize * 0.5f);
  float scale = 1;
  const std::vector<engine::Vec2> v = Drawn(f, scale);
  s.FillPolygon(v, kShapeFill);
  s.Polyline(v, 3, kFigureInk, true);
  for (int side = 0; side < 6; ++side) {
    const LabelPlace l = Labelled(f, side);
    if (!l.dimension) continue;
    // The line stands 14 units off the side and its ticks span 8 to 20 units. The label gap of 22
    // in MakeCompositeFigure starts just beyond them.
    const engine::Vec2 shift = l.out * 14.0f, tick = l.out * 6.0f;
    s.Line(l.from + shift, l.to + shift, 1.5f, kFigureInk);
    s.Line(l.from + shift - tick, l.from + shift + tick, 1.5f, kFigureInk);
    s.Line(l.to + shift - tick, l.to + shift + tick, 1.5f, kFigureInk);
  }
}

void DrawPlainShape(engine::PictureCanvas& c, engine::Vec2 size) {
  FigureSketch s(c, size, {0, 0});
  // The box is inset by 4 units so that the outer half of the 3-unit line stays within the
  // picture.
  const std::vector<engine::Vec2> box = {{4, 4}, {size.x - 4, 4}, {size.x - 4, size.y - 4}, {4, size.y - 4}};
  s.FillPolygon(box, kShapeFill);
  s.Polyline(box, 3, kFigureInk, true);
}

constexpr engine::Vec2 kLabelSize{150, 50};

// A length beside a side (written by the level), or the "?" of what is asked.
constexpr TextStyle SideLabel(int fontSize = 28, engine::TextAlign align = engine::TextAlign::MiddleCenter) {
  return {"Label", fontSize, kLabelSize, align, true};
}

}  // namespace

// clang-format off
const std::array<std::vector<Cell>, 15>& MensekiCells() {
  // The order fixes the picture numbers, and the cell count of entry i has to equal
  // kSquareCounts[i] in area_modes.h: the cross has 2 + 4 + 2 = 8. A shape must fit into 7 columns
  // and 5 rows, or its offset in DrawMenseki goes wrong.
  static const std::array<std::vector<Cell>, 15> kCells = {{
      Rows({"###", "###"}),
      Rows({"####", "###"}),
      Rows({"####", "####"}),
      Rows({"###", "###", "###"}),
      Rows({"#####", "#####"}),
      Rows({"####", "####", "###"}),
      Rows({"####", "####", "####"}),
      Rows({"#####", "#####", "###"}),
      Rows({"#####", "#####", "####"}),
      Rows({"#####", "#####", "#####"}),
      Rows({"####", "####", "####", "####"}),
      Rows({"#...", "##..", "###.", "####"}),   // a staircase
      Rows({".##.", "####", ".##."}),           // a cross
      Rows({"#.#", "###", "#.#"}),              // an H
      Rows({"##...", ".###.", "...##"}),        // a zigzag
  }};
  return kCells;
}
// clang-format on

std::string MensekiPicture(int index) { return "Object/Menseki_1_" + std::to_string(index + 1); }

// clang-format off
const std::array<CompositeFigure, 6>& CompositeFigures() {
  // These locals are captured by reference below. That holds because the initializer of the static
  // table runs once, during the first call, while they still exist.
  const Length L0 = S(0), L1 = S(1), L2 = S(2), L3 = S(3), L4 = S(4), L5 = S(5), O = kNone;
  static const std::array<CompositeFigure, 6> kFigures = [&] {
    // Only labelInside has a default value, so each entry needs its corners, drawnWith and
    // labelled set before the table is returned.
    std::array<CompositeFigure, 6> f;
    // 0: a square of b + c with a c-by-c square missing at a corner.
    f[0].corners = {{O, O}, {L0, O}, {L0, L5}, {L2, L5}, {L2, L1}, {O, L1}};
    // The sides are not independent: the notch edges have the lengths L1 - L5 and L0 - L2, which
    // must equal L3 and L4. Here 8 - 3 = 5 for both. Every set of sides, drawn or asked, has to
    // keep such relations, or a label contradicts its edge.
    f[0].drawnWith = {8, 8, 3, 5, 5, 3};
    // 1: a 4k square with a notch 2k wide and 3k deep in its top.
    f[1].corners = {{O, O}, {L0, O}, {L0, L1}, {L0 - L3, L1}, {L0 - L3, L1 - L4}, {L2, L1 - L4}, {L2, L1}, {O, L1}};
    f[1].drawnWith = {4, 4, 1, 1, 3, 2};
    // 2: three bands, the middle one shortened at both ends.
    f[2].corners = {{O, O},           {L0, O},           {L0, L4},           {L0 - L5, L4},
                    {L0 - L5, L4 + L3}, {L0, L4 + L3},   {L0, L4 + L3 + L1}, {O, L4 + L3 + L1},
                    {O, L4 + L3},     {L2, L4 + L3},     {L2, L4},           {O, L4}};
    f[2].drawnWith = {4, 1, 1, 1, 2, 1};
    // 3: a 4k-by-2k block under a 3k-by-2k block that lacks a corner.
    f[3].corners = {{O, O},           {L0, O},
                    {L0, L1},         {L3, L1},
                    {L3, L1 + L2 - L5}, {L3 - L4, L1 + L2 - L5},
                    {L3 - L4, L1 + L2}, {O, L1 + L2}};
    f[3].drawnWith = {4, 2, 2, 3, 1, 1};
    // 4: a cross in a 4m square: a column m wide and a bar m high.
    f[4].corners = {{L3, O},           {L3 + L5, O},           {L3 + L5, L1},           {L3 + L5 + L0, L1},
                    {L3 + L5 + L0, L1 + L2}, {L3 + L5, L1 + L2},  {L3 + L5, L1 + L2 + L4}, {L3, L1 + L2 + L4},
                    {L3, L1 + L2},       {O, L1 + L2},           {O, L1},                 {L3, L1}};
    f[4].drawnWith = {2, 2, 1, 1, 1, 1};
    // 5: a 4k square with a k-by-k corner missing.
    f[5].corners = {{O, O}, {L0, O}, {L0, L5}, {L2, L5}, {L2, L1}, {O, L1}};
    f[5].drawnWith = {4, 4, 3, 1, 1, 3};
    // Two labels share each small notch of figures 2, 3 and 5: one of them stands inside.
    f[2].labelInside[3] = true;
    f[3].labelInside[5] = true;
    f[5].labelInside[3] = true;
    // Copies two corners out of the table, so the corners of figure t must be filled in before
    // this is called.
    const auto edge = [&](int t, int a, int b) { return std::array<Corner, 2>{f[t].corners[a], f[t].corners[b]}; };
    f[0].labelled = {edge(0, 0, 1), edge(0, 5, 0), edge(0, 4, 5), edge(0, 3, 4), edge(0, 2, 3), edge(0, 1, 2)};
    f[1].labelled = {edge(1, 0, 1), edge(1, 7, 0), edge(1, 6, 7), edge(1, 2, 3), edge(1, 3, 4), edge(1, 4, 5)};
    f[2].labelled = {edge(2, 0, 1), edge(2, 5, 6), edge(2, 8, 9), edge(2, 3, 4), edge(2, 1, 2), edge(2, 2, 3)};
    // L2 and L3 are given by their end points. L2 is just the upper part of the long left edge,
    // and L3 runs past the top edge across the missing corner, so Labelled finds no matching edge
    // and both get a dimension line.
    f[3].labelled = {edge(3, 0, 1),
                     edge(3, 1, 2),
                     {Corner{O, L1}, Corner{O, L1 + L2}},
                     {Corner{O, L1 + L2}, Corner{L3, L1 + L2}},
                     edge(3, 4, 5),
                     edge(3, 5, 6)};
    f[4].labelled = {edge(4, 2, 3), edge(4, 1, 2), edge(4, 3, 4), edge(4, 10, 11), edge(4, 5, 6), edge(4, 0, 1)};
    f[5].labelled = {edge(5, 0, 1), edge(5, 5, 0), edge(5, 4, 5), edge(5, 3, 4), edge(5, 2, 3), edge(5, 1, 2)};
    return f;
  }();
  return kFigures;
}
// clang-format on

float Evaluate(const Length& l, const Sides& sides) {
  // Sums coefficient times side: L0 - L3 with the sides {4, 4, 1, 1, 3, 2} is 4 - 1 = 3.
  float v = 0;
  for (int i = 0; i < 6; ++i) v += static_cast<float>(l[i] * sides[i]);
  return v;
}

std::vector<engine::Vec2> Outline(const CompositeFigure& f, const Sides& sides) {
  std::vector<engine::Vec2> v;
  for (const Corner& c : f.corners) v.push_back({Evaluate(c.x, sides), Evaluate(c.y, sides)});
  return v;
}

void RegisterAreaPictures() {
  // The callbacks hold their index by value, so they stay valid after the loop has ended.
  for (int i = 0; i < 15; ++i)
    engine::Pictures().Register(MensekiPicture(i),
                                [i](engine::PictureCanvas& c) { DrawMenseki(c, MensekiCells()[i]); });
  for (int t = 0; t < 6; ++t)
    engine::Pictures().Register(CompositePicture(t),
                                [t](engine::PictureCanvas& c) { DrawComposite(c, CompositeFigures()[t]); });
  engine::Pictures().Register("Figure/Rectangle10_1",
                              [](engine::PictureCanvas& c) { DrawPlainShape(c, kRectangleSize); });
  engine::Pictures().Register("Figure/Square10_1", [](engine::PictureCanvas& c) { DrawPlainShape(c, kSquareSize); });
}

engine::SceneObject& MakeCompositeFigure(engine::Engine& world, engine::SceneObject& parent, int t) {
  const CompositeFigure& f = CompositeFigures()[t];
  engine::SceneObject& figure = ui::MakeNode(world, parent, "Figure" + std::to_string(t));
  // The outline has to be made first and the labels in side order, because level 3 writes the
  // length of Li into child i + 1.
  ui::MakePicture(world, figure, "Outline", kCompositeSize, {1, 1, 1, 1}, CompositePicture(t));
  for (int side = 0; side < 6; ++side) {
    const LabelPlace l = Labelled(f, side);
    const engine::Vec2 mid = (l.from + l.to) * 0.5f;
    const float gap = l.dimension ? 22.0f : 8.0f;  // from the side, or from its dimension line
    // The sides are upright or level, so out.x is either about 0 or about 1 in size.
    if (std::fabs(l.out.x) > 0.5f) {
      // Beside an upright side the text grows away from it, so a two-figure length stays clear.
      const bool right = l.out.x > 0;
      const engine::TextAlign away = right ? engine::TextAlign::MiddleLeft : engine::TextAlign::MiddleRight;
      // Half the label width is added because the position is the middle of the text box. Its near
      // edge then lies 8 units from the side, or 22 with a dimension line.
      MakeLabel(world, figure, SideLabel(28, away), "", mid + l.out * (gap + kLabelSize.x / 2));
    } else {
      MakeLabel(world, figure, SideLabel(), "", mid + l.out * (l.dimension ? 36.0f : 24.0f));
    }
  }
  return figure;
}

engine::SceneObject& MakeRectangleFigure(engine::Engine& world, engine::SceneObject& parent, int t) {
  // Templates 1 and 3 are about a square, 0 and 2 about a rectangle. The picture keeps its size
  // whatever numbers are asked.
  const bool square = t == 1 || t == 3;
  const engine::Vec2 size = square ? kSquareSize : kRectangleSize;
  engine::SceneObject& figure = ui::MakePicture(world, parent, "Figure" + std::to_string(t), size, {1, 1, 1, 1},
                                                square ? "Figure/Square10_1" : "Figure/Rectangle10_1");
  const engine::Vec2 left{-size.x / 2 - 62, 0}, bottom{0, -size.y / 2 - 30}, inside{0, 0};
  // Labels 0 to 2 by template: たて and 横; the side; "?" for たて, 横 and the area; "?" for the side and the area.
  switch (t) {
    // The order of the calls sets the child numbers that SetMondai of level 2 writes to. In
    // templates 2 and 3 the "?" is child 0, which it leaves alone.
    case 0:
      MakeLabel(world, figure, SideLabel(), "", left);
      MakeLabel(world, figure, SideLabel(), "", bottom);
      break;
    case 1: MakeLabel(world, figure, SideLabel(), "", bottom); break;
    case 2:
      MakeLabel(world, figure, SideLabel(44), "?", left);
      MakeLabel(world, figure, SideLabel(), "", bottom);
      MakeLabel(world, figure, SideLabel(), "", inside);
      break;
    default:
      MakeLabel(world, figure, SideLabel(44), "?", bottom);
      MakeLabel(world, figure, SideLabel(), "", inside);
      break;
  }
  return figure;
}

}  // namespace drills::menu10_1
