// Scene objects: lifecycle order, handles, deferred destroy and load, kept objects, lookups, copies,
// and the draw revision that tells a painter whether anything drawn changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/text.h"
#include "engine/ui/turning_box.h"

using namespace engine;

namespace {

// Set to the running fixture's list by SetUp and back to null by TearDown. The world is destroyed
// only after TearDown, so a probe called that late must find null and write nothing.
std::vector<std::string>* g_events = nullptr;

// Writes each callback as "tag:event", adding "+children" when its object has children at that
// moment. One list of strings thus shows both the order of the calls and how much of the tree
// stood when each was made.
class Probe : public Component {
 public:
  explicit Probe(std::string tag) : m_tag(std::move(tag)) {}
  void OnCreate() override { Note("create"); }
  void OnStart() override { Note("start"); }
  // Notes the first update only, so the expected lists do not depend on how many frames run.
  void OnUpdate() override {
    if (!m_updated) Note("update");
    m_updated = true;
  }
  void OnDestroy() override { Note("destroy"); }
  void Note(const char* what) {
    if (g_events) g_events->push_back(m_tag + ":" + what + (Object().ChildCount() ? "+children" : ""));
  }

 private:
  std::string m_tag;
  bool m_updated = false;
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events = &events; }
  void TearDown() override { g_events = nullptr; }
  // Steps a fixed sixtieth of a second, so tween times in these tests do not hang on the real
  // clock.
  void Frame() { world.Step(1.0 / 60); }

  std::vector<std::string> events;
  // Declared after events, so it is destroyed before the list.
  Engine world{{}};
};

TEST_F(SceneTest, LifecycleOrder) {
  world.RegisterScene("A", [](Engine& w) {
    SceneObject& root = w.CreateObject("Root");
    root.AddComponent<Probe>("root");  // created before its child exists...
    w.CreateObject("Child", &root).AddComponent<Probe>("child");
    SceneObject& hidden = w.CreateObject("Hidden");
    // A scale of zero hides an object but does not make it inactive: it is still expected to start
    // and update.
    hidden.SetLocalScale({0, 0, 0});
    hidden.AddComponent<Probe>("zero-scale");
    SceneObject& off = w.CreateObject("Off");
    // Switched off before the probe is added: OnCreate still comes with the load, while OnStart
    // and OnUpdate wait until the object is active.
    off.SetActive(false);
    off.AddComponent<Probe>("inactive");
  });
  world.LoadScene("A");
  // ...but its OnCreate runs once the whole scene is built, so it sees the child.
  EXPECT_EQ(events,
            (std::vector<std::string>{"root:create+children", "child:create", "zero-scale:create", "inactive:create"}));
  // Cleared between steps, so each list holds only what the step after it caused.
  events.clear();
  Frame();
  // Every start comes before the first update, both in the order the objects were made; "inactive"
  // is absent from both.
  EXPECT_EQ(events, (std::vector<std::string>{"root:start+children", "child:start", "zero-scale:start",
                                              "root:update+children", "child:update", "zero-scale:update"}));
  events.clear();
  // Lookup by name finds inactive objects too, or this would dereference null.
  world.FindObject("Off")->SetActive(true);
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"inactive:start", "inactive:update"}));

  // Outside a scene build, OnCreate runs inside AddComponent.
  events.clear();
  world.CreateObject("Late").AddComponent<Probe>("late");
  EXPECT_EQ(events, (std::vector<std::string>{"late:create"}));
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrameAndHandlesGoNull) {
  world.RegisterScene("A", [](Engine& w) {
    SceneObject& root = w.CreateObject("Root");
    w.CreateObject("A", &root);
    w.CreateObject("B", &root);
    w.CreateObject("C", &root);
  });
  world.LoadScene("A");
  SceneObject& root = *world.FindObject("Root");
  // Handles rather than pointers, because both objects are destroyed below and the test must still
  // be able to ask about them.
  Ref<SceneObject> a = root.Child(0);
  Ref<SceneObject> b = root.Child(1);

  // An object destroyed mid-frame lives until the frame ends, but lookups no longer find it.
  struct Destroyer : Component {
    Ref<SceneObject> victim;
    bool sawAlive = false;
    void OnUpdate() override {
      // In later frames the handle is null and the body is skipped, so sawAlive keeps what the
      // first frame found: the handle still resolving after Destroy while FindObject no longer
      // gave the object.
      if (SceneObject* v = victim.Get()) {
        World().Destroy(*v);
        sawAlive = victim.Get() != nullptr && World().FindObject("A") == nullptr;
      }
    }
  };
  auto& d = world.CreateObject("D").AddComponent<Destroyer>();
  d.victim = a;
  Frame();
  EXPECT_TRUE(d.sawAlive);
  EXPECT_FALSE(a);
  // Only B and C are left, so b, taken as child 1 earlier, now stands at index 0.
  EXPECT_EQ(root.ChildCount(), 2);

  // The detaching form takes the object out of its parent's children at once.
  world.DestroyDetached(*b.Get());
  // Read before any frame has run: C has already moved up to index 0, though the handle to B still
  // resolves.
  EXPECT_EQ(root.ChildCount(), 1);
  EXPECT_EQ(root.Child(0)->Name(), "C");
  EXPECT_TRUE(b);  // gone only at the end of the frame
  Frame();
  EXPECT_FALSE(b);
}

TEST_F(SceneTest, LoadIsDeferredAndKeptObjectsSurviveWithTheirTweens) {
  world.RegisterScene("A", [](Engine& w) { w.CreateObject("InA"); });
  world.RegisterScene("B", [](Engine& w) { w.CreateObject("InB"); });
  world.LoadScene("A");
  Ref<SceneObject> inA = world.FindObject("InA");
  SceneObject& kept = world.CreateObject("Kept");
  world.KeepAcrossLoads(kept);
  Tween::Scale(kept, {2, 2, 2}, 1.0f);
  // The same tween on an object that is not kept, so the timer count after the load tells whose
  // tween survived.
  Tween::Scale(*inA.Get(), {2, 2, 2}, 1.0f);

  struct Loader : Component {
    bool sceneStillA = false;
    void OnUpdate() override {
      // The component asking for the load belongs to scene A, so a switch made on the spot would
      // destroy it inside its own OnUpdate. The name check keeps it from asking once B is active.
      if (World().ActiveSceneName() == "A") {
        World().LoadScene("B");
        sceneStillA = World().FindObject("InA") != nullptr;
      }
    }
  };
  auto& loader = inA->AddComponent<Loader>();
  // A handle to the component itself, to show that component handles go null along with those to
  // objects.
  Ref<Loader> loaderRef = &loader;
  Frame();
  EXPECT_EQ(world.ActiveSceneName(), "B");
  EXPECT_FALSE(inA);
  EXPECT_FALSE(loaderRef);
  EXPECT_NE(world.FindObject("InB"), nullptr);
  ASSERT_NE(world.FindObject("Kept"), nullptr);
  EXPECT_EQ(world.Timers().Count(), 1);  // the scene object's tween died with it
  // With the frame above this makes 61 steps of 1/60 s, just past the tween's one second, so the
  // scale rests on its target of 2.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_FLOAT_EQ(kept.LocalScale().x, 2);
  // Lookups see the active scene and then the kept objects; the reload rebuilds the scene.
  world.ReloadScene();
  EXPECT_NE(world.FindObject("InB"), nullptr);
  EXPECT_NE(world.FindObject("Kept"), nullptr);
}

TEST_F(SceneTest, LookupsQuietAndLoud) {
  SceneObject& canvas = world.CreateUiObject("Canvas");
  SceneObject& list = world.CreateUiObject("List", &canvas);
  world.CreateUiObject("Item", &list);
  SceneObject& second = world.CreateUiObject("Item", &list);
  world.CreateUiObject("Label", &second);

  // An index in brackets counts only siblings of the same name, from zero, so Item[1] is the
  // second Item. Path writes the same form back, which lets its result be fed to FindPath again.
  EXPECT_EQ(world.FindPath("Canvas/List/Item[1]/Label"), second.Child(0));
  EXPECT_EQ(second.Child(0)->Path(), "Canvas/List/Item[1]/Label");
  EXPECT_EQ(list.FindPath("Item[1]"), &second);
  EXPECT_EQ(world.FindObject("Label"), second.Child(0));
  EXPECT_EQ(second.Child(5), nullptr);

  // Created only now, so it catches messages from here on. FindPath misses in silence, while
  // GetPath and GetObject also return null but log what was sought.
  LogCapture log;
  EXPECT_EQ(world.FindPath("Canvas/Nope"), nullptr);
  EXPECT_TRUE(log.Records().empty());
  // The list has two Items, at indices 0 and 1, so the first step already fails; the message gives
  // the full path and the object it started from.
  EXPECT_EQ(list.GetPath("Item[2]/Label"), nullptr);
  EXPECT_TRUE(log.Contains("Item[2]/Label (relative to Canvas/List)"));
  // The second argument names who asked, and the message must carry it.
  EXPECT_EQ(world.GetObject("Missing", "CTester"), nullptr);
  EXPECT_TRUE(log.Contains("Missing"));
  EXPECT_TRUE(log.Contains("CTester"));
}

TEST_F(SceneTest, ChildIndexLookupWalksEveryStepAndNamesTheWholePathWhenOneIsMissing) {
  SceneObject& panel = world.CreateUiObject("Panel");
  world.CreateUiObject("Title", &panel);
  SceneObject& body = world.CreateUiObject("Body", &panel);
  world.CreateUiObject("First", &body);
  SceneObject& second = world.CreateUiObject("Second", &body);

  LogCapture log;
  // Child 1 of Panel is Body, and child 1 of Body is Second. An empty list of steps takes none and
  // gives Panel itself.
  EXPECT_EQ(panel.GetChildAt({1, 1}), &second);
  EXPECT_EQ(panel.GetChildAt({}), &panel);
  EXPECT_TRUE(log.Records().empty());
  // The first step reaches Body and only the second fails, yet the message gives both steps,
  // counted from Panel.
  EXPECT_EQ(panel.GetChildAt({1, 2}, "CTester"), nullptr);
  EXPECT_TRUE(log.Contains("CTester: Panel has no child 1/2"));
  // Title exists but has no children, so the miss comes one level down.
  EXPECT_EQ(panel.GetChildAt({0, 0}), nullptr);
  EXPECT_TRUE(log.Contains("Panel has no child 0/0"));
  // A negative index is a miss like one past the end; it does not count from the back.
  EXPECT_EQ(panel.GetChildAt({-1}), nullptr);
}

TEST_F(SceneTest, InstantiateRunsOnCreateInsideTheCallAndCopyKeepsLiveState) {
  world.RegisterTemplate("Prefabs/Thing", [](Engine& w) -> SceneObject& {
    SceneObject& t = w.CreateUiObject("Thing");
    // Added before Mark exists, so "+children" in the expected event proves that OnCreate waited
    // until the template had built its whole tree.
    t.AddComponent<Probe>("thing");
    w.CreateUiObject("Mark", &t).SetLocalScale({0, 0, 0});
    return t;
  });
  SceneObject& parent = world.CreateUiObject("Parent");
  SceneObject* made = world.Instantiate("Prefabs/Thing", &parent);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"thing:create+children"}));
  EXPECT_EQ(made->Parent(), &parent);

  made->SetAnchoredPosition({30, 40});
  // The template makes Mark with scale 0. Setting 1 on the live object tells a copy of its present
  // state from one rebuilt by the template, which would come out at 0.
  made->Child(0)->SetLocalScale({1, 1, 1});
  SceneObject& copy = world.Copy(*made->Child(0), parent);
  EXPECT_EQ(parent.Child(parent.ChildCount() - 1), &copy);
  EXPECT_EQ(copy.LocalScale(), (Vec3{1, 1, 1}));

  LogCapture log;
  EXPECT_EQ(world.Instantiate("Prefabs/Nothing"), nullptr);
  EXPECT_TRUE(log.Contains("Prefabs/Nothing"));
}

TEST_F(SceneTest, RectChildFollowsTheEdgeItIsAnchoredTo) {
  SceneObject& parent = world.CreateUiObject("Parent");
  parent.SetSizeDelta({400, 800});
  SceneObject& top = world.CreateUiObject("Top", &parent);
  // Anchored and pivoted at the top edge. The parent is 800 high about its middle, so its top lies
  // at 400 and the offset of -10 gives 390; at 1000 high the top is at 500 and the result 490.
  top.SetAnchors({0.5f, 1}, {0.5f, 1});
  top.SetPivot({0.5f, 1});
  top.SetAnchoredPosition({0, -10});
  EXPECT_FLOAT_EQ(top.Position().y, 390);
  parent.SetSizeDelta({400, 1000});
  EXPECT_FLOAT_EQ(top.Position().y, 490);

  // Scale acts about the pivot: a bar pivoted at its bottom grows upward only.
  SceneObject& bar = world.CreateUiObject("Bar", &parent);
  bar.SetPivot({0.5f, 0});
  bar.SetSizeDelta({10, 100});
  bar.SetLocalScale({1, 2, 1});
  // The rect is in the bar's own units, before scale: 100 high. TransformPoint applies the scale
  // of 2, so the top edge lands 200 above the pivot while the bottom edge stays on it.
  const RectF r = bar.Rect();
  EXPECT_FLOAT_EQ(bar.TransformPoint({0, r.y, 0}).y, bar.Position().y);
  EXPECT_FLOAT_EQ(bar.TransformPoint({0, r.y + r.height, 0}).y, bar.Position().y + 200);

  // Moving in world space under a parent flattened in z (a press bounce) still works.
  parent.SetLocalScale({0.9f, 0.9f, 0});
  // With a z scale of 0 the parent's full matrix has no inverse, so the world point cannot be
  // brought into its space by plain inversion. The tolerance allows for rounding through the scale
  // of 0.9.
  top.SetPosition({0, 100, 0});
  EXPECT_NEAR(top.Position().y, 100, 1e-3);
}

// Every change to what is drawn counts once; setting what is already there, and a frame in which
// nothing happens, do not.
TEST_F(SceneTest, TheDrawRevisionCountsEveryChangeToWhatIsDrawn) {
  SceneObject& canvas = world.CreateUiObject("Canvas");
  canvas.AddComponent<Canvas>();
  SceneObject& o = world.CreateUiObject("O", &canvas);
  SceneObject& other = world.CreateUiObject("Other", &canvas);
  auto& image = o.AddComponent<Image>();
  auto& text = o.AddComponent<Text>();
  auto& line = o.AddComponent<LineRenderer>();
  // Two points, so that the "line point" case has a point 1 to move.
  line.SetPositionCount(2);
  auto& burst = o.AddComponent<ParticleSystem>();
  auto& group = o.AddComponent<CanvasGroup>();
  auto& box = other.AddComponent<TurningBox>();
  // Lets the work of setting up settle, so that the cases measure only their own changes.
  Frame();
  struct Case {
    const char* what;
    // Runs in table order on the same objects, so each case starts from what the earlier ones
    // left. The first leaves o inactive for the rest, and "destroyed" needs the object that "new
    // object" made.
    std::function<void()> change;
    bool again = true;  // the same change made again counts nothing
  };
  // clang-format off
  const Case cases[] = {
      {"active", [&] { o.SetActive(false); }},
      {"name", [&] { o.SetName("Renamed"); }},
      {"scale", [&] { o.SetLocalScale({2, 2, 1}); }},
      {"angles", [&] { o.SetLocalEulerAngles({0, 0, 30}); }},
      {"position", [&] { o.SetLocalPosition({5, 6, 0}); }},
      {"anchored position", [&] { o.SetAnchoredPosition({1, 2}); }},
      {"size", [&] { o.SetSizeDelta({30, 40}); }},
      {"anchors", [&] { o.SetAnchors({0, 0}, {1, 1}); }},
      {"pivot", [&] { o.SetPivot({0, 1}); }},
      {"offsets", [&] { o.SetOffsetMin({3, 3}); }},
      {"sibling order", [&] { o.SetAsLastSibling(); }},
      {"parent", [&] { other.SetParent(&o); }, false},
      {"enabled", [&] { image.SetEnabled(false); }},
      {"colour", [&] { image.SetColor({1, 0, 0, 1}); }},
      {"alpha", [&] { text.SetAlpha(0.5f); }},
      {"sprite", [&] { image.SetSprite("Object/star"); }},
      {"fill", [&] { image.SetFill(FillMethod::Radial360); }},
      {"fill amount", [&] { image.SetFillAmount(0.5f); }},
      {"text", [&] { text.SetText("12"); }},
      {"font size", [&] { text.SetFontSize(40); }},
      {"alignment", [&] { text.SetAlignment(TextAlign::MiddleCenter); }},
      {"line point", [&] { line.SetPosition(1, {4, 4, 0}); }},
      {"line widths", [&] { line.SetWidths(3, 3); }},
      {"burst", [&] { burst.Play(); }, false},
      {"group alpha", [&] { group.SetAlpha(0.3f); }},
      {"box", [&] { box.SetFaceColor(0, {0, 1, 0, 1}); }, false},
      {"canvas order", [&] { canvas.GetComponent<Canvas>()->SetSortOrder(3); }},
      {"new object", [&] { world.CreateUiObject("New", &canvas); }, false},
      {"new component", [&] { other.AddComponent<Image>(); }, false},
      {"screen size", [&] {
         world.App().SetScreenSize(400, 800);
         // The frame is part of the change, so the repeat also checks that setting the same size
         // and stepping once counts nothing.
         Frame();
       }},
      {"destroyed", [&] {
         // The repeat finds no "New" any more and only steps a frame, which must leave the
         // revision alone.
         if (SceneObject* gone = canvas.FindChild("New")) world.Destroy(*gone);
         Frame();
       }},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    uint64_t before = world.DrawRevision();
    c.change();
    // Asks for a rise and not for exactly one, since a single case may raise the count more than
    // once.
    EXPECT_GT(world.DrawRevision(), before);
    if (!c.again) continue;
    before = world.DrawRevision();
    c.change();
    EXPECT_EQ(world.DrawRevision(), before);
  }
  const uint64_t still = world.DrawRevision();
  Frame();
  Frame();
  EXPECT_EQ(world.DrawRevision(), still) << "frames with nothing to do";
}

}  // namespace
