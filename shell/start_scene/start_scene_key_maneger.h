#pragma once
// The start scene's back key: closes an open dialog, otherwise asks whether to quit the app.
//
//   world.CreateObject("StartSceneKeyManeger").AddComponent<CStartSceneKeyManeger>();
//
// Ignored while the way out runs and for 0.5 s after a handled press; every press, handled or
// not, schedules the release of that 0.5 s guard.
#include "shell/back_key_manager.h"

class CStartSceneKeyManeger final : public shell::BackKeyManager {
 public:
  CStartSceneKeyManeger() : BackKeyManager(Release::AfterEveryPress) {}

  void QuitApp();

  std::string_view TypeName() const override { return "CStartSceneKeyManeger"; }

 private:
  bool SceneAllows() override;
  void Act() override;
};
