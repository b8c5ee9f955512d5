// The script runner: a scenario file on a scene built here, and its failures with line numbers.
#include "engine/testing/script_runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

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
  // The EventTrigger is looked up on this component's own object and used unchecked, so any object
  // that carries this component needs one by the time it starts.
  void OnStart() override {
    Object().GetComponent<EventTrigger>()->AddPointerDown([this](const PointerEvent&) {
      // Both tweens are created at once and share the scale. The first shrinks it during 0 to 0.1
      // s; the second is held back by its delay and brings it to 1 from 0.1 to 0.2 s. Without the
      // delay they would both drive the scale at the same time. The first also takes z to 0, so
      // the second has to restore all three axes.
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

// The scripts below find these objects by path, such as Canvas/Button and Canvas/Counter, so
// renaming or moving one breaks their expectations.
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
  // The failure table reads this "0" back before any press has been made.
  text.SetText("0");
  // The counter has no EventTrigger either; one failure case taps it to be told that it does not
  // take presses.
  text.SetRaycastTarget(false);
}

// Returns RunScript's own result, 0 for success. Both strings are replaced whether or not the
// script fails, so a caller can show err in its message.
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
  // The label is written only when a bounce completes, so "2" means that two presses ran to their
  // end.
  EXPECT_NE(out.str().find("Canvas/Counter = \"2\""), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Canvas/Button active=1 scale=(1,1,1)"), std::string::npos) << out.str();
}

// A text's own line breaks, tabs, backslashes and quotes never split or end the line that shows
// it, and an expectation written with the same escapes matches the text.
TEST(ScriptRunnerTest, PrintsTextsEscapedOnOneLine) {
  Harness h;
  h.World().RegisterScene("Fraction", [](Engine& w) {
    SceneObject& canvas = w.CreateUiObject("Canvas");
    canvas.AddComponent<Canvas>();
    w.CreateUiObject("Fraction", &canvas).AddComponent<Text>().SetText("3\r\n5\t\\ \"ok\"");
  });
  std::string out, err;
  // The escapes pass through two readers: \\r in this source is a backslash and an r in the
  // script, which the runner must match to a real carriage return.
  ASSERT_EQ(RunText(h,
                    "load Fraction\n"
                    "dump Canvas/Fraction\n"
                    "text Canvas/Fraction\n"
                    "expect-text Canvas/Fraction \"3\\r\\n5\\t\\\\ \\\"ok\\\"\"\n",
                    out, err),
            0)
      << err;
  const std::string shown = R"("3\r\n5\t\\ \"ok\"")";
  std::istringstream lines(out);
  std::string line;
  std::vector<std::string> all;
  while (std::getline(lines, line)) all.push_back(line);
  // Four commands give one line each, the first from load. A raw line break in the text would
  // raise the count, and the indexing below relies on it.
  ASSERT_EQ(all.size(), 4u) << out;
  EXPECT_TRUE(all[1].starts_with("Canvas/Fraction active=1") && all[1].ends_with(" text=" + shown)) << all[1];
  EXPECT_EQ(all[2], "Canvas/Fraction = " + shown);
  EXPECT_EQ(all[3], "ok Canvas/Fraction = " + shown);
}

TEST(ScriptRunnerTest, StopsAtTheFirstFailureWithItsLineNumber) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"load Demo\n\nfly away\n", "line 3: unknown command: fly"},
      {"load Demo\ntap Canvas/Nothing\n", "line 2: no object at Canvas/Nothing"},
      {"load Demo\nexpect-text Canvas/Counter \"9\"\n",
       "line 2: expected Canvas/Counter to read \"9\", it reads \"0\""},
      {"load Demo\nexpect-scene StartScene\n", "line 2: expected scene StartScene, the scene is Demo"},
      {"wait soon\n", "line 1: usage: wait SECONDS"},
      {"load Demo\ntap Canvas/Counter\n", "line 2: Canvas/Counter does not take presses"},
      {"load Nowhere\n", "line 1: no scene named Nowhere"},
      {"shot out.png\n", "line 1: shot needs the renderer"},
      {"close-advert\n", "line 1: no advert is showing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // A new harness for each case keeps a scene loaded by one script from reaching the next.
    Harness h;
    h.World().RegisterScene("Demo", BuildDemo);
    std::string out, err;
    EXPECT_NE(RunText(h, c.script, out, err), 0);
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}

}  // namespace
