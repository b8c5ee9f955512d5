/*
 * Feeds pointer input to the free drawing layer and counts what it draws. While the pointer is
 * down, points gather in the line renderer on the layer itself; the release moves them into a new
 * child object, one per stroke, and empties the live line. Showtoggle switches drawing on and off
 * and changes the button's icon with it. Switching off or calling LineInitilize erases strokes and
 * live points alike.
 */
#include "shell/managers/line_list.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "practice_fixture.h"

namespace {

class LineListTest : public ::testing::Test {
 protected:
  LineListTest() { LoadPracticeScene(h); }
  CLineList& Layer() { return *CLineList::Instance(); }
  int Strokes() { return Layer().Object().ChildCount(); }
  int PointsOfStroke(int i) { return Layer().Object().Child(i)->GetComponent<engine::LineRenderer>()->PositionCount(); }
  int LivePoints() { return Layer().Object().GetComponent<engine::LineRenderer>()->PositionCount(); }
  std::string Icon() { return h.Find("TopBarCanvase/TopBar/FreeDrawButton")->GetComponent<engine::Image>()->Sprite(); }
  // Press and release are queued before the same frame, so the stroke ends without a point being
  // recorded.
  void TapWithoutMoving() {
    h.World().Input().QueuePointerDown(300, 900);
    h.World().Input().QueuePointerUp(300, 900);
    h.Frames(1);
  }

  engine::Harness h;
};

TEST_F(LineListTest, WithDrawingOffThePointerDrawsNothing) {
  h.PressAt(300, 900);
  h.Move(340, 900);
  h.Release();
  EXPECT_EQ(Strokes(), 0);
  EXPECT_EQ(LivePoints(), 0);
}

TEST_F(LineListTest, EachReleaseMakesOneStrokeOfTheDistinctPointsDrawn) {
  Layer().Showtoggle();
  EXPECT_EQ(Icon(), "Object/eraser_icon");
  h.PressAt(300, 900);  // first point
  h.Frames(2);          // held still: nothing
  h.Move(320, 900);
  h.Move(300, 900);  // back on the first point: skipped
  h.Move(340, 900);
  EXPECT_EQ(LivePoints(), 3);
  h.Release();
  ASSERT_EQ(Strokes(), 1);
  EXPECT_EQ(PointsOfStroke(0), 3);
  // Points lie at depth 3; index 2 is the last of x = 300, 320 and 340.
  EXPECT_EQ(Layer().Object().Child(0)->GetComponent<engine::LineRenderer>()->Position(2).z, 3);
  EXPECT_EQ(LivePoints(), 0);

  TapWithoutMoving();
  ASSERT_EQ(Strokes(), 2);
  // A tap still adds a child, though an empty one, so strokes count releases and not visible
  // lines.
  EXPECT_EQ(PointsOfStroke(1), 0);
}

TEST_F(LineListTest, SwitchingOffOrANewQuestionErasesEverything) {
  Layer().Showtoggle();
  TapWithoutMoving();
  TapWithoutMoving();
  ASSERT_EQ(Strokes(), 2);
  Layer().Showtoggle();
  EXPECT_EQ(Strokes(), 0);
  EXPECT_FALSE(Layer().m_isShow);
  EXPECT_EQ(Icon(), "Object/pencil_icon");

  Layer().Showtoggle();
  h.PressAt(300, 900);
  h.Move(320, 900);
  // Called in the middle of a stroke: the live points are dropped and do not become a stroke.
  Layer().LineInitilize();
  EXPECT_FALSE(Layer().m_isShow);
  EXPECT_EQ(Icon(), "Object/pencil_icon");
  EXPECT_EQ(Strokes(), 0);
  EXPECT_EQ(LivePoints(), 0);

  // The release came while drawing was off, so the next switch-on draws at once.
  h.Release();
  Layer().Showtoggle();
  h.Frames(1);
  EXPECT_EQ(LivePoints(), 1);
}
}  // namespace
