#include "drills/geometry/menu03_1/protractor_mode.h"

#include "drills/common/drill_draws.h"
#include "drills/common/drill_panel.h"
#include "drills/common/geometry_keypad.h"
#include "drills/common/number_forms.h"
#include "drills/common/question_sheet.h"
#include "drills/geometry/menu03_1/angle_figures.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "shell/ui_kit.h"

namespace drills::menu03_1 {
namespace {

constexpr float kVertexOffset = 75;
// The turning arm reaches past the protractor's rim, so it crosses the scale's ticks.
constexpr float kArmLength = 170;
constexpr float kLaidY = -60.7f, kWaitingY = 122;

// The protractor's key of level 1 and of level 2.
constexpr LevelKey kLayKey[] = {{"KakudoAwaseButton", 0}};
constexpr LevelKey kTurnKey[] = {{"KakudoMawasuButton", 0}};

}  // namespace

const ProtractorLevel kEasyLevel = {2, 8, 0, -177.7f, {2}, false};
const ProtractorLevel kNomalLevel = {2, 14, 180, -19.4f, {3}, true};

ProtractorMode::ProtractorMode(const ProtractorLevel& level)
    : KeypadMode({.cells = 1,
                  .cap = level.cap,
                  .redAnswer = true,
                  .swap = {.controlsBack = 0.2f},
                  .eraseDrawingAtHint = true}),
      m_level(&level) {}

void ProtractorMode::OnStart() {
  KeypadMode::OnStart();
  m_bLeftKaku = false;
  m_bBundokiTop = true;
}

void ProtractorMode::CrateQuestion() {
  DrillRandom& random = QuestionRandom();
  const int k = DrawAvoiding(random, m_level->kMin, m_level->kMax, (m_nKakudo - m_level->base) / 10);
  m_nKakudo = m_level->base + 10 * k;
  m_bLeftKaku = random.Inclusive(0, 1) == 1;
}

void ProtractorMode::WriteQuestion() {
  SetBundokiPosition(true);
  SetKakudo();
}

void ProtractorMode::SetHintShown(bool shown) {
  if (shown) SetBundokiPosition(false);
}

std::string ProtractorMode::AnswerText(int) const { return Plain(m_nKakudo); }

void ProtractorMode::SetBundokiPosition(bool bInit) {
  engine::SceneObject* bundoki = Object().GetChildAt({1, 0});
  if (!bundoki) return;
  constexpr float kSeconds = 0.2f;
  if (m_level->turns) {
    // The turn goes by the difference of the rotations, 0 to 180 one way and back the other.
    const bool upright = bInit || !m_bBundokiTop;
    engine::Tween::KillTarget(*bundoki);
    engine::Tween::Rotate(*bundoki, {0, 0, upright ? 0.0f : 180.0f}, kSeconds, engine::RotateMode::FastBeyond360);
    m_bBundokiTop = upright;
    return;
  }
  engine::Tween::KillTarget(*bundoki);
  if (bInit)
    bundoki->SetLocalPosition({0, kWaitingY, 0});
  else
    engine::Tween::LocalMoveY(*bundoki, kLaidY, kSeconds);
}

void ProtractorMode::SetKakudo() {
  engine::SceneObject* figure = Object().GetChildAt({1, 1});
  if (!figure) return;
  const float angle = static_cast<float>(m_nKakudo), side = m_bLeftKaku ? 1.0f : -1.0f;
  figure->SetLocalPosition({side * kVertexOffset, m_level->figureY, 0});
  const engine::Vec3 vertex{-side * kVertexOffset, 0, 0};
  if (engine::SceneObject* sector = figure->GetChildAt({0})) {
    sector->SetLocalPosition(vertex);
    sector->SetLocalEulerAngles({0, 0, m_bLeftKaku ? 0 : 90 - angle});
    if (auto* image = sector->GetComponent<engine::Image>()) {
      image->SetFill(engine::FillMethod::Radial360,
                     m_bLeftKaku ? engine::FillOrigin::RadialRight : engine::FillOrigin::RadialTop,
                     image->FillClockwise());
      image->SetFillAmount(angle / 360);
    }
  }
  if (engine::SceneObject* arm = figure->GetChildAt({1})) {
    arm->SetLocalPosition(vertex);
    arm->SetLocalEulerAngles({0, 0, m_bLeftKaku ? angle : 180 - angle});
  }
  if (engine::SceneObject* dot = figure->GetChildAt({3})) dot->SetLocalPosition(vertex);
}

const DrillButtonSpec kEasyButtons =
    LevelButtons({3, 1, 1}, {.editingKeys = geometry::kEraserButton,
                             .confirmRestsUnderHint = true,
                             .levelKeys = kLayKey});
const DrillButtonSpec kNomalButtons =
    LevelButtons({3, 1, 2}, {.editingKeys = geometry::kEraserButton,
                             .confirmRestsUnderHint = true,
                             .levelKeys = kTurnKey});

namespace {

// Child 1 is drawn larger than the numbers that place its parts.
constexpr float kFigureScale = 1.3f;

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
  engine::SceneObject& fixed = MakeArm(world, angle, "FixedArm", 2 * kVertexOffset, ArmPoints::Right);
  ui::Place(fixed, {-kVertexOffset, 0});
  MakeVertex(world, angle, "Vertex");

  engine::SceneObject& box = BuildEntryAnswering(world, parts, kButtons, {.keysHideWithHint = true, .eraser = "EraserButton"},
                                                 {.boxWidth = 200, .unit = "°"});
  engine::SceneObject& key =
      ui::MakeImage(world, *box.Parent(), kButtons.levelKeys[0].name, {180, 104}, ui::kButtonColour, "Object/rounded_rect");
  ui::Place(key, {218, -120});
  ui::MakeLabel(world, key, "Text", keyCaption, 30);
  parts.buttons.push_back(&key);
  EquipPanel<Mode, kButtons>(parts);
}

}  // namespace

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  BuildProtractorPanel<kEasyLevel, CMenu3_1ContentsSceneEasyMode, kEasyButtons>(
      world, canvas, "分度器をあわせて、\n角の大きさをはかりましょう。", "分度器を\nあわせる", 200, {0, -117}, {0, kWaitingY});
}

void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  BuildProtractorPanel<kNomalLevel, CMenu3_1ContentsSceneNomalMode, kNomalButtons>(
      world, canvas, "180°より大きい角の大きさを、\n分度器を使ってはかりましょう。", "分度器を\nまわす", 205, {0, 0},
      {0, kNomalLevel.figureY});
}

}  // namespace drills::menu03_1
