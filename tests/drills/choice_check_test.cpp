// The choice check of a level that shows the answer only at its third wrong choice: the first two
// sound wrong and count, the third shows the answer.
#include <gtest/gtest.h>

#include "drills/common/choice_mode.h"
#include "drills/common/drill_button.h"
#include "drills/fractions/menu13_1/kinds_of_fractions_mode.h"
#include "shell/ui_kit.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

constexpr drills::CellSelector kKinds[] = {{"AnswerText1", 0}, {"AnswerText2", 1}, {"AnswerText3", 2}};
const drills::DrillButtonSpec kThirdWrongShows = drills::LevelButtons(
    {13, 1, 3},
    {.selectors = kKinds, .choice = {.checks = true, .hintAtWrong = 3}, .nextButtonName = "ThirdTryButton"});

TEST(ChoiceCheck, ALevelMayShowTheAnswerAtItsThirdWrongChoice) {
  tests::DrillLevel level(13, 1, 3, {1, 3, 5});  // an improper fraction: choice 1
  engine::SceneObject& check =
      ui::MakeImage(level.p.h.World(), *level.p.Panel(3), "ThirdTryButton", {200, 100}, ui::kButtonColour);
  ui::Place(check, {0, -360});
  check.AddComponent<drills::DrillLevelButton<kThirdWrongShows>>(std::make_shared<framework::PressLatch>());
  // The button joined a level that was already open, so a frame runs before its first press.
  level.p.h.Frames(1);
  auto& mode = level.ModeAs<drills::ChoiceMode>();
  for (int wrong = 1; wrong <= 3; ++wrong) {
    // Stops the test if a press does not land, since the counts below assume one check per round.
    ASSERT_TRUE(level.Tap("ThirdTryButton"));
    EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/wrong1"), wrong);
    EXPECT_EQ(mode.m_nFalseCount, wrong);
    EXPECT_EQ(mode.m_bShowHint, wrong == 3) << "after wrong choice " << wrong;
  }
  // No cell is pressed in this test, and the starting selection was judged wrong three times, so
  // the selection can only have come to choice 1 through the answer being shown.
  EXPECT_EQ(mode.m_nSelectNumber, 1);
}

}  // namespace
