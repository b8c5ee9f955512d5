/*
 * Fills in the two hooks of the shared back-key base: one reads the chapter menu's state to decide
 * whether a press may act, the other hands over to the shared dialog logic, with quitting as the
 * guarded answer.
 */
#include "shell/main_menu/main_menu_scene_key_maneger.h"

#include "engine/scene/engine.h"
#include "engine/scene/guarded_call.h"
#include "shell/main_menu/main_menu_scene_button_script.h"
#include "shell/main_menu/main_menu_scene_event_script.h"
#include "shell/menu_dialogs.h"

bool CMainMEnuSceneKeyManeger::SceneAllows() {
  engine::SceneObject* holder = World().GetObject("MainMenuSceneEventScript", TypeName());
  // A missing object or component ends as null, and the press is then refused.
  const CMainMenuSceneEventScript* menu = holder ? holder->GetComponent<CMainMenuSceneEventScript>() : nullptr;
  // Also not while a press bounces or once the menu leaves: no question over a departing screen.
  return menu && !menu->m_bPageMoveAnimation && !menu->m_bAnimation && !CMainMenuSceneButtonScript::m_bIsAnimation &&
         !menu->m_bIsLeaving;
}

void CMainMEnuSceneKeyManeger::Act() {
  shell::CloseDialogOrAskToQuit(engine::GuardedCall(*this, &CMainMEnuSceneKeyManeger::QuitApp));
}

void CMainMEnuSceneKeyManeger::QuitApp() { World().App().Quit(); }
