/*
 * Runs the title screen from its looping animations to the change of scene. A press on either
 * control bounces first, and only the end of the bounce decides between asking for the play mode
 * and leaving. Leaving fades the content, blocks further presses through m_bIsAnimation and loads
 * the chapter menu by a delayed call. m_nModeNumber keeps the value read at start, and both mode
 * answers depend on that.
 */
#include "shell/start_scene/start_scene_event_script.h"

#include "engine/scene/engine.h"
#include "engine/scene/guarded_call.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "shell/managers/common_dialgo_box.h"
#include "shell/managers/sound_maneger.h"
#include "shell/menu_dialogs.h"
#include "shell/press_animation.h"

namespace {

constexpr const char* kModeQuestion =
    "<color=#00CCDD>通常モード</color>：\r\n"
    "-通常プレイ\r\n"
    "\r\n"
    "<color=#00CCDD>管理モード</color>：\r\n"
    "-通常プレイ\r\n"
    "-リセットが可能\r\n";

}  // namespace

void CStartSceneEventScript::OnStart() {
  engine::Engine& world = World();
  world.Ads().Initialize();
  m_nClickNumber = 0;
  world.App().SetTargetFrameRate(60);
  world.App().SetFullScreen(false);
  CSoundManeger::Instance();
  m_bIsAnimation = false;
  if (engine::SceneObject* light = world.GetObject("BackLight", TypeName())) {
    // One full turn takes 62 s. FastBeyond360 keeps the whole turn, since 360 degrees is the same
    // orientation as 0, and linear easing with a restart hides the seam between turns.
    engine::Tween::Rotate(*light, {0, 0, 360}, 62, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
    engine::Tween::MoveY(*light, 100, 2).SetEase(engine::Ease::InOutQuad).SetLoops(-1, engine::LoopType::Yoyo);
  }
  if (engine::SceneObject* logo = world.GetObject("Logo", TypeName()))
    engine::Tween::MoveY(*logo, 100, 2).SetEase(engine::Ease::InOutQuad).SetLoops(-1, engine::LoopType::Yoyo);
  m_nModeNumber = world.Settings().GetInt("PlayModeNumber", -1);
}

void CStartSceneEventScript::OnStartMouseDown(const engine::PointerEvent&) { Press(0, "StartButton"); }

void CStartSceneEventScript::OnSettingMouseDown(const engine::PointerEvent&) { Press(1, "Setting_icon"); }

void CStartSceneEventScript::Press(int nClickNumber, const char* objectName) {
  if (m_bIsAnimation || shell::DialogIsOpen()) return;
  m_nClickNumber = nClickNumber;
  if (engine::SceneObject* pressed = World().GetObject(objectName, TypeName())) {
    // Counted only when the object was found, so each increment has a bounce that takes it back.
    // The count falls before the action runs.
    ++m_nPressAnimations;
    shell::PlayPressAnimation(*pressed, engine::GuardedCall(*this, [this] {
      --m_nPressAnimations;
      ClickAnimationComplete();
    }));
  }
}

void CStartSceneEventScript::ClickAnimationComplete() {
  // With mode 0 stored, the start button (0) leaves at once and the settings icon (1) asks. With
  // -1 both ask.
  if (m_nClickNumber != 1 && m_nModeNumber != -1) {
    GoMainMenu();
    return;
  }
  if (CCommonDialgoBox* box = CCommonDialgoBox::Instance())
    box->ShowDialogBox("モード選択", kModeQuestion, "通常モード", "管理モード",
                       engine::GuardedCall(*this, &CStartSceneEventScript::OkosamaModeClick),
                       engine::GuardedCall(*this, &CStartSceneEventScript::ManageMode));
}

void CStartSceneEventScript::OkosamaModeClick() {
  World().Settings().SetInt("PlayModeNumber", 0);
  // m_nModeNumber is deliberately compared as it was at start, not as just stored: -1 means this
  // was the first choice and leads on. If 0 was stored at start, choosing the other mode writes 1
  // and stays on the title screen.
  if (m_nModeNumber == -1) GoMainMenu();
}

void CStartSceneEventScript::ManageMode() {
  World().Settings().SetInt("PlayModeNumber", 1);
  if (m_nModeNumber == -1) GoMainMenu();
}

void CStartSceneEventScript::GoMainMenu() {
  CSoundManeger::Instance()->PlayChangeScreen();
  engine::SceneObject* content = World().GetObject("ObejctList", TypeName());
  if (engine::CanvasGroup* group = content ? content->GetComponent<engine::CanvasGroup>() : nullptr)
    engine::Tween::Fade(*group, 0, 0.5f);
  // The wait equals the fade's 0.5 s, so the scene changes when the content has vanished. "Delay"
  // is looked up in Methods(), where the same name must stand.
  Invoke("Delay", 0.5f);
  m_bIsAnimation = true;
}

void CStartSceneEventScript::Delay() {
  // These objects carry endless tweens (-1 loops) that would not finish by themselves, so they are
  // stopped before the scene goes.
  for (const char* name : {"Logo", "BackLight"}) {
    engine::SceneObject* o = World().FindObject(name);
    if (o && engine::Tween::IsTweening(*o)) engine::Tween::KillTarget(*o);
  }
  World().LoadScene("MainMenuScene");
}

const engine::MethodTable* CStartSceneEventScript::Methods() const {
  static const auto table = engine::MakeMethods<CStartSceneEventScript>({{"Delay", &CStartSceneEventScript::Delay}});
  return &table;
}
