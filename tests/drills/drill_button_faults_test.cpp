// What a drill button must survive: a mode used after its clean-up and a button whose name types
// nothing. Presses completing after the child went back to the level menu: late_press_test.cpp.
#include <gtest/gtest.h>

#include "drills/division/menu04_2/menu04_2_levels.h"
#include "drills/numbers/menu06_1/menu06_1_levels.h"
#include "shell/ui_kit.h"
#include "tests/drills/drill_level_fixture.h"
#include "tests/drills/long_division_fixture.h"

namespace {

TEST(DrillButtonFaults, EveryModeStaysUsableAfterItsCleanUp) {
  tests::PracticeHarness p;
  p.Open(4, 2);
  for (int l = 1; l <= 4; ++l) {
    auto& mode = *p.Panel(l)->GetComponent<drills::LongDivisionMode>();
    mode.DestoryObject();
    mode.DestoryObject();
    mode.StartMode();
    EXPECT_NE(p.h.TextOf(p.Panel(l)->Child(1)->Child(0)->Child(0)->Path()), "") << "level " << l;
  }
}

TEST(DrillButtonFaults, OnlyTheDigitKeysType) {
  tests::Menu04_2Level level(2, {3, 24, 2});
  engine::SceneObject& stray =
      ui::MakeImage(level.p.h.World(), *level.p.Panel(2)->Child(5), "12", {116, 104}, ui::kButtonColour);
  ui::Place(stray, {260, 100});
  stray.AddComponent<CMenu4_2ContentsSceneNomalModeButton>(std::make_shared<framework::PressLatch>());
  level.p.h.Frames(1);
  ASSERT_TRUE(level.Tap("12"));
  EXPECT_TRUE(level.p.h.Log().Contains("the button 12 has no action"));
  EXPECT_EQ(level.Cell(0), "");
  level.Type("3");
  EXPECT_EQ(level.Cell(0), "3");
}

}  // namespace
