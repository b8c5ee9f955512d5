// What every back-key manager shares: one action per open latch, and when the 0.5 s latch opens
// again: after a press that acted, or after every press, ignored ones included.
#include "shell/back_key_manager.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"

namespace {

class FakeKeyManager final : public shell::BackKeyManager {
 public:
  explicit FakeKeyManager(Release release) : BackKeyManager(release) {}
  bool m_bSceneAllows = true;
  int m_nActs = 0;
  std::string_view TypeName() const override { return "FakeKeyManager"; }

 private:
  bool SceneAllows() override { return m_bSceneAllows; }
  void Act() override { ++m_nActs; }
};

// A press the scene ignores at 0 s, one it allows at 0.3 s, another at 0.6 s: the last acts only
// when the ignored press's release (due at 0.5 s) opens the latch the second press closed.
TEST(BackKeyManager, ActsOncePerOpenLatchAndReleasesAsItWasMade) {
  struct Case {
    shell::BackKeyManager::Release release;
    int actsAtTheEnd;
  };
  using Release = shell::BackKeyManager::Release;
  for (const Case c : {Case{Release::AfterActing, 1}, Case{Release::AfterEveryPress, 2}}) {
    SCOPED_TRACE(c.release == Release::AfterActing ? "released after acting" : "released after every press");
    engine::Harness h;
    auto& key = h.World().CreateObject("KeyManeger").AddComponent<FakeKeyManager>(c.release);
    h.Frames(1);
    key.m_bSceneAllows = false;
    h.Back();
    h.Frames(1);
    EXPECT_EQ(key.m_nActs, 0);
    key.m_bSceneAllows = true;
    h.Wait(0.3);
    h.World().Input().QueueKeyDown(engine::GuiEvent::kEscape);
    h.World().Input().QueueKeyDown(engine::GuiEvent::kEscape);
    h.Frames(1);
    EXPECT_EQ(key.m_nActs, 1) << "two events of one press act once";
    h.Wait(0.3);
    h.Back();
    h.Frames(1);
    EXPECT_EQ(key.m_nActs, c.actsAtTheEnd);
  }
}

}  // namespace
