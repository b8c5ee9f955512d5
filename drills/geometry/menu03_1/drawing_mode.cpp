/*
 * Lets the player open an arm in steps of 10 degrees and draw a line along it to make the asked
 * angle. The open and close keys change m_nSelecterKakudo and turn the arm; the draw key grows the
 * line, and the entry is confirmed only when that tween completes. The scene controller's
 * animation flag spans the drawing, and the arm keys are ignored while it is set. SetDefault and
 * ShowAnswer move the same arm and line, so they stop a running size tween first.
 */
#include "drills/geometry/menu03_1/drawing_mode.h"

#include <algorithm>

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"
#include "drills/common/warning_shake.h"
#include "drills/geometry/menu03_1/menu03_1_levels.h"
#include "engine/scene/engine.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "framework/practice_scene_controller.h"

namespace {

using drills::menu03_1::kLineLength;
using drills::menu03_1::kLineWidth;

// The controller sits on an object found by the mode's type name; the result is null when the
// object or its component is absent.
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
  // Draws tens, so the angle is 30 to 150, and the last angle is divided by 10 to be avoided on
  // the same scale: after 70, 7 is left out.
  m_nKakudo = 10 * drills::DrawAvoiding(QuestionRandom(), 3, 15, m_nKakudo / 10);
}

void CMenu3_1ContentsSceneDifficultMode::SetDefault() {
  m_nSelecterKakudo = 0;
  if (engine::SceneObject* sector = Object().GetChildAt({1, 1, 0}))
    if (auto* image = sector->GetComponent<engine::Image>()) image->SetFillAmount(0);
  Turn(Object().GetChildAt({1, 1, 4}), 0);
  if (engine::SceneObject* line = Object().GetChildAt({1, 1, 1})) {
    // A tween still running would go on writing the size and undo the reset to zero length.
    engine::Tween::KillTarget(*line);
    line->SetSizeDelta({0, kLineWidth});
  }
}

void CMenu3_1ContentsSceneDifficultMode::WriteQuestion() {
  drills::SetTextAt(Object(), {1, 2, 0}, drills::Plain(m_nKakudo));
}

void CMenu3_1ContentsSceneDifficultMode::ShowControls(bool answering) {
  // One key serves both states, and its text follows what LevelKeyPressed does with it.
  drills::SetTextAt(Object(), {3, 0}, answering ? "線を引く" : "つぎへ");
}

void CMenu3_1ContentsSceneDifficultMode::SetSelecterKakudo(bool bAgeru) {
  if (const framework::PracticeSceneController* controller = Controller(*this); controller && controller->IsAnimation())
    return;
  // Stops at 0 and 180, so further presses leave the arm where it is.
  m_nSelecterKakudo = bAgeru ? std::min(m_nSelecterKakudo + 10, 180) : std::max(m_nSelecterKakudo - 10, 0);
  Turn(Object().GetChildAt({1, 1, 4}), m_nSelecterKakudo);
}

void CMenu3_1ContentsSceneDifficultMode::LevelKeyPressed(int action) {
  switch (action) {
    case drills::menu03_1::kDrawLine:
      // While the hint is shown the key asks the next question. Otherwise an arm still at 0 has no
      // angle to draw, so the press only gives a warning.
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
  // Set only after the line is known to exist, because the tween's completion is what clears it
  // again.
  if (framework::PracticeSceneController* controller = Controller(*this)) controller->SetIsAnimation(true);
  Turn(line, m_nSelecterKakudo);
  engine::Tween::KillTarget(*line);
  // The line starts from zero length on each press, so it grows out from the vertex in its new
  // direction.
  line->SetSizeDelta({0, kLineWidth});
  engine::Tween::Size(*line, {kLineLength, kLineWidth}, 1).OnComplete([this] {
    framework::PracticeSceneController* controller = Controller(*this);
    // The entry is confirmed before the flag is cleared, so the arm keys stay locked until that
    // call returns.
    drills::ConfirmEntry(*this, drills::menu03_1::kDifficultButtons, controller);
    if (controller) controller->SetIsAnimation(false);
  });
}

void CMenu3_1ContentsSceneDifficultMode::ShowAnswer() {
  // The selected angle is overwritten too, so that the number agrees with the arm, which now
  // stands at the answer.
  m_nSelecterKakudo = m_nKakudo;
  Turn(Object().GetChildAt({1, 1, 4}), m_nSelecterKakudo);
  if (engine::SceneObject* line = Object().GetChildAt({1, 1, 1})) {
    Turn(line, m_nSelecterKakudo);
    engine::Tween::KillTarget(*line);
    // Grows from the present length: a line already drawn in full just takes the new direction.
    engine::Tween::Size(*line, {kLineLength, kLineWidth}, 0.2f);
  }
}
