// When the window must draw again: only when something drawn changes.
#include <gtest/gtest.h>

#include "engine/render/frame_signature.h"
#include "engine/testing/harness.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

class FrameSignatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.World().RegisterScene("Test", [](Engine& w) {
      SceneObject& canvas = w.CreateUiObject("Canvas");
      canvas.AddComponent<Canvas>();
      canvas.AddComponent<CanvasScaler>();
      w.CreateUiObject("Shown", &canvas).AddComponent<Image>();
      SceneObject& hidden = w.CreateUiObject("Hidden", &canvas);
      // A scale of 0 leaves nothing of Child to draw, though Child itself stays active and can be
      // moved.
      hidden.SetLocalScale({0, 0, 0});
      w.CreateUiObject("Child", &hidden).AddComponent<Image>();
      w.CreateUiObject("Label", &canvas).AddComponent<Text>().SetText("はい");
    });
    h.Load("Test");
    h.Frames(1);
  }
  // The draw list is built anew on each call, so the signature follows the scene as it is now.
  uint64_t Now() { return FrameSignature(h.World(), BuildDrawList(h.World())); }

  Harness h;
};

TEST_F(FrameSignatureTest, ChangesOnlyWithWhatIsDrawn) {
  const uint64_t idle = Now();
  h.Frames(3);
  EXPECT_EQ(Now(), idle);
  Tween::Move(*h.Find("Canvas/Hidden/Child"), {100, 0, 0}, 0.5f);
  // 0.2 s into a tween of 0.5 s, so Child is on the move when the signature is taken.
  h.Wait(0.2);
  EXPECT_EQ(Now(), idle) << "a tween on a hidden object redraws nothing";

  Tween::Move(*h.Find("Canvas/Shown"), {100, 0, 0}, 0.5f);
  h.Wait(0.2);
  const uint64_t moving = Now();
  EXPECT_NE(moving, idle);
  // With the 0.2 s before it this makes 0.7 s, past the end of the tween.
  h.Wait(0.5);
  const uint64_t moved = Now();
  h.Frames(2);
  EXPECT_EQ(Now(), moved) << "still again once the tween has ended";

  h.Find("Canvas/Label")->GetComponent<Text>()->SetText("いいえ");
  EXPECT_NE(Now(), moved);
  const uint64_t relabelled = Now();
  // An advert that is loaded but not shown puts nothing on the screen.
  h.World().Ads().CreateInterstitial("unit")->Load();
  EXPECT_EQ(Now(), relabelled);
  // The objects are the same, but a new screen size alone calls for a new drawing.
  h.World().App().SetScreenSize(1080, 1920);
  EXPECT_NE(Now(), relabelled);
}

}  // namespace
