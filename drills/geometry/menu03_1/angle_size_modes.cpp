#include "drills/geometry/menu03_1/angle_size_modes.h"

#include <algorithm>

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/drill_panel.h"
#include "drills/common/figure_sketch.h"
#include "drills/common/geometry_keypad.h"
#include "drills/common/number_forms.h"
#include "drills/common/question_sheet.h"
#include "drills/geometry/menu03_1/angle_figures.h"
#include "engine/ui/image.h"
#include "shell/ui_kit.h"

namespace {

constexpr int kFixedAngleSizes[] = {90, 180, 360, 180, 60};

drills::KeypadShape AngleShape() {
  return {.cells = 1, .cap = {3}, .redAnswer = false, .swap = {.controlsBack = 0.2f}, .eraseDrawingAtHint = true};
}

std::string Degrees(int angle) { return drills::Plain(angle) + "°"; }

void SetFillAt(const engine::SceneObject& figure, int child, int angle) {
  if (engine::SceneObject* o = figure.GetChildAt({child}))
    if (auto* image = o->GetComponent<engine::Image>()) image->SetFillAmount(angle / 360.0f);
}

void TurnAt(const engine::SceneObject& figure, int child, int degrees) {
  if (engine::SceneObject* o = figure.GetChildAt({child}))
    o->SetLocalEulerAngles({0, 0, static_cast<float>(degrees)});
}

// A given angle's text, in the middle of its sector: as far out as the figure's other labels, or
// further where the sector is too narrow for its letters (a 20° on a line).
void WriteAngleAt(const engine::SceneObject& figure, int child, int angle, float from) {
  engine::SceneObject* o = figure.GetChildAt({child});
  if (!o) return;
  const std::string text = Degrees(angle);
  drills::SetTextAt(figure, {child}, text);
  const float fontSize = o->GetComponent<engine::Text>() ? o->GetComponent<engine::Text>()->FontSize() : 30;
  const float sweep = static_cast<float>(angle);
  const float r = std::max(drills::menu03_1::kAngleLabelRadius,
                           drills::ClearOfArms(from, sweep, drills::LabelHalfSize(text, fontSize), 4));
  ui::Place(*o, drills::Polar({0, 0}, r, from + sweep / 2));
}

}  // namespace

CMenu3_1ContentsSceneDifficult1Mode::CMenu3_1ContentsSceneDifficult1Mode() : KeypadMode(AngleShape()) {}

void CMenu3_1ContentsSceneDifficult1Mode::BuildLists() {
  m_nAnswerList.assign(std::begin(kFixedAngleSizes), std::end(kFixedAngleSizes));
}

void CMenu3_1ContentsSceneDifficult1Mode::CrateQuestion() {
  m_nQuestionType = drills::DrawAvoiding(QuestionRandom(), 0, 4, m_nQuestionType);
  m_nAnswer = m_nQuestionType < static_cast<int>(m_nAnswerList.size()) ? m_nAnswerList[m_nQuestionType]
                                                                        : kFixedAngleSizes[m_nQuestionType];
}

void CMenu3_1ContentsSceneDifficult1Mode::WriteQuestion() {
  if (engine::SceneObject* pictures = Object().GetChildAt({1})) drills::ShowOnlyChild(*pictures, m_nQuestionType, 5);
}

std::string CMenu3_1ContentsSceneDifficult1Mode::AnswerText(int) const { return drills::Plain(m_nAnswer); }

CMenu3_1ContentsSceneDifficult2Mode::CMenu3_1ContentsSceneDifficult2Mode() : KeypadMode(AngleShape()) {}

void CMenu3_1ContentsSceneDifficult2Mode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nQuestionType = drills::DrawAvoiding(random, 0, 2, m_nQuestionType);
  constexpr int kLow[] = {4, 6, 8}, kHigh[] = {13, 11, 15};
  const int x = 10 * random.Inclusive(kLow[m_nQuestionType], kHigh[m_nQuestionType]);
  m_nAnswerKakudo = x;
  switch (m_nQuestionType) {
    case 0:
      m_nFirst = 180 - x;
      m_nSecond = 0;
      break;
    case 1:
      m_nFirst = (180 - x) / 2 + 5 * random.Inclusive(-3, 2);
      m_nSecond = 180 - x - m_nFirst;
      break;
    default:
      m_nFirst = (360 - x) / 2 + 10 * random.Inclusive(-2, 2);
      m_nSecond = 360 - x - m_nFirst;
      break;
  }
}

void CMenu3_1ContentsSceneDifficult2Mode::WriteQuestion() {
  engine::SceneObject* figures = Object().GetChildAt({1});
  if (!figures) return;
  drills::ShowOnlyChild(*figures, m_nQuestionType, 3);
  engine::SceneObject* f = figures->GetChildAt({m_nQuestionType});
  if (!f) return;
  const int x = m_nAnswerKakudo, a = m_nFirst, b = m_nSecond;
  switch (m_nQuestionType) {
    case 0:
      SetFillAt(*f, 0, a);
      SetFillAt(*f, 1, x);
      TurnAt(*f, 2, x - 90);
      WriteAngleAt(*f, 4, a, static_cast<float>(x));
      break;
    case 1:
      SetFillAt(*f, 0, a);
      SetFillAt(*f, 1, b);
      SetFillAt(*f, 2, x);
      TurnAt(*f, 2, b);
      TurnAt(*f, 3, b + x - 90);
      TurnAt(*f, 4, b - 90);
      WriteAngleAt(*f, 6, a, static_cast<float>(180 - a));
      WriteAngleAt(*f, 7, b, 0);
      break;
    default:
      SetFillAt(*f, 0, a);
      SetFillAt(*f, 1, b);
      SetFillAt(*f, 2, x);
      TurnAt(*f, 2, b - 180);
      TurnAt(*f, 3, 90 - a);
      TurnAt(*f, 4, b - 270);
      WriteAngleAt(*f, 6, a, static_cast<float>(180 - a));
      WriteAngleAt(*f, 7, b, 180);
      break;
  }
}

std::string CMenu3_1ContentsSceneDifficult2Mode::AnswerText(int) const { return drills::Plain(m_nAnswerKakudo); }

namespace drills::menu03_1 {
namespace {

constexpr float kSectorRadius = 55, kRayLength = 190, kLineHalf = 210;
const engine::Color kGivenColour = engine::Color::Bytes(120, 190, 240, 150);
const engine::Color kUnknownColour = engine::Color::Bytes(255, 170, 60, 170);

void FinishKeypadPanel(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec) {
  BuildEntryAnswering(world, parts, spec, {.keysHideWithHint = true, .eraser = "EraserButton"},
                      {.boxWidth = 240, .unit = "°"});
}

// A straight line through the vertex (x -210 .. 210).
void MakeStraightLine(engine::Engine& world, engine::SceneObject& figure) {
  engine::SceneObject& line = MakeArm(world, figure, "Line", 2 * kLineHalf, ArmPoints::Right);
  ui::Place(line, {-kLineHalf, 0});
}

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
  MakeSector(world, figure, "GivenA", kSectorRadius, kGivenColour, engine::FillOrigin::RadialLeft, true);
  MakeSector(world, figure, "GivenB", kSectorRadius, engine::Color::Bytes(140, 210, 150, 150), bOrigin);
  MakeSector(world, figure, "Unknown", kSectorRadius, kUnknownColour, engine::FillOrigin::RadialRight);
  MakeArm(world, figure, "RayX", kRayLength, ArmPoints::Up);
  MakeArm(world, figure, "RayB", kRayLength, ArmPoints::Up);
  if (bOrigin == engine::FillOrigin::RadialRight)
    MakeStraightLine(world, figure);
  else
    MakeArm(world, figure, "FixedRay", kRayLength, ArmPoints::Right).SetLocalEulerAngles({0, 0, 180});
  MakeLabels(world, figure, labels, true);
  MakeVertex(world, figure, "Vertex");
  return figure;
}

}  // namespace

const DrillButtonSpec kDifficult1Buttons = LevelButtons({3, 1, 4}, {.editingKeys = geometry::kEraserButton});
const DrillButtonSpec kDifficult2Buttons = LevelButtons({3, 1, 5}, {.editingKeys = geometry::kEraserButton});

void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  RegisterAnglePictures();
  PanelParts parts = MakeModePanel(world, canvas, kDifficult1Buttons);
  geometry::MakeQuestionHead(world, *parts.panel, 36, 90, 450, "赤い印の角の大きさは何度ですか。");
  engine::SceneObject& pictures = ui::MakeNode(world, *parts.panel, "Figures");
  ui::Place(pictures, {0, 180});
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
  engine::SceneObject& figures = ui::MakeNode(world, *parts.panel, "Figures");

  // 0: two angles on a straight line.
  engine::SceneObject& line2 = ui::MakeNode(world, figures, "TwoOnALine");
  ui::Place(line2, {0, 100});
  MakeSector(world, line2, "Given", kSectorRadius, kGivenColour, engine::FillOrigin::RadialLeft, true);
  MakeSector(world, line2, "Unknown", kSectorRadius, kUnknownColour, engine::FillOrigin::RadialRight);
  MakeArm(world, line2, "Ray", kRayLength, ArmPoints::Up);
  MakeStraightLine(world, line2);
  MakeLabels(world, line2, kMissingAngleLabels[0], false);
  MakeVertex(world, line2, "Vertex");

  // 1: three angles on a straight line; 2: three angles around a point, b turning on from the
  // fixed ray to -x.
  MakeThreeAngles(world, figures, "ThreeOnALine", 100, engine::FillOrigin::RadialRight, kMissingAngleLabels[1]);
  MakeThreeAngles(world, figures, "AroundAPoint", 190, engine::FillOrigin::RadialLeft, kMissingAngleLabels[2]);

  FinishKeypadPanel(world, parts, kDifficult2Buttons);
  EquipPanel<CMenu3_1ContentsSceneDifficult2Mode, kDifficult2Buttons>(parts);
}

}  // namespace drills::menu03_1
