// The marks and warnings of the choice levels, on a practice scene's canvas: the circle or cross
// that rises and fades while the scene's input waits, and the warning shake that a second press
// during it does not start again.
#include "drills/common/answer_mark.h"

#include <gtest/gtest.h>

#include "drills/common/warning_shake.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "shell/ui_kit.h"
#include "tests/support/practice_harness.h"

namespace {

// A practice scene with one picture to mark on. The row is placed off the canvas's centre so that
// the mark's local and world heights differ: the tests read its start locally, its peak and end in
// world units.
struct MarkScene {
  MarkScene() {
    p.Open(13, 1);
    engine::SceneObject& row = ui::MakeNode(p.h.World(), *p.Named("Canvas"), "Row");
    ui::Place(row, {0, -40});
    mark = &ui::MakePicture(p.h.World(), row, "Mark", {150, 150}, {1, 1, 1, 1}, "");
  }
  float Alpha() const { return mark->GetComponent<engine::Image>()->GetColor().a; }

  tests::PracticeHarness p;
  // Not owned: the object lives in the world of p, so the pointer is good only as long as this
  // scene.
  engine::SceneObject* mark = nullptr;
};

TEST(AnswerMark, RisesFadesAndHoldsTheScenesInputForItsWholeRun) {
  for (bool maru : {true, false}) {
    // A fresh scene for each sign, so no lock, tween or count carries over from the circle to the
    // cross.
    MarkScene s;
    int ends = 0;
    drills::MaruBatuAnimationStart(*s.mark, maru, [&] { ++ends; });
    EXPECT_EQ(s.mark->GetComponent<engine::Image>()->Sprite(), maru ? "Object/circle" : "Object/cross");
    EXPECT_TRUE(s.p.Controller().IsAnimation()) << "the lock is set at once";
    EXPECT_FLOAT_EQ(s.mark->LocalPosition().y, 100);
    EXPECT_FLOAT_EQ(s.Alpha(), 0);
    s.p.h.Wait(0.4);
    EXPECT_NEAR(s.mark->Position().y, 150, 0.01) << "it has risen to world height 150";
    EXPECT_NEAR(s.Alpha(), 1, 0.01);
    EXPECT_TRUE(s.p.Controller().IsAnimation());
    // 0.4 + 0.3 = 0.7 s: the mark is still running, so the lock must hold and the callback must
    // not have come.
    s.p.h.Wait(0.3);
    EXPECT_TRUE(s.p.Controller().IsAnimation()) << "released before 0.8 s";
    EXPECT_EQ(ends, 0);
    s.p.h.Wait(0.1);
    EXPECT_FALSE(s.p.Controller().IsAnimation()) << "still held after 0.8 s";
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(s.mark->Position().y, 0, 0.01);
    EXPECT_NEAR(s.Alpha(), 0, 0.01);
  }
}

TEST(AnswerMark, AMarkStartedOverAnotherTakesOverAndEndsOnce) {
  MarkScene s;
  int firstEnds = 0, secondEnds = 0;
  drills::MaruBatuAnimationStart(*s.mark, true, [&] { ++firstEnds; });
  s.p.h.Wait(0.5);
  drills::MaruBatuAnimationStart(*s.mark, false, [&] { ++secondEnds; });
  // Now at 1.0 s: the first mark would have ended at 0.8 s, while the second, started at 0.5 s,
  // runs until 1.3 s.
  s.p.h.Wait(0.5);
  EXPECT_TRUE(s.p.Controller().IsAnimation()) << "the first mark's end released the second's lock";
  s.p.h.Wait(0.35);
  // The replaced mark's callback is dropped, not called late or early.
  EXPECT_EQ(firstEnds, 0);
  EXPECT_EQ(secondEnds, 1);
  EXPECT_FALSE(s.p.Controller().IsAnimation());
}

TEST(WarningShake, SoundsEveryTimeButShakesOnlyAnIdleTarget) {
  MarkScene s;
  engine::SceneObject& row = *s.mark->Parent();
  drills::WarnWithShake({&row});
  EXPECT_EQ(s.p.h.Sounds().PlayCount("Raw/warning"), 1);
  EXPECT_TRUE(engine::Tween::IsTweening(row));
  s.p.h.Wait(0.1);
  // Taken before the second warning, to prove further down that the row really moved.
  const engine::Vec3 midShake = row.LocalScale();
  drills::WarnWithShake({&row}, {.strength = 0.5f});
  EXPECT_EQ(s.p.h.Sounds().PlayCount("Raw/warning"), 2);
  // 0.22 s after the first warning but only 0.12 s after the second, so a restarted shake would
  // still be running here.
  s.p.h.Wait(0.12);
  EXPECT_FALSE(engine::Tween::IsTweening(row)) << "a second shake was started during the first";
  EXPECT_FLOAT_EQ(row.LocalScale().x, 1) << "the shake ends on the scale it started from";
  EXPECT_NE(midShake.x, 1) << "it never shook";
  // The row is idle again, so it shakes anew, together with its own child.
  drills::WarnWithShake({&row, s.mark});
  EXPECT_TRUE(engine::Tween::IsTweening(row));
  EXPECT_TRUE(engine::Tween::IsTweening(*s.mark)) << "every target shakes";
}

}  // namespace
