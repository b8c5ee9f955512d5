// Where a press goes: the topmost raycast target, bubbling to its handler, through the harness's tap.
#include "engine/ui/hit_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

class HitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.World().RegisterScene("Test", [this](Engine& w) {
      SceneObject& canvas = w.CreateUiObject("Canvas");
      canvas.AddComponent<Canvas>();
      canvas.AddComponent<CanvasScaler>();
      // Runs again on each load, so button and other point into the scene loaded last.
      button = &MakeButton(w, canvas, "Button", downs);
      SceneObject& label = w.CreateUiObject("Label", button);
      label.AddComponent<Text>().SetText("押す");
      SceneObject& group = w.CreateUiObject("Group", &canvas);
      group.AddComponent<CanvasGroup>();
      other = &MakeButton(w, group, "Other", otherDowns);
      // Group comes after Button under the canvas and so is drawn over it. 300 units apart, the
      // two 100-high buttons do not overlap; tests move Other back to {0, 0} to cover Button.
      other->SetAnchoredPosition({0, 300});
    });
    h.Load("Test");
  }

  // Presses go to the counter passed in, which the handler keeps by reference, so it must outlive
  // the button. Releases of all buttons share ups.
  SceneObject& MakeButton(Engine& w, SceneObject& parent, const char* name, int& counter) {
    SceneObject& b = w.CreateUiObject(name, &parent);
    b.SetSizeDelta({200, 100});
    b.AddComponent<Image>();
    auto& trigger = b.AddComponent<EventTrigger>();
    trigger.AddPointerDown([&counter](const PointerEvent&) { ++counter; });
    trigger.AddPointerUp([this](const PointerEvent&) { ++ups; });
    return b;
  }

  Harness h;
  SceneObject* button = nullptr;
  SceneObject* other = nullptr;
  int downs = 0, otherDowns = 0, copyDowns = 0, ups = 0;
};

TEST_F(HitTest, PressOnALabelBubblesToItsButton) {
  // Label has no EventTrigger of its own, so the press climbs to its parent.
  EXPECT_TRUE(h.Tap("Canvas/Button/Label")) << h.Error();
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_TRUE(h.TapText("押す")) << h.Error();
  EXPECT_EQ(downs, 2);
}

// Button reads "押す" ahead of a copy below it: hidden in any of these ways, the copy takes the tap.
TEST_F(HitTest, TapTextPrefersTheCopyAPersonCouldTap) {
  // Each entry pairs a name for the failure trace with a function that hides Button in a freshly
  // loaded scene.
  const std::pair<const char*, std::function<void(Harness&)>> hidings[] = {
      {"inactive", [](Harness& h) { h.Find("Canvas/Button")->SetActive(false); }},
      {"scaled to 0",
       [](Harness& h) {
         h.Find("Canvas/Button")->SetLocalScale({0, 0, 0});
       }},
      {"in a group at alpha 0", [](Harness& h) { h.Find("Canvas/Button")->AddComponent<CanvasGroup>().SetAlpha(0); }},
      {"with a transparent label",
       [](Harness& h) { h.Find("Canvas/Button/Label")->GetComponent<Text>()->SetAlpha(0); }},
      {"covered",
       [](Harness& h) {
         h.Find("Canvas/Group/Other")->SetAnchoredPosition({0, 0});
       }},
  };
  for (const auto& [how, hide] : hidings) {
    SCOPED_TRACE(how);
    // A fresh scene for each case, so that one way of hiding does not linger into the next.
    h.Load("Test");
    SceneObject& copy = MakeButton(h.World(), *h.Find("Canvas"), "Copy", copyDowns);
    // Below Button and clear of Other in both of its places, so nothing covers the copy.
    copy.SetAnchoredPosition({0, -300});
    h.World().CreateUiObject("Label", &copy).AddComponent<Text>().SetText("押す");
    hide(h);
    // The counters belong to the fixture and keep their values across Load.
    downs = otherDowns = copyDowns = 0;
    EXPECT_TRUE(h.TapText("押す")) << h.Error();
    EXPECT_EQ(copyDowns, 1);
    // Catches a tap that lands on the hidden button or on the one covering it.
    EXPECT_EQ(downs + otherDowns, 0);
  }
}

// With no copy a person could tap, the first active one is tapped: a transparent button still
// takes the press, a covered one fails and names what covers it.
TEST_F(HitTest, TapTextFallsBackToTheFirstActiveCopy) {
  button->AddComponent<CanvasGroup>().SetAlpha(0);
  EXPECT_TRUE(h.TapText("押す")) << h.Error();
  EXPECT_EQ(downs, 1);
  // Made visible again, so that the cover is the only thing left in the way.
  button->GetComponent<CanvasGroup>()->SetAlpha(1);
  other->SetAnchoredPosition({0, 0});
  EXPECT_FALSE(h.TapText("押す"));
  EXPECT_NE(h.Error().find("Canvas/Group/Other"), std::string::npos) << h.Error();
  // Without an active copy there is not even a fallback to try, so the error changes from naming
  // the cover to finding nothing.
  button->SetActive(false);
  EXPECT_FALSE(h.TapText("押す"));
  EXPECT_NE(h.Error().find("nothing pressable"), std::string::npos) << h.Error();
}

TEST_F(HitTest, ZeroScaleAnywhereUpTheChainCannotBeHit) {
  // One flat axis on the parent is enough: Other keeps its own scale but has no height left on the
  // screen.
  h.Find("Canvas/Group")->SetLocalScale({1, 0, 1});
  EXPECT_FALSE(h.Tap("Canvas/Group/Other"));
  EXPECT_NE(h.Error().find("cannot be hit"), std::string::npos) << h.Error();
  EXPECT_EQ(otherDowns, 0);
}

TEST_F(HitTest, TopmostWinsAndNonBlockingGroupsLetPressesThrough) {
  other->SetAnchoredPosition({0, 0});  // now drawn over Button
  EXPECT_FALSE(h.Tap("Canvas/Button"));
  EXPECT_NE(h.Error().find("Canvas/Group/Other"), std::string::npos) << h.Error();
  // Other is still drawn on top, but its group no longer takes part in the search for a target, so
  // the press reaches Button beneath.
  h.Find("Canvas/Group")->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  EXPECT_TRUE(h.Tap("Canvas/Button")) << h.Error();
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(otherDowns, 0);
}

TEST_F(HitTest, ABackdropWithoutHandlerSwallowsThePress) {
  // Created last under the canvas, so it lies over both buttons. A press on it finds no handler on
  // the way up, and it must not fall through to what is behind.
  SceneObject& backdrop = h.World().CreateUiObject("Backdrop", h.Find("Canvas"));
  backdrop.SetSizeDelta({720, 1280});
  backdrop.AddComponent<Image>();
  EXPECT_FALSE(h.Tap("Canvas/Button"));
  EXPECT_NE(h.Error().find("swallows"), std::string::npos) << h.Error();
  // Tap has only reported the problem. A raw press at the same point checks that the button really
  // receives nothing.
  const Vec2 at = ScreenCentreOf(h.World(), *button);
  h.PressAt(at.x, at.y);
  h.Release();
  EXPECT_EQ(downs, 0);
}

TEST_F(HitTest, ReleaseGoesToTheObjectThatTookThePress) {
  ASSERT_TRUE(h.Press("Canvas/Button"));
  h.Move(5, 5);  // far away
  // The pointer is off the button by now, but the release belongs to the object that took the
  // press, so a button is not left held down.
  h.Release();
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
}

}  // namespace
