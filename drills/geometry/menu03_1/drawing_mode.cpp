#include "drills/geometry/menu03_1/drawing_mode.h"

#include <algorithm>

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/drill_panel.h"
#include "drills/common/number_forms.h"
#include "drills/common/question_sheet.h"
#include "drills/common/warning_shake.h"
#include "drills/geometry/menu03_1/angle_figures.h"
#include "engine/scene/engine.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "framework/practice_scene_controller.h"
#include "shell/ui_kit.h"

namespace {

constexpr float kLineLength = 150, kLineWidth = 5;

framework::PracticeSceneController* Controller(const engine::Component& mode) {
  engine::SceneObject* o = mode.World().GetObject("EventScript", mode.TypeName());
  return o ? o->GetComponent<framework::PracticeSceneController>() : nullptr;
}

void Turn(engine::SceneObject* o, int degrees) {
  if (o) o->SetLocalEulerAngles({0, 0, static_cast<float>(degrees)});
}

}  // namespace

void CMenu3_1ContentsSceneDifficultMode::OnStart() {
  DrillMode::OnStart();
  m_nSelecterKakudo = 0;
}

void CMenu3_1ContentsSceneDifficultMode::CrateQuestion() {
  m_nKakudo = 10 * drills::DrawAvoiding(QuestionRandom(), 3, 15, m_nKakudo / 10);
}

void CMenu3_1ContentsSceneDifficultMode::SetDefault() {
  m_nSelecterKakudo = 0;
  if (engine::SceneObject* sector = Object().GetChildAt({1, 1, 0}))
    if (auto* image = sector->GetComponent<engine::Image>()) image->SetFillAmount(0);
  Turn(Object().GetChildAt({1, 1, 4}), 0);
  if (engine::SceneObject* line = Object().GetChildAt({1, 1, 1})) {
    engine::Tween::KillTarget(*line);
    line->SetSizeDelta({0, kLineWidth});
  }
}

void CMenu3_1ContentsSceneDifficultMode::WriteQuestion() { drills::SetTextAt(Object(), {1, 2, 0}, drills::Plain(m_nKakudo)); }

void CMenu3_1ContentsSceneDifficultMode::ShowControls(bool answering) {
  drills::SetTextAt(Object(), {3, 0}, answering ? "線を引く" : "つぎへ");
}

void CMenu3_1ContentsSceneDifficultMode::SetSelecterKakudo(bool bAgeru) {
  if (const framework::PracticeSceneController* controller = Controller(*this); controller && controller->IsAnimation())
    return;
  m_nSelecterKakudo = bAgeru ? std::min(m_nSelecterKakudo + 10, 180) : std::max(m_nSelecterKakudo - 10, 0);
  Turn(Object().GetChildAt({1, 1, 4}), m_nSelecterKakudo);
}

void CMenu3_1ContentsSceneDifficultMode::LevelKeyPressed(int action) {
  switch (action) {
    case drills::menu03_1::kDrawLine:
      if (m_bShowHint)
        SetQuestion();
      else if (m_nSelecterKakudo <= 0)
        drills::WarnWithShake({Object().GetChildAt({2})});
      else
        SetSenwohiku();
      return;
    case drills::menu03_1::kOpen: SetSelecterKakudo(true); return;
    case drills::menu03_1::kClose: SetSelecterKakudo(false); return;
  }
}

void CMenu3_1ContentsSceneDifficultMode::SetSenwohiku() {
  engine::SceneObject* line = Object().GetChildAt({1, 1, 1});
  if (!line) return;
  if (framework::PracticeSceneController* controller = Controller(*this)) controller->SetIsAnimation(true);
  Turn(line, m_nSelecterKakudo);
  engine::Tween::KillTarget(*line);
  line->SetSizeDelta({0, kLineWidth});
  engine::Tween::Size(*line, {kLineLength, kLineWidth}, 1).OnComplete([this] {
    framework::PracticeSceneController* controller = Controller(*this);
    drills::ConfirmEntry(*this, drills::menu03_1::kDifficultButtons, controller);
    if (controller) controller->SetIsAnimation(false);
  });
}

void CMenu3_1ContentsSceneDifficultMode::ShowAnswer() {
  m_nSelecterKakudo = m_nKakudo;
  Turn(Object().GetChildAt({1, 1, 4}), m_nSelecterKakudo);
  if (engine::SceneObject* line = Object().GetChildAt({1, 1, 1})) {
    Turn(line, m_nSelecterKakudo);
    engine::Tween::KillTarget(*line);
    engine::Tween::Size(*line, {kLineLength, kLineWidth}, 0.2f);
  }
}

namespace drills::menu03_1 {
namespace {

constexpr LevelKey kDrawingKeys[] = {
    {"DifficultNextButton", kDrawLine, true}, {"KakudoAkeruButton", kOpen}, {"KakudoSakeruButton", kClose}};
const engine::Color kLineColour = engine::Color::Bytes(230, 60, 50);
const engine::Color kMarkerColour = engine::Color::Bytes(40, 120, 220);
constexpr float kFigureScale = 1.3f;

engine::SceneObject& MakeDirectionKey(engine::Engine& world, engine::SceneObject& parent, const char* name,
                                      const char* caption, float x) {
  engine::SceneObject& key = ui::MakeImage(world, parent, name, {250, 104}, ui::kButtonColour, "Object/rounded_rect");
  ui::Place(key, {x, 0});
  ui::MakeLabel(world, key, "Text", caption, 40);
  return key;
}

}  // namespace

const DrillButtonSpec kDifficultButtons =
    LevelButtons({3, 1, 3}, {.levelKeys = kDrawingKeys, .confirmButton = nullptr});

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  RegisterAnglePictures();
  PanelParts parts = MakeModePanel(world, canvas, kDifficultButtons);
  engine::SceneObject& panel = *parts.panel;
  geometry::MakeQuestionHead(world, panel, 32, 90, 450, "「ひらく」「とじる」で向きをきめて、\n「線を引く」をおしましょう。");

  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  ui::Place(figure, {0, 30});
  figure.SetLocalScale({kFigureScale, kFigureScale, 1});
  MakeProtractor(world, figure, "Bundoki", {0, 0});
  engine::SceneObject& drawing = ui::MakeNode(world, figure, "Drawing");
  MakeSector(world, drawing, "Sector", 40, kSectorColour);
  engine::SceneObject& line = MakeArm(world, drawing, "Line", 0, ArmPoints::Right, kLineWidth);
  line.GetComponent<engine::Image>()->SetColor(kLineColour);
  MakeArm(world, drawing, "BaseArm", kLineLength, ArmPoints::Right, kLineWidth);
  MakeVertex(world, drawing, "Vertex");
  engine::SceneObject& marker = ui::MakeNode(world, drawing, "Marker");
  engine::SceneObject& guide = MakeArm(world, marker, "Guide", 175, ArmPoints::Right, 2);
  guide.GetComponent<engine::Image>()->SetColor(kMarkerColour);
  engine::SceneObject& tip = ui::MakePicture(world, marker, "Tip", {16, 16}, kMarkerColour, "Object/circle_fill");
  ui::Place(tip, {175, 0});

  engine::SceneObject& task = ui::MakeNode(world, figure, "Task");
  ui::Place(task, {0, 245});
  // Sizes read 1.3 times larger with the figure.
  MakeFigureText(world, task, "Kakudo", 40, {90, 50}, {-75, 0}, engine::TextAlign::MiddleRight);
  MakeFigureText(world, task, "Sentence", 26, {240, 50}, {90, 0}, engine::TextAlign::MiddleLeft)
      .GetComponent<engine::Text>()
      ->SetText("°の角をかきましょう。");

  engine::SceneObject& keys = ui::MakeNode(world, panel, "DirectionKeys");
  ui::Place(keys, {0, -200});
  parts.buttons.push_back(&MakeDirectionKey(world, keys, "KakudoSakeruButton", "とじる", -150));
  parts.buttons.push_back(&MakeDirectionKey(world, keys, "KakudoAkeruButton", "ひらく", 150));

  engine::SceneObject& draw =
      ui::MakeImage(world, panel, "DifficultNextButton", {380, 104}, ui::kButtonColour, "Object/rounded_rect");
  ui::Place(draw, {0, -400});
  ui::MakeLabel(world, draw, "Text", "線を引く", 48);
  parts.buttons.push_back(&draw);
  EquipPanel<CMenu3_1ContentsSceneDifficultMode, kDifficultButtons>(parts);
}

}  // namespace drills::menu03_1
