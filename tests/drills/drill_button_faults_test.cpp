// What a drill button must survive: a press still pending when the child goes back to the level
// menu (counted, and the question it then makes finds the data the return dropped), and a button
// whose name types nothing.
#include <gtest/gtest.h>

#include "drills/division/menu04_2/long_division_levels.h"
#include "drills/numbers/menu06_1/menu06_1_levels.h"
#include "shell/ui_kit.h"
#include "tests/drills/drill_level_fixture.h"
#include "tests/drills/long_division_fixture.h"

namespace {

TEST(DrillButtonFaults, APressPendingOverTheReturnCompletesAndFreesItsButtons) {
  tests::Menu04_2Level level(2, {3, 24, 2, 5, 19, 4, 3, 24, 2});
  level.Type("242");
  ASSERT_TRUE(level.p.h.Tap(level.Path("KakuninnButton")));
  level.p.h.Wait(0.1);
  level.p.h.Back();  // back to the menu while the confirm is still bouncing
  level.p.h.Wait(0.2);
  EXPECT_EQ(level.p.Controller().ScreenModeNumber(), 1);
  EXPECT_EQ(level.p.h.Settings().GetInt(level.StarKey()), 1) << "the answer given was not counted";
  level.p.h.Wait(1.5);
  level.p.StartLevel(2);
  level.Type("5");
  EXPECT_EQ(level.Cell(0), "5") << "the level's buttons stayed locked";
}

// Unit 6_1 level 2 drops its records on the return: a confirm pending over it counts the star, the
// question it then makes draws nothing from the empty list, and the next start still avoids the
// record the child saw.
TEST(DrillButtonFaults, APressPendingOverTheReturnDrawsNothingFromDroppedData) {
  tests::DrillLevel level(6, 1, 2, {3, 1});  // ナイル川 6650 to the hundreds
  auto& mode = level.ModeAs<CMenu6_1ContentsSceneNomalMode>();
  level.Type("6700");
  ASSERT_TRUE(level.p.h.Tap(level.Path("KakuninnButton")));
  level.p.h.Wait(0.1);
  level.p.h.Back();
  level.p.h.Wait(1.5);
  EXPECT_EQ(level.Stars(), 1);
  EXPECT_EQ(mode.m_nQuestionType, 3);
  for (const engine::LogRecord& r : level.p.h.Log().Records())
    EXPECT_NE(r.level, engine::LogLevel::Error) << r.text;
  level.Script({3, 5, 0});
  level.p.StartLevel(2);
  EXPECT_EQ(mode.m_nQuestionType, 5) << "the record asked before the return came again";
}

TEST(DrillButtonFaults, ADigitPressedJustAfterTheBackButtonStillTypesAndFreesItsButtons) {
  tests::Menu04_2Level level(2, {3, 24, 2, 5, 19, 4});
  ASSERT_TRUE(level.p.TapNamed("ModeModoruButton"));
  level.p.h.Wait(0.1);
  ASSERT_TRUE(level.p.h.Tap(level.Path("8")));
  level.p.h.Wait(0.6);
  EXPECT_EQ(level.p.Controller().ScreenModeNumber(), 1);
  EXPECT_EQ(level.Cell(0), "8");
  level.p.StartLevel(2);
  level.Type("1");
  EXPECT_EQ(level.Cell(0), "1");
}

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
