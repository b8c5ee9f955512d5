#pragma once
// What every scene's back-key manager shares: the key read from the GUI event that carries it,
// the latch `m_bDelay` and its release `DelayRelease`, called by name 0.5 s later.
//
//   class CSubMenuSceneKeyManeger final : public shell::BackKeyManager {
//     CSubMenuSceneKeyManeger() : BackKeyManager(Release::AfterActing) {}
//     bool SceneAllows() override;   // the scene's own guard
//     void Act() override;           // what the key does in this scene
//   };
//
// A press acts when the latch is open and the scene allows it: the latch closes, then Act runs.
// Several back-key events in one frame therefore act once. A manager made with
// Release::AfterActing schedules the release after a press that acted; one made with
// Release::AfterEveryPress after every press, ignored or not.
#include "engine/scene/component.h"

namespace shell {

class BackKeyManager : public engine::Component {
 public:
  enum class Release { AfterActing, AfterEveryPress };

  bool m_bDelay = false;

  void DelayRelease() { m_bDelay = false; }

  void OnStart() final { m_bDelay = false; }
  void OnGui(const engine::GuiEvent& e) final;
  const engine::MethodTable* Methods() const final;

 protected:
  explicit BackKeyManager(Release release) : m_release(release) {}

 private:
  // False while the scene animates or has nothing to act on.
  virtual bool SceneAllows() = 0;
  virtual void Act() = 0;

  Release m_release;
};

}  // namespace shell
