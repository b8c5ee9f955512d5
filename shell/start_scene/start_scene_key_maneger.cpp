/*
 * Lets the back key act only while the title script is neither leaving nor bouncing a press, then
 * leaves the choice between closing and asking to the shared dialog helper.
 */
#include "shell/start_scene/start_scene_key_maneger.h"

#include "engine/scene/engine.h"
#include "engine/scene/guarded_call.h"
#include "shell/menu_dialogs.h"
#include "shell/start_scene/start_scene_event_script.h"

bool CStartSceneKeyManeger::SceneAllows() {
  engine::SceneObject* holder = World().GetObject("StartSceneEventScript", TypeName());
  const CStartSceneEventScript* script = holder ? holder->GetComponent<CStartSceneEventScript>() : nullptr;
  // Without the script the answer is false.
  return script && !script->m_bIsAnimation && !script->IsPressAnimating();
}

void CStartSceneKeyManeger::Act() {
  shell::CloseDialogOrAskToQuit(engine::GuardedCall(*this, &CStartSceneKeyManeger::QuitApp));
}

void CStartSceneKeyManeger::QuitApp() { World().App().Quit(); }
