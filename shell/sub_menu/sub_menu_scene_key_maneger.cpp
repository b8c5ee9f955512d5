#include "shell/sub_menu/sub_menu_scene_key_maneger.h"

#include "engine/scene/engine.h"
#include "shell/sub_menu/sub_menu_scene_button_script.h"
#include "shell/sub_menu/sub_menu_scene_event_script.h"

CSubMenuSceneEventScript* CSubMenuSceneKeyManeger::Menu() const {
  engine::SceneObject* holder = World().GetObject("SubMenuSceneEventScript", TypeName());
  return holder ? holder->GetComponent<CSubMenuSceneEventScript>() : nullptr;
}

bool CSubMenuSceneKeyManeger::SceneAllows() {
  const CSubMenuSceneEventScript* menu = Menu();
  // Also not while a press bounces (it may be the back button's or a play button's) or once the
  // menu leaves: the way out runs once.
  return menu && !menu->m_bAnimation && !CSubMenuSceneButtonScript::m_bIsAnimation && !menu->m_bIsLeaving;
}

void CSubMenuSceneKeyManeger::Act() {
  if (CSubMenuSceneEventScript* menu = Menu()) menu->CloseAnimationStart();
}
