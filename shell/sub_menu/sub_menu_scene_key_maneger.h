#pragma once
// The unit menu's back key: goes back to the chapter menu as the back button does.
//
//   world.CreateObject("SubMenuSceneKeyManeger").AddComponent<CSubMenuSceneKeyManeger>();
//
// Ignored while the menu animates and for 0.5 s after a handled press.
#include "shell/back_key_manager.h"

class CSubMenuSceneEventScript;

class CSubMenuSceneKeyManeger final : public shell::BackKeyManager {
 public:
  CSubMenuSceneKeyManeger() : BackKeyManager(Release::AfterActing) {}

  std::string_view TypeName() const override { return "CSubMenuSceneKeyManeger"; }

 private:
  CSubMenuSceneEventScript* Menu() const;
  bool SceneAllows() override;
  void Act() override;
};
