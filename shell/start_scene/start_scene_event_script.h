#pragma once
// The title screen's behaviour: app-wide start-up settings, the start button and the settings
// icon, the play-mode question, and the fade out to the chapter menu.
//
//   world.CreateObject("StartSceneEventScript").AddComponent<CStartSceneEventScript>();
//   startButtonTrigger.AddPointerDown([script](auto& e) { script->OnStartMouseDown(e); });
//
// "PlayModeNumber" is read once at start with -1 for "never chosen": while it was never chosen,
// both controls ask for the mode and the choice leads on to "MainMenuScene"; once chosen, the
// start button leads on at once and the settings icon only stores the new choice. Once the way
// out has started (m_bIsAnimation) every press is ignored. IsPressAnimating() is true while a
// press bounces: the back key waits for it, so it never asks a question over a screen that the
// press is about to leave.
#include "engine/scene/component.h"

class CStartSceneEventScript final : public engine::Component {
 public:
  void OnStartMouseDown(const engine::PointerEvent& eventData);
  void OnSettingMouseDown(const engine::PointerEvent& eventData);
  void ClickAnimationComplete();
  void OkosamaModeClick();
  void ManageMode();
  void Delay();

  bool m_bIsAnimation = false;
  int m_nModeNumber = -1;
  int m_nClickNumber = 0;
  bool IsPressAnimating() const { return m_nPressAnimations > 0; }

  void OnStart() override;
  const engine::MethodTable* Methods() const override;
  std::string_view TypeName() const override { return "CStartSceneEventScript"; }

 private:
  void Press(int nClickNumber, const char* objectName);
  void GoMainMenu();

  int m_nPressAnimations = 0;  // presses still bouncing (the two controls may bounce at once)
};
