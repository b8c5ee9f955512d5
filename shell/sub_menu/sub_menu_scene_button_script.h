#pragma once
// A pressable object of the unit menu, told apart by its name: "ModoruButton" goes back,
// "Menu<u>_Button" unfolds row u, "<u>PlayButton" plays unit u (u = 1..4); other names only bounce.
//
//   button.AddComponent<CSubMenuSceneButtonScript>();
//
// One press at a time across all of them (m_bIsAnimation is shared), and none while the menu
// animates.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class CSubMenuSceneEventScript;

class CSubMenuSceneButtonScript final : public engine::Component {
 public:
  void OnPointerDownHandler(const engine::PointerEvent& eventData);
  void ClickAnimationComplete();

  static bool m_bIsAnimation;
  engine::Ref<CSubMenuSceneEventScript> m_MenuEventScript;

  void OnStart() override;
  std::string_view TypeName() const override { return "CSubMenuSceneButtonScript"; }
};
