/*
 * Draws the protractor and the fixed angles as registered pictures, and builds the scene objects
 * that show them or are turned and filled later. Tick and label positions come from plain tables,
 * which the drawing and the scene code both walk, so the printed scale and its texts share one
 * centre and radius. Pictures are found by their path, so RegisterAnglePictures has to supply a
 * path before its picture can be drawn. Sectors and arms start in a neutral state, and the level
 * code sets their fill and rotation for each question.
 */
#include "drills/geometry/menu03_1/angle_figures.h"

#include <cmath>

#include "drills/common/figure_sketch.h"
#include "drills/common/panel_pieces.h"
#include "engine/render/picture_registry.h"
#include "shell/ui_kit.h"

namespace drills::menu03_1 {
namespace {

constexpr const char* kProtractorPicture = "Figure/Protractor";
// The protractor's picture: the half-disc and a strip under its diameter.
constexpr float kRimPad = 8, kStrip = 14;
// 84 units: the inner labels are centred at radius 97, so this arc passes 13 units inside their
// centres.
constexpr float kInnerArc = kProtractorRadius - 56;  // inside the inner scale's labels
// The width holds the padded rim on both sides, 2 * 148 = 296; the height holds one padded radius
// and the strip, 148 + 14 = 162.
constexpr engine::Vec2 kProtractorSize{2 * (kProtractorRadius + kRimPad), kProtractorRadius + kRimPad + kStrip};
const engine::Color kProtractorFill = engine::Color::Bytes(170, 215, 255, 110);
const engine::Color kProtractorInk = engine::Color::Bytes(30, 70, 140);

const engine::Color kMarkFill = engine::Color::Bytes(255, 190, 90, 150);
const engine::Color kMarkInk = engine::Color::Bytes(230, 90, 30);
const engine::Color kSetSquareFill = engine::Color::Bytes(150, 210, 170, 120);
constexpr float kArmLength = 230, kMarkRadius = 50;

// Where each fixed angle's vertex stands in its picture (from the lower-left corner).
constexpr std::array<engine::Vec2, 5> kFixedVertices = {{{130, 40}, {230, 60}, {190, 150}, {230, 40}, {80, 30}}};

void DrawProtractor(engine::PictureCanvas& c) {
  // The origin is the middle of the diameter, kStrip above the picture's lower edge, so all points
  // below are measured from the protractor's centre.
  FigureSketch s(c, kProtractorSize, {kProtractorSize.x / 2, kStrip});
  const float r = kProtractorRadius + kRimPad;
  std::vector<engine::Vec2> outline = {{-r, -kStrip}, {r, -kStrip}};
  // The outline runs along the strip's lower edge from left to right, so the arc has to go on from
  // 0 to 180 degrees; the reverse order would make the polygon cross itself.
  for (int d = 0; d <= 180; d += 2) outline.push_back(Polar({0, 0}, r, static_cast<float>(d)));
  s.FillPolygon(outline, kProtractorFill);
  s.Polyline(outline, 2, kProtractorInk, true);
  for (const ProtractorTick& t : ProtractorTicks())
    s.Line(Polar({0, 0}, t.inner, static_cast<float>(t.degrees)),
           Polar({0, 0}, kProtractorRadius, static_cast<float>(t.degrees)), t.degrees % 10 == 0 ? 1.6f : 1,
           kProtractorInk);
  s.Arc({0, 0}, kProtractorRadius, 0, 180, 1.5f, kProtractorInk);
  s.Arc({0, 0}, kInnerArc, 0, 180, 1, kProtractorInk);
  // The base line ends at the inner arc so that it does not run through the 0 and 180 labels.
  s.Line({-kInnerArc, 0}, {kInnerArc, 0}, 1.5f, kProtractorInk);
  s.Line({0, -8}, {0, 8}, 1.5f, kProtractorInk);
  s.Ring({0, 0}, 4, 1.5f, kProtractorInk);
}

void DrawFixedAngle(engine::PictureCanvas& c, const FixedAngle& a, engine::Vec2 vertex) {
  FigureSketch s(c, kFixedAngleSize, vertex);
  if (a.setSquare) {
    // The corner of a 30-60-90 set square fills the angle: its right angle stands on the first arm.
    const float foot = 120;
    // The third corner lies on the second arm: with a 60 degree sweep it stands 120 * tan 60,
    // about 208, above the foot. This holds only for a mark that starts at 0 and sweeps less than
    // 90.
    s.FillPolygon({{0, 0}, {foot, 0}, {foot, foot * std::tan(ToRadians(a.markSweep))}}, kSetSquareFill);
  }
  // A full turn has no second arm to end at, so its arc leaves a gap and an arrowhead shows the
  // way round. From 0 the arc runs from 10 to 345, and the head sits at -6, heading 84, which is
  // the circle's tangent there.
  if (a.markSweep >= 360) {
    s.FillSector({0, 0}, kMarkRadius, 0, 360, kMarkFill);
    s.Arc({0, 0}, kMarkRadius, a.markFrom + 10, 335, 4, kMarkInk);
    s.Arrowhead(Polar({0, 0}, kMarkRadius, a.markFrom - 6), a.markFrom + 84, 22, kMarkInk);
  } else {
    s.FillSector({0, 0}, kMarkRadius, a.markFrom, a.markSweep, kMarkFill);
    s.Arc({0, 0}, kMarkRadius, a.markFrom, a.markSweep, 3, kMarkInk);
  }
  // Three corners of a square of side 24, the fourth being the vertex; the far one lies on the
  // diagonal, at 24 * sqrt(2) and 45 degrees on.
  for (float from : a.rightAngleMarks)
    s.Polyline({Polar({0, 0}, 24, from), Polar({0, 0}, 24 * std::sqrt(2.0f), from + 45), Polar({0, 0}, 24, from + 90)},
               2, kMarkInk);
  // The arms and the dot come last so that they cover the edges of the translucent fills.
  for (float arm : a.arms) s.Line({0, 0}, Polar({0, 0}, kArmLength, arm), 5, kFigureInk);
  s.Disc({0, 0}, 6, kFigureInk);
}

}  // namespace

std::vector<ProtractorTick> ProtractorTicks() {
  std::vector<ProtractorTick> ticks;
  // Both ends are included, giving 181 ticks. Multiples of 10 are tested before multiples of 5,
  // since they are both and need the longer tick.
  for (int d = 0; d <= 180; ++d)
    ticks.push_back({d, kProtractorRadius - (d % 10 == 0 ? 16.0f : d % 5 == 0 ? 11.0f : 6.0f)});
  return ticks;
}

std::vector<ProtractorLabel> ProtractorLabels() {
  // The inner scale's letters are smaller, as its three-figure numbers stand closer together.
  constexpr int kOuterSize = 11, kInnerSize = 9;
  std::vector<ProtractorLabel> labels;
  for (int d = 0; d <= 180; d += 10) {
    for (const bool outer : {true, false}) {
      // One direction carries two readings that add up to 180: at 30 degrees the outer scale reads
      // 30 and the inner 150.
      const int reads = outer ? d : 180 - d, size = outer ? kOuterSize : kInnerSize;
      labels.push_back({reads, static_cast<float>(d), kProtractorRadius - (outer ? 26.0f : 43.0f), outer, size});
    }
  }
  return labels;
}

const std::array<FixedAngle, 5>& FixedAngles() {
  // Built once and kept for the whole run, so the returned reference stays valid. The order is the
  // figure number used by the picture paths, by kFixedVertices and by the answers of level 4.
  static const std::array<FixedAngle, 5> kAngles = {{
      {{0, 90}, 0, 90, {0}, false},            // a right angle
      {{0, 180}, 0, 180, {}, false},           // a straight line
      {{0}, 0, 360, {}, false},                // a full turn
      {{0, 90, 180}, 0, 180, {0, 90}, false},  // two right angles side by side
      {{0, 60}, 0, 60, {}, true},              // a set square's corner
  }};
  return kAngles;
}

std::string FixedAnglePicture(int figure) { return "Figure/Angle3_1_" + std::to_string(figure); }

void RegisterAnglePictures() {
  engine::Pictures().Register(kProtractorPicture, DrawProtractor);
  for (int i = 0; i < 5; ++i)
    engine::Pictures().Register(FixedAnglePicture(i), [i](engine::PictureCanvas& c) {
      // i is captured by value, as the drawing may run after the loop has ended.
      DrawFixedAngle(c, FixedAngles()[i], kFixedVertices[i]);
    });
}

engine::SceneObject& MakeProtractor(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                    engine::Vec2 centre) {
  // The outer node keeps its own origin and the Scale node carries the offset, so picture and
  // labels share the centre as their origin.
  engine::SceneObject& bundoki = ui::MakeNode(world, parent, std::move(name));
  engine::SceneObject& scale = ui::MakeNode(world, bundoki, "Scale");
  ui::Place(scale, centre);
  engine::SceneObject& picture =
      ui::MakePicture(world, scale, "Picture", kProtractorSize, {1, 1, 1, 1}, kProtractorPicture);
  // Lifts the picture by 81 - 14 = 67, which puts the middle of its diameter, not of its
  // rectangle, on the Scale's origin.
  ui::Place(picture, {0, kProtractorSize.y / 2 - kStrip});
  for (const ProtractorLabel& l : ProtractorLabels()) {
    const std::string name = (l.outer ? "Outer" : "Inner") + std::to_string(l.reads);
    const TextStyle style{name, l.fontSize, {28, 14}, engine::TextAlign::MiddleCenter, true};
    // Each text is turned to stand along its radius: upright at 90 degrees, and tilted by -90 at
    // direction 0.
    MakeLabel(world, scale, style, std::to_string(l.reads), Polar({0, 0}, l.radius, l.direction), kProtractorInk)
        .SetLocalEulerAngles({0, 0, l.direction - 90});
  }
  return bundoki;
}

engine::SceneObject& MakeSector(engine::Engine& world, engine::SceneObject& parent, std::string name, float radius,
                                engine::Color colour, int origin, bool clockwise) {
  engine::SceneObject& sector =
      ui::MakePicture(world, parent, std::move(name), {2 * radius, 2 * radius}, colour, "Object/circle_fill");
  auto* image = sector.GetComponent<engine::Image>();
  image->SetFill(engine::FillMethod::Radial360, origin, clockwise);
  // An empty fill shows nothing until the level sets a share of the full circle.
  image->SetFillAmount(0);
  return sector;
}

engine::SceneObject& MakeArm(engine::Engine& world, engine::SceneObject& parent, std::string name, float length,
                             ArmPoints points, float width) {
  const bool right = points == ArmPoints::Right;
  const engine::Vec2 size = right ? engine::Vec2{length, width} : engine::Vec2{width, length};
  engine::SceneObject& arm = MakeRule(world, parent, std::move(name), {0, 0}, size);
  // With the pivot in the middle of the vertex end, a rotation swings the arm about the vertex and
  // a change of length moves only the far end.
  arm.SetPivot(right ? engine::Vec2{0, 0.5f} : engine::Vec2{0.5f, 0});
  return arm;
}

engine::SceneObject& MakeVertex(engine::Engine& world, engine::SceneObject& parent, std::string name) {
  return ui::MakePicture(world, parent, std::move(name), {12, 12}, kFigureInk, "Object/circle_fill");
}

engine::SceneObject& MakeAngleText(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                   std::string text, float direction, float radius) {
  return MakeLabel(world, parent, {name, 30, {110, 44}, engine::TextAlign::MiddleCenter, true}, std::move(text),
                   Polar({0, 0}, radius, direction));
}

}  // namespace drills::menu03_1
