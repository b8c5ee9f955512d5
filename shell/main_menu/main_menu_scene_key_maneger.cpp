/*
 * Turns a back key press into a single dialog action, provided the menu is at rest. OnGui reads
 * the guards of the menu and its buttons, raises its own, and leaves the lowering to a delayed
 * DelayRelease.
 */
#include "shell/main_menu/main_menu_scene_key_maneger.h"

#include "engine/scene/engine.h"
#include "engine/scene/guarded_call.h"
#include "shell/main_menu/main_menu_scene_button_script.h"
#include "shell/main_menu/main_menu_scene_event_script.h"
#include "shell/menu_dialogs.h"

void CMainMEnuSceneKeyManeger::OnGui(const engine::GuiEvent& e) {
  if (!e.IsBackKeyDown()) return;
  engine::SceneObject* holder = World().GetObject("MainMenuSceneEventScript", TypeName());
  // Looked up again on each press; without a menu component the test below fails and no dialog
  // action follows.
  const CMainMenuSceneEventScript* menu = holder ? holder->GetComponent<CMainMenuSceneEventScript>() : nullptr;
  // Also not while a press bounces or once the menu leaves: no question over a departing screen.
  if (menu && !m_bDelay && !menu->m_bPageMoveAnimation && !menu->m_bAnimation &&
      !CMainMenuSceneButtonScript::m_bIsAnimation && !menu->m_bIsLeaving) {
    m_bDelay = true;
    shell::CloseDialogOrAskToQuit(engine::GuardedCall(*this, &CMainMEnuSceneKeyManeger::QuitApp));
  }
  Invoke("DelayRelease", 0.5f);
}

void CMainMEnuSceneKeyManeger::QuitApp() { World().App().Quit(); }

void CMainMEnuSceneKeyManeger::DelayRelease() { m_bDelay = false; }

// Lists DelayRelease under the exact name that OnGui passes to Invoke.
const engine::MethodTable* CMainMEnuSceneKeyManeger::Methods() const {
  static const auto table =
      engine::MakeMethods<CMainMEnuSceneKeyManeger>({{"DelayRelease", &CMainMEnuSceneKeyManeger::DelayRelease}});
  return &table;
}
