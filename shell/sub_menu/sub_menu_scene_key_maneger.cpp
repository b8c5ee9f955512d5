#include "shell/sub_menu/sub_menu_scene_key_maneger.h"

#include "engine/scene/engine.h"
#include "shell/sub_menu/sub_menu_scene_button_script.h"
#include "shell/sub_menu/sub_menu_scene_event_script.h"

void CSubMenuSceneKeyManeger::OnGui(const engine::GuiEvent& e) {
  if (!e.IsBackKeyDown()) return;
  engine::SceneObject* holder = World().GetObject("SubMenuSceneEventScript", TypeName());
  CSubMenuSceneEventScript* menu = holder ? holder->GetComponent<CSubMenuSceneEventScript>() : nullptr;
  // Also not while a press bounces (it may be the back button's or a play button's) or once the
  // menu leaves: the way out runs once.
  if (!menu || m_bDelay || menu->m_bAnimation || CSubMenuSceneButtonScript::m_bIsAnimation || menu->m_bIsLeaving) return;
  m_bDelay = true;
  menu->CloseAnimationStart();
  Invoke("DelayRelease", 0.5f);
}

void CSubMenuSceneKeyManeger::DelayRelease() { m_bDelay = false; }

const engine::MethodTable* CSubMenuSceneKeyManeger::Methods() const {
  static const auto table =
      engine::MakeMethods<CSubMenuSceneKeyManeger>({{"DelayRelease", &CSubMenuSceneKeyManeger::DelayRelease}});
  return &table;
}
