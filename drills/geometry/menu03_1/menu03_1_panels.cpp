// The panels of unit 3_1: the question head, the level's figure (drawn 1.3 times larger than the
// numbers that place its parts) and the keypad or the level's own keys.
#include "drills/common/drill_panel.h"
#include "drills/common/geometry_keypad.h"
#include "drills/common/question_sheet.h"
#include "drills/geometry/menu03_1/angle_figures.h"
#include "drills/geometry/menu03_1/menu03_1_levels.h"
#include "engine/ui/image.h"
#include "shell/ui_kit.h"

namespace drills::menu03_1 {
namespace {

// Child 1 is drawn larger than the numbers that place its parts.
constexpr float kFigureScale = 1.3f;

// Levels 1 and 2. The turning arm reaches past the protractor's rim, so it crosses the scale's
// ticks.
constexpr float kArmLength = 170;

// Lays out levels 1 and 2. ProtractorMode finds its parts by child index, so the order of creation
// is part of the contract: in the figure the protractor comes first and the angle second, and in
// the angle the sector, turning arm, fixed arm and vertex follow in that order. Moving a MakeNode
// or MakeArm call makes the mode turn the wrong part.
template <const ProtractorLevel& kLevel, class Mode, const DrillButtonSpec& kButtons>
void BuildProtractorPanel(engine::Engine& world, engine::SceneObject& canvas, const char* question,
                          const char* keyCaption, float figureAt, engine::Vec2 protractorCentre,
                          engine::Vec2 protractorAt) {
  RegisterAnglePictures();
  PanelParts parts = MakeModePanel(world, canvas, kButtons);
  engine::SceneObject& panel = *parts.panel;
  geometry::MakeQuestionHead(world, panel, 36, 90, 450, question);

  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  ui::Place(figure, {0, figureAt});
  figure.SetLocalScale({kFigureScale, kFigureScale, 1});
  engine::SceneObject& bundoki = MakeProtractor(world, figure, "Bundoki", protractorCentre);
  ui::Place(bundoki, protractorAt);
  engine::SceneObject& angle = ui::MakeNode(world, figure, "Angle");
  MakeSector(world, angle, "Sector", 40, kSectorColour);
  MakeArm(world, angle, "Arm", kArmLength, ArmPoints::Right);
  // The fixed arm is 150 long and starts at x -75, so it spans -75 to 75. The vertex can then sit
  // on either of its ends, which is how SetKakudo draws both variants without moving this arm.
  engine::SceneObject& fixed = MakeArm(world, angle, "FixedArm", 2 * kVertexOffset, ArmPoints::Right);
  ui::Place(fixed, {-kVertexOffset, 0});
  MakeVertex(world, angle, "Vertex");

  engine::SceneObject& box = BuildEntryAnswering(
      world, parts, kButtons, {.keysHideWithHint = true, .eraser = "EraserButton"}, {.boxWidth = 200, .unit = "°"});
  // The level's own key stands beside the keypad's keys, under the same parent as the entry box,
  // so the entry has to be built first. Its name comes from the button table, which keeps the two
  // from drifting apart.
  engine::SceneObject& key = ui::MakeImage(world, *box.Parent(), kButtons.levelKeys[0].name, {180, 104},
                                           ui::kButtonColour, "Object/rounded_rect");
  ui::Place(key, {218, -120});
  ui::MakeLabel(world, key, "Text", keyCaption, 30);
  // The key must be in the list before EquipPanel receives the parts.
  parts.buttons.push_back(&key);
  EquipPanel<Mode, kButtons>(parts);
}

}  // namespace

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  BuildProtractorPanel<kEasyLevel, CMenu3_1ContentsSceneEasyMode, kEasyButtons>(
      world, canvas, "分度器をあわせて、\n角の大きさをはかりましょう。", "分度器を\nあわせる", 200, {0, -117},
      {0, kWaitingY});
}

// The protractor's centre is passed as {0, 0} and it stands at the level's figureY, the height at
// which SetKakudo puts the vertex. Its centre therefore lies on the vertex from the start, and a
// half turn keeps it there; this level never slides it.
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  BuildProtractorPanel<kNomalLevel, CMenu3_1ContentsSceneNomalMode, kNomalButtons>(
      world, canvas, "180°より大きい角の大きさを、\n分度器を使ってはかりましょう。", "分度器を\nまわす", 205, {0, 0},
      {0, kNomalLevel.figureY});
}

// Level 3.

namespace {

const engine::Color kLineColour = engine::Color::Bytes(230, 60, 50);
const engine::Color kMarkerColour = engine::Color::Bytes(40, 120, 220);

// x is measured from the middle of the DirectionKeys node, not of the panel, so the pair moves as
// one when that node moves. The caller has to add the returned key to the panel's buttons.
engine::SceneObject& MakeDirectionKey(engine::Engine& world, engine::SceneObject& parent, const char* name,
                                      const char* caption, float x) {
  engine::SceneObject& key = ui::MakeImage(world, parent, name, {250, 104}, ui::kButtonColour, "Object/rounded_rect");
  ui::Place(key, {x, 0});
  ui::MakeLabel(world, key, "Text", caption, 40);
  return key;
}

}  // namespace

// Lays out level 3. Its four children of the panel (question, figure, direction keys, drawing key)
// and the nodes in the drawing are addressed by index, so new nodes belong after the existing
// ones.
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  RegisterAnglePictures();
  PanelParts parts = MakeModePanel(world, canvas, kDifficultButtons);
  engine::SceneObject& panel = *parts.panel;
  geometry::MakeQuestionHead(world, panel, 32, 90, 450,
                             "「ひらく」「とじる」で向きをきめて、\n「線を引く」をおしましょう。");

  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  ui::Place(figure, {0, 30});
  figure.SetLocalScale({kFigureScale, kFigureScale, 1});
  MakeProtractor(world, figure, "Bundoki", {0, 0});
  engine::SceneObject& drawing = ui::MakeNode(world, figure, "Drawing");
  MakeSector(world, drawing, "Sector", 40, kSectorColour);
  // The line starts with length 0, so nothing of it shows until the mode grows it. It has the base
  // arm's width, and kLineLength is the length of both when it is fully drawn.
  engine::SceneObject& line = MakeArm(world, drawing, "Line", 0, ArmPoints::Right, kLineWidth);
  line.GetComponent<engine::Image>()->SetColor(kLineColour);
  MakeArm(world, drawing, "BaseArm", kLineLength, ArmPoints::Right, kLineWidth);
  MakeVertex(world, drawing, "Vertex");
  // Guide and tip hang on one node at the vertex, so a single rotation of that node turns both.
  // The guide is 175 long against the line's 150, which leaves the tip 25 beyond the end of a
  // finished line.
  engine::SceneObject& marker = ui::MakeNode(world, drawing, "Marker");
  engine::SceneObject& guide = MakeArm(world, marker, "Guide", 175, ArmPoints::Right, 2);
  guide.GetComponent<engine::Image>()->SetColor(kMarkerColour);
  engine::SceneObject& tip = ui::MakePicture(world, marker, "Tip", {16, 16}, kMarkerColour, "Object/circle_fill");
  ui::Place(tip, {175, 0});

  engine::SceneObject& task = ui::MakeNode(world, figure, "Task");
  ui::Place(task, {0, 245});
  // Sizes read 1.3 times larger with the figure.
  MakeFigureText(world, task, "Kakudo", 40, {90, 50}, {-75, 0}, engine::TextAlign::MiddleRight);
  // The digits and the sentence meet at one x: the digits' box, 90 wide at -75, ends at -30, and
  // the sentence's box, 240 wide at 90, begins at -30. With the digits aligned right, "30" and
  // "150" both stand directly against the degree sign.
  MakeFigureText(world, task, "Sentence", 26, {240, 50}, {90, 0}, engine::TextAlign::MiddleLeft)
      .GetComponent<engine::Text>()
      ->SetText("°の角をかきましょう。");

  // Both direction keys share this node so that the warning can shake them together. It has to be
  // made before the drawing key to remain child 2 of the panel.
  engine::SceneObject& keys = ui::MakeNode(world, panel, "DirectionKeys");
  ui::Place(keys, {0, -200});
  parts.buttons.push_back(&MakeDirectionKey(world, keys, "KakudoSakeruButton", "とじる", -150));
  parts.buttons.push_back(&MakeDirectionKey(world, keys, "KakudoAkeruButton", "ひらく", 150));

  // The name must match the kDrawLine entry of kDrawingKeys. The label is the key's first child,
  // where ShowControls changes the caption; the text given here is the one for answering.
  engine::SceneObject& draw =
      ui::MakeImage(world, panel, "DifficultNextButton", {380, 104}, ui::kButtonColour, "Object/rounded_rect");
  ui::Place(draw, {0, -400});
  ui::MakeLabel(world, draw, "Text", "線を引く", 48);
  parts.buttons.push_back(&draw);
  EquipPanel<CMenu3_1ContentsSceneDifficultMode, kDifficultButtons>(parts);
}

// Levels 4 and 5.

namespace {

constexpr float kSectorRadius = 55, kRayLength = 190, kLineHalf = 210;
const engine::Color kGivenColour = engine::Color::Bytes(120, 190, 240, 150);
const engine::Color kUnknownColour = engine::Color::Bytes(255, 170, 60, 170);

// Called after the figures are made, so that the entry's nodes follow them in the panel's child
// order, as in levels 1 and 2. It has to run before EquipPanel, which takes the finished parts.
void FinishKeypadPanel(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec) {
  BuildEntryAnswering(world, parts, spec, {.keysHideWithHint = true, .eraser = "EraserButton"},
                      {.boxWidth = 240, .unit = "°"});
}

// A straight line through the vertex (x -210 .. 210).
void MakeStraightLine(engine::Engine& world, engine::SceneObject& figure) {
  engine::SceneObject& line = MakeArm(world, figure, "Line", 2 * kLineHalf, ArmPoints::Right);
  ui::Place(line, {-kLineHalf, 0});
}

// The texts of the given angles start empty, since their numbers change with the question, while
// the unknown one shows "?" from the start. Without a second given angle no empty node is left in
// its place, so "Unknown" moves up one child index.
void MakeLabels(engine::Engine& world, engine::SceneObject& figure, const AngleLabels& at, bool twoGiven) {
  MakeAngleText(world, figure, "First", "", at.first);
  if (twoGiven) MakeAngleText(world, figure, "Second", "", at.second);
  auto* unknown = MakeAngleText(world, figure, "Unknown", "?", at.unknown).GetComponent<engine::Text>();
  unknown->SetColor(engine::Color::Bytes(230, 90, 30));
  unknown->SetFontSize(40);
}

// A figure of three angles: sectors a (from the left, clockwise), b (from `bOrigin`, counter-
// clockwise) and x; two rays; then the line or ray the figure stands on, its texts and vertex.
engine::SceneObject& MakeThreeAngles(engine::Engine& world, engine::SceneObject& figures, const char* name, float y,
                                     int bOrigin, const AngleLabels& labels) {
  engine::SceneObject& figure = ui::MakeNode(world, figures, name);
  ui::Place(figure, {0, y});
  // Both figures made here have the same child order: sectors 0 to 2, rays 3 and 4, the line or
  // fixed ray 5, texts 6 to 8 and the vertex 9. Code that addresses the parts by index can
  // therefore treat the two alike.
  MakeSector(world, figure, "GivenA", kSectorRadius, kGivenColour, engine::FillOrigin::RadialLeft, true);
  MakeSector(world, figure, "GivenB", kSectorRadius, engine::Color::Bytes(140, 210, 150, 150), bOrigin);
  MakeSector(world, figure, "Unknown", kSectorRadius, kUnknownColour, engine::FillOrigin::RadialRight);
  MakeArm(world, figure, "RayX", kRayLength, ArmPoints::Up);
  MakeArm(world, figure, "RayB", kRayLength, ArmPoints::Up);
  // bOrigin also tells which figure this is. With b measured from the right, the angles fill the
  // upper side of a straight line, so the whole line is drawn. Otherwise they go round the point
  // and only one ray is fixed: an arm made pointing right and turned 180° to lie along -x, where
  // both a and b begin.
  if (bOrigin == engine::FillOrigin::RadialRight)
    MakeStraightLine(world, figure);
  else
    MakeArm(world, figure, "FixedRay", kRayLength, ArmPoints::Right).SetLocalEulerAngles({0, 0, 180});
  MakeLabels(world, figure, labels, true);
  MakeVertex(world, figure, "Vertex");
  return figure;
}

}  // namespace

void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  RegisterAnglePictures();
  PanelParts parts = MakeModePanel(world, canvas, kDifficult1Buttons);
  geometry::MakeQuestionHead(world, *parts.panel, 36, 90, 450, "赤い印の角の大きさは何度ですか。");
  engine::SceneObject& pictures = ui::MakeNode(world, *parts.panel, "Figures");
  ui::Place(pictures, {0, 180});
  // The five pictures lie on top of one another at the node's middle, and a picture's child index
  // is its number for FixedAnglePicture. The node is not scaled as in levels 1 to 3, so the factor
  // 1.3 is applied to the size instead.
  for (int i = 0; i < 5; ++i)
    ui::MakePicture(world, pictures, "Figure" + std::to_string(i), kFixedAngleSize * 1.3f, {1, 1, 1, 1},
                    FixedAnglePicture(i));
  FinishKeypadPanel(world, parts, kDifficult1Buttons);
  EquipPanel<CMenu3_1ContentsSceneDifficult1Mode, kDifficult1Buttons>(parts);
}

void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  RegisterAnglePictures();
  PanelParts parts = MakeModePanel(world, canvas, kDifficult2Buttons);
  geometry::MakeQuestionHead(world, *parts.panel, 36, 90, 450, "?の角の大きさは何度ですか。");
  // The figures are made in the order of kMissingAngleLabels, so a figure's child index is also
  // the index of its label positions.
  engine::SceneObject& figures = ui::MakeNode(world, *parts.panel, "Figures");

  // 0: two angles on a straight line.
  engine::SceneObject& line2 = ui::MakeNode(world, figures, "TwoOnALine");
  ui::Place(line2, {0, 100});
  MakeSector(world, line2, "Given", kSectorRadius, kGivenColour, engine::FillOrigin::RadialLeft, true);
  MakeSector(world, line2, "Unknown", kSectorRadius, kUnknownColour, engine::FillOrigin::RadialRight);
  MakeArm(world, line2, "Ray", kRayLength, ArmPoints::Up);
  MakeStraightLine(world, line2);
  // One angle is given here, so this figure has two texts and two sectors, and its child indices
  // differ from those of the other two figures.
  MakeLabels(world, line2, kMissingAngleLabels[0], false);
  MakeVertex(world, line2, "Vertex");

  // 1: three angles on a straight line; 2: three angles around a point, b turning on from the
  // fixed ray to -x.
  MakeThreeAngles(world, figures, "ThreeOnALine", 100, engine::FillOrigin::RadialRight, kMissingAngleLabels[1]);
  // b opens downward from the left ray, so this figure reaches below its vertex and stands 90
  // higher than the others. A ray pointing straight down, 190 long, ends at y 0 from here; from
  // 100 it would end at -90.
  MakeThreeAngles(world, figures, "AroundAPoint", 190, engine::FillOrigin::RadialLeft, kMissingAngleLabels[2]);

  FinishKeypadPanel(world, parts, kDifficult2Buttons);
  EquipPanel<CMenu3_1ContentsSceneDifficult2Mode, kDifficult2Buttons>(parts);
}

}  // namespace drills::menu03_1
