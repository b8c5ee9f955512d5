/*
 * Answers the back key on the title screen by closing an open dialog or asking whether to quit,
 * unless a press is bouncing or the way out has begun; m_bDelay holds further keys back until
 * DelayRelease runs.
 */
#include "shell/start_scene/start_scene_key_maneger.h"

#include "engine/scene/engine.h"
#include "engine/scene/guarded_call.h"
#include "shell/menu_dialogs.h"
#include "shell/start_scene/start_scene_event_script.h"

void CStartSceneKeyManeger::OnGui(const engine::GuiEvent& e) {
  if (!e.IsBackKeyDown()) return;
  engine::SceneObject* holder = World().GetObject("StartSceneEventScript", TypeName());
  const CStartSceneEventScript* script = holder ? holder->GetComponent<CStartSceneEventScript>() : nullptr;
  if (script && !m_bDelay && !script->m_bIsAnimation && !script->IsPressAnimating()) {
    m_bDelay = true;
    shell::CloseDialogOrAskToQuit(engine::GuardedCall(*this, &CStartSceneKeyManeger::QuitApp));
  }
  Invoke("DelayRelease", 0.5f);
}

void CStartSceneKeyManeger::QuitApp() { World().App().Quit(); }

void CStartSceneKeyManeger::DelayRelease() { m_bDelay = false; }

const engine::MethodTable* CStartSceneKeyManeger::Methods() const {
  // Invoke finds DelayRelease by this string, so the two must match.
  static const auto table =
      engine::MakeMethods<CStartSceneKeyManeger>({{"DelayRelease", &CStartSceneKeyManeger::DelayRelease}});
  return &table;
}
