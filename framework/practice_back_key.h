#pragma once
// The device's back key in a practice scene: closes the congratulation dialog when it is open,
// else leaves the unit from the level menu, else returns from the running level to the level menu.
//
//   world.CreateObject("KeyManeger").AddComponent<framework::PracticeBackKey>(className);
//
// The key is ignored while the scene controller's input lock is set and for 0.5 s after each
// press it acted on; several events in the frame of one press act once.
#include <string>

#include "shell/back_key_manager.h"

namespace framework {

class PracticeSceneController;

class PracticeBackKey final : public shell::BackKeyManager {
 public:
  explicit PracticeBackKey(std::string className)
      : BackKeyManager(Release::AfterActing), m_strClassName(std::move(className)) {}

  std::string_view TypeName() const override { return m_strClassName; }

 private:
  PracticeSceneController* Controller() const;
  bool SceneAllows() override;
  void Act() override;

  std::string m_strClassName;
};

}  // namespace framework
