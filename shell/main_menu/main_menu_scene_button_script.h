#pragma once
// A pressable object of the chapter menu: a chapter button, a page-turn button, a page number or
// a reset icon, told apart by the object's name.
//
//   button.AddComponent<CMainMenuSceneButtonScript>();   // on "Menu_4_StartButton", "Next_Button", "3" ...
//
// Names: "Menu_<c>_StartButton" (c = 1..15) opens chapter c, "Prev_Button" and "Next_Button" turn
// a page, "1".."8" turn to that page, "Menu_<c>_ResetIcon" (c = 1..15) asks to reset chapter c.
// Any other name is number 0: its press bounces and clicks but does nothing.
// One press at a time across all of them (m_bIsAnimation is shared); presses are ignored while a
// dialog is open, during a page turn, and once the menu is leaving.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class CMainMenuSceneEventScript;

class CMainMenuSceneButtonScript final : public engine::Component {
 public:
  // From an object's name; 0 for a name that is none of the above.
  static int ButtonNumberOf(std::string_view name);

  void OnPointerDownHandler(const engine::PointerEvent& eventData);
  void ClickAnimationComplete();
  void NextScene();

  static bool m_bIsAnimation;
  int m_nButtonNumber = 0;

  void OnStart() override;
  std::string_view TypeName() const override { return "CMainMenuSceneButtonScript"; }

 private:
  CMainMenuSceneEventScript* EventScript() const;
};
