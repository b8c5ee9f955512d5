/*
 * Moves and fades the level menu and keeps its captions, state bar and arrows in step with the
 * selected card. During a slide the buttons set m_bMoveLeft and m_nSelectMenu, and the caption
 * fade and the arrow update work from both. The move up finishes by releasing the controller's
 * input lock, while the move down hands its end to the caller's callback.
 */
#include "framework/level_select_menu.h"

#include "engine/scene/engine.h"
#include "engine/scene/guarded_call.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/practice_scene_controller.h"

namespace framework {
namespace {

// Child positions under the menu object, in the order BuildLevelMenu() adds them; a child inserted
// earlier there shifts these.
constexpr int kCaptions = 3, kStateBar = 4, kNextArrow = 5, kPrevArrow = 6;
const engine::Color kSelectedMark = engine::Color::Bytes(24, 29, 80);
const engine::Color kOtherMark = engine::Color::Bytes(255, 255, 255);

void SetCaptionAlpha(engine::SceneObject* captions, int index, float alpha) {
  engine::SceneObject* caption = captions ? captions->Child(index) : nullptr;
  if (!caption) return;
  if (auto* group = caption->GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
}

}  // namespace

void LevelSelectMenu::OnStart() {
  m_nSelectMenu = 1;
  m_bMoveLeft = false;
}

void LevelSelectMenu::LevelSelectMenuMoveUp() {
  const float away = static_cast<float>(World().App().ScreenHeight());
  engine::Tween::MoveY(Object(), away, 0.5f)
      .OnComplete(engine::GuardedCall(*this, &LevelSelectMenu::LevelSelectMenuMoveToAnimationComplete));
  if (auto* group = Object().GetComponent<engine::CanvasGroup>()) {
    engine::Tween::Fade(*group, 0, 0.5f);
    // Set at once, not when the fade ends, so the departing menu stops taking presses while it is
    // still visible.
    group->SetBlocksRaycasts(false);
  }
}

// Releases the lock that StartSelectedLevel() set; until this runs, the level menu's buttons
// ignore presses.
void LevelSelectMenu::LevelSelectMenuMoveToAnimationComplete() {
  engine::SceneObject* o = World().GetObject("EventScript", m_strClassName);
  if (auto* controller = o ? o->GetComponent<PracticeSceneController>() : nullptr) controller->SetIsAnimation(false);
}

void LevelSelectMenu::LevelSelectMenuMoveDown(std::function<void()> callback) {
  // The callback comes at 0.4 s, while the fade below runs on to 0.5 s.
  engine::Tween::MoveY(Object(), 0, 0.4f).SetEase(engine::Ease::InOutQuad).OnComplete(std::move(callback));
  if (auto* group = Object().GetComponent<engine::CanvasGroup>()) {
    engine::Tween::Fade(*group, 1, 0.5f);
    group->SetBlocksRaycasts(true);
  }
}

void LevelSelectMenu::ChangeSliderStateBar(int nNumber) {
  engine::SceneObject* bar = Object().Child(kStateBar);
  if (!bar) return;
  for (int i = 0; i < bar->ChildCount(); ++i)
    if (auto* mark = bar->Child(i)->GetComponent<engine::Image>())
      mark->SetColor(i + 1 == nNumber ? kSelectedMark : kOtherMark);
}

void LevelSelectMenu::ScaleArrow(int child, float scale) {
  if (engine::SceneObject* arrow = Object().Child(child)) engine::Tween::Scale(*arrow, {scale, scale, scale}, 0.3f);
}

void LevelSelectMenu::YajirushiShowOrHide(int nSliderCount) {
  if (nSliderCount == 2) {
    // Every slide of two cards reaches an end card: both arrows change, the hide first.
    if (m_bMoveLeft && m_nSelectMenu == 2) {
      ScaleArrow(kNextArrow, 0);
      ScaleArrow(kPrevArrow, 1);
    } else if (!m_bMoveLeft && m_nSelectMenu == 1) {
      ScaleArrow(kPrevArrow, 0);
      ScaleArrow(kNextArrow, 1);
    }
    return;
  }
  // One arrow changes per slide. With 3 cards, going from 1 to 2 brings in the previous arrow, and
  // going from 2 to 3 hides the next one.
  if (m_bMoveLeft) {
    if (m_nSelectMenu == nSliderCount)
      ScaleArrow(kNextArrow, 0);
    else
      ScaleArrow(kPrevArrow, 1);
  } else {
    if (m_nSelectMenu == 1)
      ScaleArrow(kPrevArrow, 0);
    else
      ScaleArrow(kNextArrow, 1);
  }
}

void LevelSelectMenu::SetAlpha(float fValue) {
  engine::SceneObject* captions = Object().Child(kCaptions);
  SetCaptionAlpha(captions, m_nSelectMenu - 1, fValue);
  // The caption being left fades by the opposite amount. Going from card 2 to 3 it is index 3 - 2
  // = 1; going back from 3 to 2 it is index 2.
  SetCaptionAlpha(captions, m_bMoveLeft ? m_nSelectMenu - 2 : m_nSelectMenu, 1 - fValue);
}

}  // namespace framework
