/*
 * Turns a press on a named object into a call on the menu's event script, in two steps: the
 * pointer-down starts the bounce and the sound, and the end of the bounce picks the action from
 * the name. The shared flag covers the bounce, and the menu's own m_bAnimation covers what
 * follows.
 */
#include "shell/sub_menu/sub_menu_scene_button_script.h"

#include "engine/scene/engine.h"
#include "engine/ui/event_trigger.h"
#include "shell/managers/sound_maneger.h"
#include "shell/press_animation.h"
#include "shell/sub_menu/sub_menu_scene_event_script.h"

bool CSubMenuSceneButtonScript::m_bIsAnimation = false;

namespace {

// u for "<before><u><after>" with u = 1..4, else 0.
int UnitIn(std::string_view name, std::string_view before, std::string_view after) {
  // The length test leaves room for exactly one character between the two parts, so they cannot
  // overlap. "Menu3_Button" has 4 + 1 + 7 characters and gives 3; "Menu5_Button" gives 0.
  if (name.size() != before.size() + 1 + after.size() || !name.starts_with(before) || !name.ends_with(after)) return 0;
  const char digit = name[before.size()];
  return digit >= '1' && digit <= '4' ? digit - '0' : 0;
}

int PlayButtonUnit(std::string_view name) { return UnitIn(name, "", "PlayButton"); }

}  // namespace

void CSubMenuSceneButtonScript::OnStart() {
  // The static flag outlives the scene, so a bounce cut off by a scene change would otherwise
  // leave every button dead on the next visit.
  m_bIsAnimation = false;
  engine::SceneObject* holder = World().GetObject("SubMenuSceneEventScript", TypeName());
  m_MenuEventScript = holder ? holder->GetComponent<CSubMenuSceneEventScript>() : nullptr;
  engine::EventTrigger* trigger = Object().GetComponent<engine::EventTrigger>();
  if (!trigger) trigger = &Object().AddComponent<engine::EventTrigger>();
  trigger->AddPointerDown([this](const engine::PointerEvent& e) { OnPointerDownHandler(e); });
}

void CSubMenuSceneButtonScript::OnPointerDownHandler(const engine::PointerEvent&) {
  const CSubMenuSceneEventScript* menu = m_MenuEventScript.Get();
  if (m_bIsAnimation || !menu || menu->m_bAnimation) return;
  shell::PlayPressAnimation(Object(), [this] { ClickAnimationComplete(); });
  if (PlayButtonUnit(Object().Name()) != 0)
    CSoundManeger::Instance()->PlayChangeScreen();
  else
    CSoundManeger::Instance()->PlayClick(2);
  m_bIsAnimation = true;
}

void CSubMenuSceneButtonScript::ClickAnimationComplete() {
  const std::string_view name = Object().Name();
  if (CSubMenuSceneEventScript* menu = m_MenuEventScript.Get()) {
    if (name == "ModoruButton")
      menu->CloseAnimationStart();
    else if (const int row = UnitIn(name, "Menu", "_Button"))
      menu->SubMenuOpenAnimationStart(row, Object());
    else if (const int unit = PlayButtonUnit(name))
      menu->PlayAnimationStart(unit, Object());
  }
  // Released only after the menu was called, so an action that sets m_bAnimation already blocks
  // presses by then.
  m_bIsAnimation = false;
}
