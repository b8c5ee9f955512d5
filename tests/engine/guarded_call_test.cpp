// The one rule for callbacks: a tween plays to its end on its target, and a guarded callback into
// a component that is gone by then does nothing.
#include "engine/scene/guarded_call.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/time/tween.h"

using namespace engine;

namespace {

int g_hits = 0;

class Caller final : public Component {
 public:
  void Hit() { ++g_hits; }
  std::string_view TypeName() const override { return "Caller"; }
};

TEST(GuardedCall, ACallbackIntoAComponentGoneMidwayIsSkippedWhileTheTweenPlaysToItsEnd) {
  struct Case {
    bool methodForm;
    bool callerDies;
    int hits;
  };
  const Case cases[] = {{true, false, 1}, {true, true, 0}, {false, false, 1}, {false, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "method form " << c.methodForm << ", caller dies " << c.callerDies);
    g_hits = 0;
    Engine world{{}};
    SceneObject& target = world.CreateUiObject("Target");
    SceneObject& holder = world.CreateObject("Holder");
    Caller& caller = holder.AddComponent<Caller>();
    Tween::MoveX(target, 100, 1)
        .OnComplete(c.methodForm ? GuardedCall(caller, &Caller::Hit)
                                 : GuardedCall(caller, [&caller] { caller.Hit(); }));
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
    if (c.callerDies) world.Destroy(holder);
    for (int i = 0; i < 40; ++i) world.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(target.Position().x, 100);
    EXPECT_EQ(g_hits, c.hits);
  }
}

}  // namespace
