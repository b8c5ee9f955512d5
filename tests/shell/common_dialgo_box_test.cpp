/*
 * Drives the common dialog box with real taps and checks which action runs and when the box counts
 * as open, closing or closed. Each test builds a DialogScene, hands its counting callbacks to
 * ShowDialogBox and then lets time pass, because a press or a new call has a different effect
 * during the animations. Two signs of closing are kept apart: m_nDialogType falls to 0 as soon as
 * closing begins, while the box reaches scale zero only when the animation ends.
 */
#include "shell/managers/common_dialgo_box.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/testing/harness.h"
#include "shell/practice_shared_objects.h"
#include "shell/ui_kit.h"

namespace {

constexpr const char* kBox = "Canvas/CommonDialogBox";
constexpr const char* kOk = "Canvas/CommonDialogBox/Panel/ButtonArea/OkGroup/OkButton";
constexpr const char* kYes = "Canvas/CommonDialogBox/Panel/ButtonArea/YesNoGroup/YesButton";
constexpr const char* kNo = "Canvas/CommonDialogBox/Panel/ButtonArea/YesNoGroup/NoButton";

// A scene holding only the box, and counters of the actions it ran.
struct DialogScene {
  // The scene has to be registered before it is loaded by name. Box() dereferences the instance,
  // so it may be used only once the scene has been built here.
  DialogScene() {
    h.World().RegisterScene("DialogScene", [](engine::Engine& world) {
      shell::BuildCommonDialogBox(world, ui::MakeCanvas(world, "Canvas", ui::kMainCanvasOrder, 0.0f));
    });
    h.Load("DialogScene");
    h.Frames(1);
  }
  CCommonDialgoBox& Box() { return *CCommonDialgoBox::Instance(); }
  // Hidden means scaled to zero, not removed: the object must still exist, since the result of
  // Find is dereferenced.
  bool Hidden(const char* path) { return h.Find(path)->LocalScale() == engine::Vec3{0, 0, 0}; }
  std::string Label(const char* button) { return h.TextOf(std::string(button) + "/Text"); }

  engine::Harness h;
  int yes = 0, no = 0, ok = 0;
  // The callbacks capture this, so the DialogScene must stay where it is for as long as the box
  // can run them.
  CCommonDialgoBox::Event Yes() {
    return [this] { ++yes; };
  }
  CCommonDialgoBox::Event No() {
    return [this] { ++no; };
  }
  CCommonDialgoBox::Event Ok() {
    return [this] { ++ok; };
  }
};

// The five cases are the five forms of ShowDialogBox. A form without label arguments leaves a new
// box at OK, はい and いいえ, and labels given for one group don't touch the other. The last form takes
// no action for No, so all three counters stay at 0 while the box still closes.
TEST(CommonDialgoBox, EachFormShowsItsGroupRunsTheActionOfThePressedButtonAndCloses) {
  struct Case {
    const char* what;
    std::function<void(DialogScene&)> open;
    int type;
    const char* press;
    int ok, yes, no;
    const char* labels[3];  // OK, Yes, No after the call
  };
  // clang-format off
  const Case cases[] = {
      {"1", [](DialogScene& t) { t.Box().ShowDialogBox("T", "B", t.Ok()); }, 1, kOk, 1, 0, 0,
       {"OK", "はい", "いいえ"}},
      {"2", [](DialogScene& t) { t.Box().ShowDialogBox("T", "B", "とじる", t.Ok()); }, 1, kOk, 1, 0, 0,
       {"とじる", "はい", "いいえ"}},
      {"3", [](DialogScene& t) { t.Box().ShowDialogBox("T", "B", t.Yes(), t.No()); }, 2, kYes, 0, 1, 0,
       {"OK", "はい", "いいえ"}},
      {"4", [](DialogScene& t) { t.Box().ShowDialogBox("T", "B", "評価", "また今度", t.Yes(), t.No()); }, 2, kNo,
       0, 0, 1, {"OK", "評価", "また今度"}},
      {"5: No only closes", [](DialogScene& t) { t.Box().ShowDialogBox("T", "B", "リセット", "しない", t.Yes()); },
       2, kNo, 0, 0, 0, {"OK", "リセット", "しない"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DialogScene t;
    c.open(t);
    EXPECT_EQ(t.Box().m_nDialogType, c.type);
    EXPECT_EQ(t.h.TextOf("Canvas/CommonDialogBox/Panel/Title"), "T");
    EXPECT_EQ(t.h.TextOf("Canvas/CommonDialogBox/Panel/Body"), "B");
    EXPECT_EQ(t.Hidden("Canvas/CommonDialogBox/Panel/ButtonArea/OkGroup"), c.type != 1);
    EXPECT_EQ(t.Hidden("Canvas/CommonDialogBox/Panel/ButtonArea/YesNoGroup"), c.type != 2);
    EXPECT_EQ(t.Label(kOk), c.labels[0]);
    EXPECT_EQ(t.Label(kYes), c.labels[1]);
    EXPECT_EQ(t.Label(kNo), c.labels[2]);
    // Lets the opening finish, as a press during it would run the action without closing the box.
    t.h.Wait(0.4);
    ASSERT_TRUE(t.h.Tap(c.press)) << t.h.Error();
    EXPECT_EQ(t.ok, c.ok);
    EXPECT_EQ(t.yes, c.yes);
    EXPECT_EQ(t.no, c.no);
    EXPECT_EQ(t.Box().m_nDialogType, 0);  // closing already counts as closed
    // The closing takes up to 0.3 s. In that time the type is already 0 but the box is still
    // visible, so code that needs it gone must look at more than the type.
    EXPECT_TRUE(t.Box().m_IsAnimation);
    EXPECT_FALSE(t.Hidden(kBox));
    t.h.Wait(0.3);
    EXPECT_TRUE(t.Hidden(kBox));
    EXPECT_FALSE(t.Box().m_IsAnimation);
  }
}

// The first press comes at 0.2 s, while the box is still opening, and counts once. At 0.7 s the
// box is still there with type 2, and a second press counts again and closes it. An action can
// therefore run twice for one showing and has to bear that.
TEST(CommonDialgoBox, APressDuringTheOpeningRunsTheActionButLeavesTheBoxOpen) {
  DialogScene t;
  t.Box().ShowDialogBox("モード", "えらんでください", "こども", "おとな", t.Yes(), t.No());
  t.h.Wait(0.2);
  ASSERT_TRUE(t.h.Tap(kYes)) << t.h.Error();
  EXPECT_EQ(t.yes, 1);
  t.h.Wait(0.5);
  EXPECT_EQ(t.Box().m_nDialogType, 2);
  EXPECT_FALSE(t.Hidden(kBox));
  ASSERT_TRUE(t.h.Tap(kYes)) << t.h.Error();
  EXPECT_EQ(t.yes, 2);
  EXPECT_EQ(t.Box().m_nDialogType, 0);
}

// Closing from code differs from pressing No: the box goes away and neither answer is given.
TEST(CommonDialgoBox, ClosePanelAsTheBackKeyDoesRunsNoAction) {
  DialogScene t;
  t.Box().ShowDialogBox("終了", "アプリを終了しますか？", "はい", "いいえ", t.Yes());
  t.h.Wait(0.5);
  t.Box().ClosePanel();
  t.h.Wait(0.3);
  EXPECT_TRUE(t.Hidden(kBox));
  EXPECT_EQ(t.yes + t.no, 0);
}

TEST(CommonDialgoBox, AShowDuringTheClosingIsDroppedAndLabelsStayForFormsWithout) {
  DialogScene t;
  t.Box().ShowDialogBox("T", "B", "評価", "また今度", t.Yes(), t.No());
  t.h.Wait(0.5);
  t.Box().ClosePanel();
  // The call comes while the closing animation runs and is lost, not queued: the type stays 0 and
  // the box is hidden 0.3 s later. A caller that wants a second question must wait for the closing
  // to end.
  t.Box().ShowDialogBox("dropped", "dropped", t.Ok());
  EXPECT_EQ(t.Box().m_nDialogType, 0);
  t.h.Wait(0.3);
  EXPECT_TRUE(t.Hidden(kBox));
  t.Box().ShowDialogBox("T3", "B3", t.Yes(), t.No());
  // This form passes no labels, so the buttons keep those of the first call and don't return to はい
  // and いいえ. A caller that needs certain words after another dialog has to pass them.
  EXPECT_EQ(t.Label(kYes), "評価");
  EXPECT_EQ(t.Label(kNo), "また今度");
}
}  // namespace
