#pragma once
// The device's back key in a practice scene: closes the congratulation dialog when it is open,
// else leaves the unit from the level menu, else returns from the running level to the level menu.
//
//   world.CreateObject("KeyManeger").AddComponent<framework::PracticeBackKey>(className);
//
// The key is ignored while the scene controller's input lock is set and for 0.5 s after each
// press it acted on; several events in the frame of one press act once.
#include <string>

#include "engine/scene/component.h"

namespace framework {

class PracticeBackKey final : public engine::Component {
 public:
  explicit PracticeBackKey(std::string className) : m_strClassName(std::move(className)) {}

  void OnStart() override { m_bDelay = false; }
  void OnGui(const engine::GuiEvent& e) override;
  const engine::MethodTable* Methods() const override;
  std::string_view TypeName() const override { return m_strClassName; }

 private:
  void DelayRelease() { m_bDelay = false; }

  std::string m_strClassName;
  bool m_bDelay = false;
};

}  // namespace framework
