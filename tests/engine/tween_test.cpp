// Tweens, sequences and delayed calls at exact moments of the stepped clock.
#include "engine/time/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

class TweenTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  Engine world{{}};
  SceneObject& o = world.CreateUiObject("O");
};

TEST(EaseTest, EndsAndMiddles) {
  struct Case {
    Ease ease;
    float middle;
  };
  const Case cases[] = {
      {Ease::Linear, 0.5f},       {Ease::InQuad, 0.25f},     {Ease::OutQuad, 0.75f},      {Ease::InOutQuad, 0.5f},
      {Ease::InQuart, 0.0625f},   {Ease::OutQuart, 0.9375f}, {Ease::InOutQuart, 0.5f},    {Ease::InQuint, 0.03125f},
      {Ease::OutQuint, 0.96875f}, {Ease::InOutQuint, 0.5f},  {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0), 0);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.middle, 1e-5);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 1), 1);
  }
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, RunsFromTheFrameAfterItsCreationAndCompletesOnTime) {
  int completed = 0;
  Tween::MoveX(o, 100, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Frames(15);
  EXPECT_NEAR(o.Position().x, 50, 1e-3);
  Frames(14);
  EXPECT_EQ(completed, 0);
  Frames(1);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(o.Position().x, 100);
}

TEST_F(TweenTest, DelayedTweenReadsItsStartValueWhenItStarts) {
  Tween::LocalMoveY(o, 100, 0.2f).SetDelay(0.5f).SetEase(Ease::Linear);
  Frames(10);
  o.SetLocalPosition({0, 50, 0});  // moved while the tween waits
  EXPECT_TRUE(Tween::IsTweening(o));
  Frames(20 + 6);  // 0.5 s delay, then half of 0.2 s
  EXPECT_NEAR(o.LocalPosition().y, 75, 1e-3);
}

TEST_F(TweenTest, SequenceCarriesLeftoverTimeIntoTheNextPart) {
  std::vector<std::string> order;
  Sequence s = Tween::NewSequence(o);
  s.Append(Tween::LocalMoveX(o, 10, 0.05f).SetEase(Ease::Linear))  // ends mid-frame 3
      .AppendCallback([&] { order.push_back("between"); })
      .Append(Tween::LocalMoveX(o, 20, 0.1f).SetEase(Ease::Linear))
      .AppendInterval(0.1f)
      .AppendCallback([&] { order.push_back("end"); });
  s.OnComplete([&] { order.push_back("complete"); });
  Frames(3);  // 0.05 s: first part done, second at 0
  EXPECT_NEAR(o.LocalPosition().x, 10, 1e-3);
  EXPECT_EQ(order, (std::vector<std::string>{"between"}));
  Frames(3);  // 0.1 s: second half way
  EXPECT_NEAR(o.LocalPosition().x, 15, 1e-3);
  Frames(9);  // 0.25 s: all done in the same frame as the last interval
  EXPECT_EQ(order, (std::vector<std::string>{"between", "end", "complete"}));
  EXPECT_FALSE(Tween::IsTweening(o));
}

TEST_F(TweenTest, Loops) {
  Tween::LocalMoveX(o, 10, 0.1f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Frames(9);  // second loop half way back
  EXPECT_NEAR(o.LocalPosition().x, 5, 1e-3);
  Frames(3);
  EXPECT_NEAR(o.LocalPosition().x, 0, 1e-3);
  EXPECT_FALSE(Tween::IsTweening(o));

  // An endless turn past 360 degrees restarts from its start angle.
  Tween::Rotate(o, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1);
  Frames(90);
  EXPECT_NEAR(o.LocalEulerAngles().z, 360, 1e-2);
  EXPECT_TRUE(Tween::IsTweening(o));
  // The short way: 350 degrees is reached by turning back 10.
  Tween::KillTarget(o);
  o.SetLocalEulerAngles({});
  Tween::Rotate(o, {0, 0, 350}, 1.0f).SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(o.LocalEulerAngles().z, -5, 1e-2);
}

TEST_F(TweenTest, KillDoesNotCompleteAndIsTweeningIsPerObject) {
  SceneObject& child = world.CreateUiObject("Child", &o);
  bool completed = false;
  Tween::Scale(child, {0, 0, 0}, 0.1f).SetDelay(1.0f).OnComplete([&] { completed = true; });
  EXPECT_TRUE(Tween::IsTweening(child));
  EXPECT_FALSE(Tween::IsTweening(o));
  Tween::KillTarget(child);
  Frames(120);
  EXPECT_FALSE(completed);
  EXPECT_EQ(child.LocalScale(), Vec3::One());
}

TEST_F(TweenTest, TweensAndDelayedCallsDieWithTheirObjects) {
  struct Caller : Component {
    int calls = 0;
    void Ping() { ++calls; }
    const MethodTable* Methods() const override {
      static const MethodTable table = MakeMethods<Caller>({{"Ping", &Caller::Ping}});
      return &table;
    }
  };
  SceneObject& holder = world.CreateObject("Holder");
  auto& caller = holder.AddComponent<Caller>();
  caller.Invoke("Ping", 0.1f);
  Frames(6);
  EXPECT_EQ(caller.calls, 1);

  bool fired = false;
  caller.Invoke("Ping", 0.1f);
  Tween::DelayedCall(
      0.1f, [&] { fired = true; }, caller);
  Tween::Scale(holder, {2, 2, 2}, 0.1f).OnComplete([&] { fired = true; });
  EXPECT_TRUE(caller.IsInvoking());
  world.Destroy(holder);
  Frames(10);
  EXPECT_FALSE(fired);
  EXPECT_EQ(world.Timers().Count(), 0);

  LogCapture log;
  auto& other = world.CreateObject("Other").AddComponent<Caller>();
  other.Invoke("Pong", 0.1f);
  EXPECT_TRUE(log.Contains("Pong"));
}

TEST_F(TweenTest, SameFrameCallbacksRunInScheduleOrder) {
  std::vector<int> order;
  auto& img = o.AddComponent<Image>();
  Tween::Fade(img, 0, 0.2f).OnComplete([&] { order.push_back(1); });
  Tween::DelayedCall(
      0.19f, [&] { order.push_back(2); }, o);  // due in the same frame
  Tween::Scale(o, {2, 2, 2}, 0.15f).SetDelay(0.05f).OnComplete([&] { order.push_back(3); });
  Frames(12);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TweenTest, LaterTweenWinsWhileBothDriveOneProperty) {
  // A press bounce (down, then back up after a delay) overlapped by a hide.
  Tween::Scale(o, {0.9f, 0.9f, 0}, 0.1f);
  Tween::Scale(o, {1, 1, 1}, 0.1f).SetDelay(0.1f).SetEase(Ease::OutBack);
  Frames(3);
  Tween::Scale(o, {0, 0, 0}, 0.1f);
  Frames(6);  // the hide, created last, wins while it runs (to 0.15 s)
  EXPECT_FLOAT_EQ(o.LocalScale().x, 0);
  Frames(1);  // then the bounce's second half takes over again
  EXPECT_GT(o.LocalScale().x, 0);
  Frames(2);  // and ends where it was going, at 0.2 s
  EXPECT_FLOAT_EQ(o.LocalScale().x, 1);
}

TEST_F(TweenTest, ShakeComesBackToItsStartValue) {
  int updates = 0;
  Tween::ShakeScale(o, 0.5f, 0.7f, 20, 90, true).OnUpdate([&] { ++updates; });
  Frames(10);
  EXPECT_NE(o.LocalScale(), Vec3::One());
  Frames(20);
  EXPECT_EQ(o.LocalScale(), Vec3::One());
  EXPECT_EQ(updates, 30);
  // The shake draws from the effects stream, never from the questions' one.
  Engine other{{}};
  EXPECT_EQ(world.QuestionRandom().Next(), other.QuestionRandom().Next());
}

}  // namespace
