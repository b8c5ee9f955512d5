#pragma once
// The chapter menu's back key: closes an open dialog, otherwise asks whether to quit the app.
//
//   world.CreateObject("MainMEnuSceneKeyManeger").AddComponent<CMainMEnuSceneKeyManeger>();
//
// Ignored while the menu opens, turns a page or leaves, and for 0.5 s after a handled press;
// every press, handled or not, schedules the release of that 0.5 s guard.
#include "shell/back_key_manager.h"

class CMainMEnuSceneKeyManeger final : public shell::BackKeyManager {
 public:
  CMainMEnuSceneKeyManeger() : BackKeyManager(Release::AfterEveryPress) {}

  void QuitApp();

  std::string_view TypeName() const override { return "CMainMEnuSceneKeyManeger"; }

 private:
  bool SceneAllows() override;
  void Act() override;
};
