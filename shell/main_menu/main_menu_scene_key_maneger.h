#pragma once
// The chapter menu's back key: closes an open dialog, otherwise asks whether to quit the app.
//
//   world.CreateObject("MainMEnuSceneKeyManeger").AddComponent<CMainMEnuSceneKeyManeger>();
//
// Ignored while the menu opens, turns a page or leaves, and for 0.5 s after a handled press;
// every press, handled or not, schedules the release of that 0.5 s guard.
#include "engine/scene/component.h"

class CMainMEnuSceneKeyManeger final : public engine::Component {
 public:
  void QuitApp();
  void DelayRelease();

  bool m_bDelay = false;

  void OnStart() override { m_bDelay = false; }
  void OnGui(const engine::GuiEvent& e) override;
  const engine::MethodTable* Methods() const override;
  std::string_view TypeName() const override { return "CMainMEnuSceneKeyManeger"; }
};
