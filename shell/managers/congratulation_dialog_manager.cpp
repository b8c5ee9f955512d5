// The congratulation dialog: a dimmed screen, turning lights, a panel with a shaking decoration.
#include "shell/managers/congratulation_dialog_manager.h"

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/managers/component_lookup.h"
#include "shell/managers/manager_instance.h"
#include "shell/press_animation.h"

engine::Ref<CCongratulationDialogManager> CCongratulationDialogManager::m_UnlockStateManager;

namespace {

constexpr const char* kWho = "CCongratulationDialogManager";
constexpr engine::Vec3 kShown{1, 1, 1};
constexpr engine::Vec3 kHidden{0, 0, 0};

}  // namespace

CCongratulationDialogManager* CCongratulationDialogManager::Instance() {
  return shell::SceneInstance(m_UnlockStateManager, [] { engine::LogInfo("축하다이얼로그를 추가해주십시오"); });
}

// Hidden by zero scale, which ShowDialog undoes and StopRotateLight restores.
void CCongratulationDialogManager::OnStart() { Object().SetLocalScale(kHidden); }

engine::SceneObject* CCongratulationDialogManager::Light() const { return Object().GetChildAt({0}, kWho); }
engine::SceneObject* CCongratulationDialogManager::Panel() const { return Object().GetChildAt({1}, kWho); }
engine::SceneObject* CCongratulationDialogManager::Decoration() const { return Object().GetChildAt({1, 0}, kWho); }

// May be called while the dialog is open or closing: old tweens are removed first, then the new
// ones start. The light is full after 0.4 s and starts turning, the panel is full after 0.5 s.
void CCongratulationDialogManager::ShowDialog(const std::string& strText) {
  m_bDialogShow = true;
  Object().SetLocalScale(kShown);
  Object().Stretch();
  engine::SceneObject* light = Light();
  engine::SceneObject* panel = Panel();
  engine::SceneObject* decoration = Decoration();
  // A closing still under way must not hide or undim the dialog opened now.
  engine::Tween::KillTarget(Object());
  if (light) engine::Tween::KillTarget(*light);
  if (panel) engine::Tween::KillTarget(*panel);
  if (decoration && engine::Tween::IsTweening(*decoration)) {
    // A shake loop from an earlier opening: start again from a hidden light and panel, one loop.
    engine::Tween::KillTarget(*decoration);
    // A shake stopped midway leaves the decoration at an in-between scale, so it is put back to 1
    // before the next loop starts from it.
    decoration->SetLocalScale(kShown);
    if (light) light->SetLocalScale(kHidden);
    if (panel) panel->SetLocalScale(kHidden);
  }
  if (auto* message = shell::Need<engine::Text>(Object().GetChildAt({1, 1}, kWho), kWho, "Text"))
    message->SetText(strText);
  if (auto* backdrop = shell::Need<engine::Image>(&Object(), kWho, "Image")) engine::Tween::Fade(*backdrop, 0.8f, 0.2f);
  if (light) engine::Tween::Scale(*light, kShown, 0.2f).SetDelay(0.2f).OnComplete([this] { RotateLight(); });
  if (panel) engine::Tween::Scale(*panel, kShown, 0.3f).SetDelay(0.2f);
  ShakeScaleLoopFunction();
}

// Each shake starts the next one when it completes, so with a 1.2 s delay and 0.5 s of shaking the
// decoration moves about every 1.7 s. The loop has no end of its own; CloseDialog stops it by
// killing the tween.
void CCongratulationDialogManager::ShakeScaleLoopFunction() {
  engine::SceneObject* decoration = Decoration();
  if (!decoration) return;
  engine::Tween::ShakeScale(*decoration, 0.5f, 0.02f, 5, 90, true).SetDelay(1.2f).OnComplete([this] {
    ShakeScaleLoopFunction();
  });
}

void CCongratulationDialogManager::RotateLight() {
  // Degrees per 120 s, with opposite signs so the layers turn against each other: 9 degrees a
  // second one way, about 10.7 the other.
  const float turns[2] = {1080, -1280};
  for (int layer = 0; layer < 2; ++layer) {
    engine::SceneObject* rays = Object().GetChildAt({0, layer}, kWho);
    if (!rays) continue;
    // One rotation per layer, also when the dialog is opened again.
    engine::Tween::KillTarget(*rays);
    // The loop count of -1 repeats without end, so the rotation lasts until StopRotateLight kills
    // it.
    engine::Tween::Rotate(*rays, {0, 0, turns[layer]}, 120, engine::RotateMode::FastBeyond360)
        .SetLoops(-1, engine::LoopType::Restart);
  }
}

// The flag swallows further presses from the first one until StopRotateLight clears it, so one
// closing runs per press.
void CCongratulationDialogManager::DialogCloseButtonAnimation() {
  if (m_bAnimation) return;
  m_bAnimation = true;
  engine::SceneObject* button = Object().GetChildAt({1, 2}, kWho);
  // With no button there is no press animation to call back, so the dialog closes directly;
  // otherwise the flag would stay set and the dialog open.
  if (!button) {
    CloseDialog();
    return;
  }
  shell::PlayPressAnimation(*button, [this] { CloseDialog(); });
}

// Old tweens are killed before the closing ones start: killing afterwards would remove the new
// ones as well, and an opening still in its 0.2 s delay could grow the panel again.
void CCongratulationDialogManager::CloseDialog() {
  engine::SceneObject* light = Light();
  engine::SceneObject* panel = Panel();
  if (panel) engine::Tween::KillTarget(*panel);
  if (engine::SceneObject* decoration = Decoration()) engine::Tween::KillTarget(*decoration);
  if (panel) engine::Tween::Scale(*panel, kHidden, 0.3f);
  if (light) {
    // An opening still under way must not bring the light back after the close.
    engine::Tween::KillTarget(*light);
    engine::Tween::Scale(*light, kHidden, 0.3f).OnComplete([this] { StopRotateLight(); });
  } else {
    // Without a light, a timer of the same 0.3 s makes sure the final clean-up still runs.
    engine::Tween::DelayedCall(
        0.3f, [this] { StopRotateLight(); }, *this);
  }
  if (auto* backdrop = shell::Need<engine::Image>(&Object(), kWho, "Image"))
    engine::Tween::Fade(*backdrop, 0, 0.3f).SetDelay(0.1f);
}

// Last step of a closing. The rays keep turning while the light shrinks, so their endless tweens
// are killed only here, together with resetting both flags and hiding the whole object.
void CCongratulationDialogManager::StopRotateLight() {
  m_bDialogShow = false;
  m_bAnimation = false;
  for (int layer = 0; layer < 2; ++layer)
    if (engine::SceneObject* rays = Object().GetChildAt({0, layer}, kWho)) engine::Tween::KillTarget(*rays);
  Object().SetLocalScale(kHidden);
}
