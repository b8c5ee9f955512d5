#pragma once
// The unit menu's back key: goes back to the chapter menu as the back button does.
//
//   world.CreateObject("SubMenuSceneKeyManeger").AddComponent<CSubMenuSceneKeyManeger>();
//
// Ignored while the menu animates and for 0.5 s after a handled press.
#include "engine/scene/component.h"

class CSubMenuSceneKeyManeger final : public engine::Component {
 public:
  void DelayRelease();

  bool m_bDelay = false;

  void OnStart() override { m_bDelay = false; }
  void OnGui(const engine::GuiEvent& e) override;
  const engine::MethodTable* Methods() const override;
  std::string_view TypeName() const override { return "CSubMenuSceneKeyManeger"; }
};
