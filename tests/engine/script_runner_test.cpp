// The script runner: a scenario file on a scene built here, and its failures with line numbers.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/testing/script_runner.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

// A button that counts presses once its 0.2 s bounce has ended.
class Counter : public Component {
 public:
  void OnStart() override {
    Object().GetComponent<EventTrigger>()->AddPointerDown([this](const PointerEvent&) {
      Tween::Scale(Object(), {0.9f, 0.9f, 0}, 0.1f);
      Tween::Scale(Object(), {1, 1, 1}, 0.1f).SetDelay(0.1f).SetEase(Ease::OutBack).OnComplete([this] {
        ++m_count;
        World().FindPath("Canvas/Counter")->GetComponent<Text>()->SetText(std::to_string(m_count));
      });
    });
  }

 private:
  int m_count = 0;
};

void BuildDemo(Engine& w) {
  SceneObject& canvas = w.CreateUiObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<CanvasScaler>();
  SceneObject& button = w.CreateUiObject("Button", &canvas);
  button.SetSizeDelta({300, 120});
  button.AddComponent<Image>();
  button.AddComponent<EventTrigger>();
  button.AddComponent<Counter>();
  w.CreateUiObject("Label", &button).AddComponent<Text>().SetText("押す");
  SceneObject& counter = w.CreateUiObject("Counter", &canvas);
  counter.SetAnchoredPosition({0, 300});
  auto& text = counter.AddComponent<Text>();
  text.SetText("0");
  text.SetRaycastTarget(false);
}

int RunText(Harness& h, const std::string& script, std::string& out, std::string& err) {
  std::istringstream in(script);
  std::ostringstream o, e;
  const int rc = RunScript(h, in, o, e);
  out = o.str();
  err = e.str();
  return rc;
}

TEST(ScriptRunnerTest, ScenarioFilePlaysTheDemoScene) {
  Harness h;
  h.World().RegisterScene("Demo", BuildDemo);
  std::ifstream file(std::string(SANSU4_SOURCE_DIR) + "/tests/engine/scenarios/button_round_trip.txt");
  ASSERT_TRUE(file);
  std::ostringstream out, err;
  EXPECT_EQ(RunScript(h, file, out, err), 0) << err.str();
  EXPECT_NE(out.str().find("Canvas/Counter = \"2\""), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Canvas/Button active=1 scale=(1,1,1)"), std::string::npos) << out.str();
}

TEST(ScriptRunnerTest, StopsAtTheFirstFailureWithItsLineNumber) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"load Demo\n\nfly away\n", "line 3: unknown command: fly"},
      {"load Demo\ntap Canvas/Nothing\n", "line 2: no object at Canvas/Nothing"},
      {"load Demo\nexpect-text Canvas/Counter \"9\"\n", "line 2: expected Canvas/Counter to read \"9\", it reads \"0\""},
      {"load Demo\nexpect-scene StartScene\n", "line 2: expected scene StartScene, the scene is Demo"},
      {"wait soon\n", "line 1: usage: wait SECONDS"},
      {"load Demo\ntap Canvas/Counter\n", "line 2: Canvas/Counter does not take presses"},
      {"load Nowhere\n", "line 1: no scene named Nowhere"},
      {"shot out.png\n", "line 1: shot needs the renderer"},
      {"close-advert\n", "line 1: no advert is showing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Harness h;
    h.World().RegisterScene("Demo", BuildDemo);
    std::string out, err;
    EXPECT_NE(RunText(h, c.script, out, err), 0);
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}

TEST(ScriptRunnerTest, QuotedWordsTakeLineBreakEscapes) {
  Harness h;
  h.World().RegisterScene("Demo", BuildDemo);
  h.Load("Demo");
  h.Find("Canvas/Counter")->GetComponent<Text>()->SetText("3\r\n5");
  std::string out, err;
  EXPECT_EQ(RunText(h, "expect-text Canvas/Counter \"3\\r\\n5\"\n", out, err), 0) << err;
  EXPECT_NE(RunText(h, "expect-text Canvas/Counter \"3\\n5\"\n", out, err), 0);
}

}  // namespace
