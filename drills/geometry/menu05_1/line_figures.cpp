/*
 * Holds the geometry of the unit's figures and turns it into registered pictures and into scene
 * nodes with text labels. The strokes and fills are painted by the Draw functions, while the Make
 * functions place the names and measures as separate labels over the picture. Both sides work from
 * the same tables and the same helpers (Span, Placed, InsideAngle), which keeps a label beside the
 * line or angle it names. RegisterLinePictures supplies the drawings under the names that the Make
 * functions ask for.
 */
#include "drills/geometry/menu05_1/line_figures.h"

#include <algorithm>
#include <cmath>

#include "drills/common/figure_sketch.h"
#include "drills/common/panel_pieces.h"
#include "engine/render/picture_registry.h"
#include "shell/ui_kit.h"

namespace drills::menu05_1 {
namespace {

const engine::Color kMarkInk = engine::Color::Bytes(230, 90, 30);
const engine::Color kShapeFill = engine::Color::Bytes(255, 236, 180);
const engine::Color kRectangleFill = engine::Color::Bytes(200, 230, 255);
// Each size serves both as the sketch's area and as the scene node's size, so a figure coordinate
// means the same place for strokes and labels.
constexpr engine::Vec2 kParallelSize{460, 320}, kQuadSize{300, 240}, kParallelogramSize{420, 300};
constexpr float kCm = 28;  // level 4's figures: units per centimetre
constexpr float kRoot3 = 1.7320508f;
constexpr int kLabelFont = 28;
constexpr float kAngleMark = 22, kMarkRadius = 24;  // level 2's and level 4's angle marks

// Registration and the Make functions both build picture names through these helpers, so a name
// changes in one place.
std::string ParallelPicture(int kind) { return "Figure/Parallel5_1_" + std::to_string(kind); }
std::string QuadPicture(int k) { return "Figure/Quad5_1_" + std::to_string(k); }
std::string ParallelogramPicture(int k) { return "Figure/Parallelogram5_1_" + std::to_string(k); }

// The piece of a line inside the picture's rect (less a margin), from its back end to its front.
std::array<engine::Vec2, 2> Span(const NamedLine& l, engine::Vec2 half) {
  // Treats the line as through + t * d and narrows t to the range that lies inside the rect on
  // both axes. For the 45 degree line through (-70, 0) in a half size of 230 by 160, the margins
  // leave 218 by 148, and the ends come out near (-218, -148) and (78, 148). The line has to cross
  // the rect, otherwise lo can exceed hi.
  const float a = ToRadians(l.direction);
  const float d[2] = {std::cos(a), std::sin(a)}, p[2] = {l.through.x, l.through.y}, h[2] = {half.x - 12, half.y - 12};
  float lo = -1e9f, hi = 1e9f;
  for (int axis = 0; axis < 2; ++axis) {
    // A line parallel to an axis has no limit on the other one, and dividing by a component near 0
    // would give useless bounds.
    if (std::fabs(d[axis]) < 1e-4f) continue;
    const float t0 = (-h[axis] - p[axis]) / d[axis], t1 = (h[axis] - p[axis]) / d[axis];
    lo = std::max(lo, std::min(t0, t1));
    hi = std::min(hi, std::max(t0, t1));
  }
  return {engine::Vec2{p[0] + lo * d[0], p[1] + lo * d[1]}, engine::Vec2{p[0] + hi * d[0], p[1] + hi * d[1]}};
}

// The plain average of the corners, which for a parallelogram is its middle. The list must not be
// empty, since the sum is divided by its size.
engine::Vec2 Centroid(const std::vector<engine::Vec2>& points) {
  engine::Vec2 c{0, 0};
  for (engine::Vec2 p : points) c = c + p;
  return c * (1.0f / static_cast<float>(points.size()));
}

// A zero vector comes back unchanged instead of being divided by 0.
engine::Vec2 Unit(engine::Vec2 v) {
  const float n = std::hypot(v.x, v.y);
  return n > 0 ? v * (1 / n) : v;
}

// Level 4's figure in picture units, centred on its rect's middle.
std::vector<engine::Vec2> Placed(const Parallelogram& p) {
  std::vector<engine::Vec2> v;
  for (engine::Vec2 q : p.Vertices()) v.push_back(q * kCm);
  const engine::Vec2 c = Centroid(v);
  for (engine::Vec2& q : v) q = q - c;
  return v;
}

// A name that matches no vertex gives 0, the index of あ.
int VertexIndex(const std::string& name) {
  for (int i = 0; i < 4; ++i)
    if (kVertexNames[i] == name) return i;
  return 0;
}

// The angle inside the figure at vertex i: from the ray to the next vertex to the ray to the last.
MarkedAngle InsideAngle(const std::vector<engine::Vec2>& v, int i) {
  const engine::Vec2 p = v[i], next = v[(i + 1) % 4], last = v[(i + 3) % 4];
  const float a = ToDegrees(std::atan2(next.y - p.y, next.x - p.x));
  const float b = ToDegrees(std::atan2(last.y - p.y, last.x - p.x));
  // Adding 720 keeps the value positive before fmod, as the two atan2 results can differ by up to
  // 360 either way. At え of figure 0 the rays point to 180 and -80, so -80 - 180 + 720 = 460
  // becomes a sweep of 100.
  float from = a, sweep = std::fmod(b - a + 720, 360.0f);
  // Over 180 the turn went round the outside, so the angle starts from the other ray and takes the
  // rest of the circle.
  if (sweep > 180) {
    from = b;
    sweep = 360 - sweep;
  }
  return {p, from, sweep, ""};
}

void DrawParallelFigure(engine::PictureCanvas& c, const ParallelFigure& f) {
  FigureSketch s(c, kParallelSize, kParallelSize * 0.5f);
  if (!f.rectangle.empty()) {
    s.FillPolygon(f.rectangle, kRectangleFill);
    s.Polyline(f.rectangle, 3, kFigureInk, true);
  }
  for (const MarkedAngle& a : f.angles) {
    s.FillSector(a.vertex, kAngleMark, a.from, a.sweep, engine::Color::Bytes(255, 190, 90, 140));
    s.Arc(a.vertex, kAngleMark, a.from, a.sweep, 2, kMarkInk);
  }
  // The lines go on last, over the rectangle's edges and the tinted sectors.
  for (const NamedLine& l : f.lines) {
    const auto [from, to] = Span(l, kParallelSize * 0.5f);
    s.Line(from, to, 3, kFigureInk);
  }
}

void DrawQuadrilateral(engine::PictureCanvas& c, const std::vector<engine::Vec2>& q) {
  FigureSketch s(c, kQuadSize, kQuadSize * 0.5f);
  s.FillPolygon(q, kShapeFill);
  s.Polyline(q, 4, kFigureInk, true);
}

void DrawParallelogram(engine::PictureCanvas& c, const Parallelogram& p) {
  FigureSketch s(c, kParallelogramSize, kParallelogramSize * 0.5f);
  const std::vector<engine::Vec2> v = Placed(p);
  s.FillPolygon(v, kShapeFill);
  s.Polyline(v, 3, kFigureInk, true);
  const MarkedAngle a = InsideAngle(v, VertexIndex(p.shownAngle));
  s.Arc(a.vertex, kMarkRadius, a.from, a.sweep, 2.5f, kMarkInk);
}

// Where an angle's label stands: in the middle of the angle, beyond its mark of radius `mark` and
// far enough out that its letters clear both arms.
engine::Vec2 InAngle(const MarkedAngle& a, float mark) {
  const engine::Vec2 half = LabelHalfSize(a.label, kLabelFont);
  const float middle = ToRadians(a.from + a.sweep / 2);
  // The label's half size is projected on the direction it moves in: its half width counts fully
  // when the angle's middle points sideways, its half height when it points straight up.
  // ClearOfArms takes over when it asks for a greater distance.
  const float beyondMark = mark + half.x * std::fabs(std::cos(middle)) + half.y * std::fabs(std::sin(middle)) + 3;
  return Polar(a.vertex, std::max(beyondMark, ClearOfArms(a.from, a.sweep, half, 3)), a.from + a.sweep / 2);
}

// A name or a measure beside a figure's line, point or angle.
constexpr TextStyle kFigureLabel{"Label", kLabelFont, {90, 40}, engine::TextAlign::MiddleCenter, true};

}  // namespace

const std::array<ParallelFigure, 3>& ParallelFigures() {
  // A 60 degree line through the origin meets y = 100 at x = 100 / √3, about 57.7. Kind 1 uses
  // that x for its crossings, so moving a parallel means recomputing them.
  const float r3 = 100 / kRoot3;
  // The sweeps labelled あ to え have to match kType2AnswerNumberList for kind 1 and
  // kType3AnswerNumberList for kind 2, in that order. In kind 2 the 45 degree lines cross y = 70
  // at x = 0 and 140, and y = -70 at x = -140 and 0.
  static const std::array<ParallelFigure, 3> kFigures = {{
      {{{{0, 70}, 0, "あ"}, {{0, -70}, 0, "い"}}, {{0, 1}}, {}, {{40, -70}, {160, -70}, {160, 70}, {40, 70}}},
      {{{{0, 100}, 0, "カ"}, {{0, 0}, 0, "キ"}, {{0, -100}, 0, "ク"}, {{0, 0}, 60, ""}},
       {{0, 1, 2}},
       {{{r3, 100}, 0, 60, "60°"},
        {{0, 0}, 0, 60, "あ"},
        {{0, 0}, 180, 60, "い"},
        {{-r3, -100}, 60, 120, "う"},
        {{r3, 100}, 180, 60, "え"}},
       {}},
      {{{{0, 70}, 0, "カ"}, {{0, -70}, 0, "キ"}, {{-70, 0}, 45, "ク"}, {{70, 0}, 45, "ケ"}},
       {{0, 1}, {2, 3}},
       {{{0, 70}, 0, 45, "45°"},
        {{-140, -70}, 45, 135, "あ"},
        {{140, 70}, 225, 135, "い"},
        {{0, -70}, 45, 135, "う"},
        {{0, -70}, 180, 45, "え"}},
       {}},
  }};
  return kFigures;
}

// The order follows kDefinitions. Inserting or moving a shape would pair it with another shape's
// definition and button.
const std::array<std::vector<engine::Vec2>, 5>& Quadrilaterals() {
  static const std::array<std::vector<engine::Vec2>, 5> kShapes = {{
      {{-80, -80}, {80, -80}, {80, 80}, {-80, 80}},
      {{-120, -70}, {120, -70}, {120, 70}, {-120, 70}},
      {{0, -100}, {70, 0}, {0, 100}, {-70, 0}},
      {{-120, -60}, {60, -60}, {120, 60}, {-60, 60}},
      {{-120, -60}, {120, -60}, {60, 60}, {-50, 60}},
  }};
  return kShapes;
}

// え is あ shifted by the length of いう, so opposite sides are equal by construction. Sides 3 and 6
// with 100 degrees put あ near (-0.52, 2.95) and え near (5.48, 2.95). The corners run
// counter-clockwise from the upper left.
std::array<engine::Vec2, 4> Parallelogram::Vertices() const {
  const float a = ToRadians(angleI);
  const engine::Vec2 top{sideAI * std::cos(a), sideAI * std::sin(a)};
  return {top, {0, 0}, {sideIU, 0}, {top.x + sideIU, top.y}};
}

// Entry f belongs to rows 4 f to 4 f + 3 of kParallelogramQuestions. The shown sides and angle are
// those the rows do not ask for directly, but from which the answers follow; a rhombus needs just
// one side.
const std::array<Parallelogram, 7>& Parallelograms() {
  static const std::array<Parallelogram, 7> kFigures = {{
      {3, 6, 100, {"あい", "えあ"}, "あ"},
      {4, 7, 110, {"あい", "いう"}, "あ"},
      {5, 8, 120, {"うえ", "えあ"}, "う"},
      {3, 5, 130, {"うえ", "いう"}, "う"},
      {5, 5, 100, {"あい"}, "あ"},
      {7, 7, 70, {"いう"}, "え"},
      {3, 3, 60, {"いう"}, "い"},  // its acute angle: an obtuse one's size would not fit beside its mark
  }};
  return kFigures;
}

void RegisterLinePictures() {
  // The drawing functions capture k by value, so they remain valid after the loop ends, and they
  // look the figure up when they run.
  for (int k = 0; k < 3; ++k)
    engine::Pictures().Register(ParallelPicture(k),
                                [k](engine::PictureCanvas& c) { DrawParallelFigure(c, ParallelFigures()[k]); });
  for (int k = 0; k < 5; ++k)
    engine::Pictures().Register(QuadPicture(k),
                                [k](engine::PictureCanvas& c) { DrawQuadrilateral(c, Quadrilaterals()[k]); });
  for (int k = 0; k < 7; ++k)
    engine::Pictures().Register(ParallelogramPicture(k),
                                [k](engine::PictureCanvas& c) { DrawParallelogram(c, Parallelograms()[k]); });
}

engine::SceneObject& MakeParallelFigure(engine::Engine& world, engine::SceneObject& parent, int kind) {
  const ParallelFigure& f = ParallelFigures()[kind];
  engine::SceneObject& figure = ui::MakePicture(world, parent, "Figure" + std::to_string(kind), kParallelSize,
                                                {1, 1, 1, 1}, ParallelPicture(kind));
  for (const NamedLine& l : f.lines) {
    // The transversal of kind 1 has no name and gets no label.
    if (l.name.empty()) continue;
    const auto [from, to] = Span(l, kParallelSize * 0.5f);
    // Flat lines are named at their left end, slanted ones at their upper end. The exact
    // comparison with 0 works because the table stores a literal 0.
    const engine::Vec2 end = l.direction == 0 ? from : to;
    MakeLabel(world, figure, kFigureLabel, "「" + l.name + "」",
              end + (l.direction == 0 ? engine::Vec2{-8, 20} : engine::Vec2{26, -6}));
  }
  for (const MarkedAngle& a : f.angles) {
    // A label with a degree sign is a given size and takes the ink of the lines; the lettered
    // angles take the colour of their marks.
    const bool given = a.label.find("°") != std::string::npos;
    MakeLabel(world, figure, kFigureLabel, a.label, InAngle(a, kAngleMark), given ? kFigureInk : kMarkInk);
  }
  if (!f.rectangle.empty()) MakeLabel(world, figure, kFigureLabel, "か", Centroid(f.rectangle));
  return figure;
}

engine::SceneObject& MakeQuadrilateral(engine::Engine& world, engine::SceneObject& parent, int k) {
  return ui::MakePicture(world, parent, "Shape" + std::to_string(k), kQuadSize, {1, 1, 1, 1}, QuadPicture(k));
}

engine::SceneObject& MakeParallelogram(engine::Engine& world, engine::SceneObject& parent, int k) {
  const Parallelogram& p = Parallelograms()[k];
  engine::SceneObject& figure = ui::MakePicture(world, parent, "Figure" + std::to_string(k), kParallelogramSize,
                                                {1, 1, 1, 1}, ParallelogramPicture(k));
  const std::vector<engine::Vec2> v = Placed(p);
  const engine::Vec2 c = Centroid(v);
  // Each name stands 26 units beyond its corner, on the ray from the figure's middle.
  for (int i = 0; i < 4; ++i) MakeLabel(world, figure, kFigureLabel, kVertexNames[i], v[i] + Unit(v[i] - c) * 26);
  for (const std::string& side : p.shownSides) {
    // A side's name is two kana of three bytes each in UTF-8, so it splits after byte 3: "えあ"
    // gives vertices 3 and 0. Names of another byte length would be cut wrongly.
    const int i = VertexIndex(side.substr(0, 3)), j = VertexIndex(side.substr(3));
    const engine::Vec2 mid = (v[i] + v[j]) * 0.5f, along = Unit(v[j] - v[i]);
    engine::Vec2 out{along.y, -along.x};
    // The perpendicular may point into the figure, depending on the direction the side is named
    // in. A negative dot product with the way from the middle to the side reveals that, and the
    // sign is turned.
    if ((mid.x - c.x) * out.x + (mid.y - c.y) * out.y < 0) out = out * -1.0f;
    // The length is measured back from the placed corners, so the label follows the drawing: 84
    // units / 28 = 3cm. Rounding removes the float error.
    const float cm = std::hypot(v[j].x - v[i].x, v[j].y - v[i].y) / kCm;
    MakeLabel(world, figure, kFigureLabel, std::to_string(static_cast<int>(std::lround(cm))) + "cm", mid + out * 26);
  }
  MarkedAngle a = InsideAngle(v, VertexIndex(p.shownAngle));
  a.label = std::to_string(static_cast<int>(std::lround(a.sweep))) + "°";
  MakeLabel(world, figure, kFigureLabel, a.label, InAngle(a, kMarkRadius), kMarkInk);
  return figure;
}

}  // namespace drills::menu05_1
