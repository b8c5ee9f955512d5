// The level menu's buttons: card slides and their arrows, open and locked starts, a level whose
// mode object is missing, and the bar's two buttons on the menu and in a level.
#include <gtest/gtest.h>

#include <string>

#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "shell/managers/line_list.h"
#include "tests/support/practice_harness.h"

namespace {

// The component is used unchecked, so the object must have a CanvasGroup.
float Alpha(engine::SceneObject* o) { return o->GetComponent<engine::CanvasGroup>()->Alpha(); }

TEST(LevelSelectButtons, SlidesCardsCaptionsStateBarAndArrowsAndLocksTheButtonsForTheSlide) {
  tests::PracticeHarness p;
  p.Open(4, 1);
  engine::SceneObject* cards = p.Named("LevelSelectMenuSliderList");
  engine::SceneObject* menu = p.Named("LevelSelectMenu");
  ASSERT_TRUE(p.TapNamed("NextButton"));
  EXPECT_EQ(p.h.Sounds().PlayCount("Raw/click1"), 1);
  // The second press comes 0.5 s into the slide. The next wait brings the total to 0.75 s, just
  // past the end; had that press counted, the selected card would be 3 instead of 2.
  p.h.Wait(0.5);
  p.TapNamed("NextButton");  // within the slide's 0.7 s: dropped
  p.h.Wait(0.25);
  EXPECT_EQ(p.Menu().m_nSelectMenu, 2);
  // One slide moves the row by one card width, 250, so the second card now stands at 0 where the
  // first one was.
  EXPECT_NEAR(cards->Child(0)->Position().x, -250, 0.01);
  EXPECT_NEAR(cards->Child(1)->Position().x, 0, 0.01);
  EXPECT_FLOAT_EQ(Alpha(menu->Child(3)->Child(0)), 0);
  EXPECT_FLOAT_EQ(Alpha(menu->Child(3)->Child(1)), 1);
  EXPECT_EQ(menu->Child(4)->Child(1)->GetComponent<engine::Image>()->GetColor(), engine::Color::Bytes(24, 29, 80));
  EXPECT_EQ(menu->Child(4)->Child(0)->GetComponent<engine::Image>()->GetColor(), engine::Color::Bytes(255, 255, 255));
  // Arrows are shown and hidden by scale: 1 is visible, 0 is hidden.
  EXPECT_EQ(p.Named("PrevButton")->LocalScale().x, 1);
  ASSERT_TRUE(p.TapNamed("NextButton"));
  p.h.Wait(0.75);
  EXPECT_EQ(p.Menu().m_nSelectMenu, 3);
  EXPECT_EQ(p.Named("NextButton")->LocalScale().x, 0) << "the last card hides the next arrow";
}

// With only two cards, leaving the first means reaching the last, so one slide must show one arrow
// and hide the other.
TEST(LevelSelectButtons, TwoCardsChangeBothArrowsInOneSlide) {
  tests::PracticeHarness p;
  p.Open(11, 1);
  ASSERT_TRUE(p.TapNamed("NextButton"));
  p.h.Wait(0.75);
  EXPECT_EQ(p.Named("NextButton")->LocalScale().x, 0);
  EXPECT_EQ(p.Named("PrevButton")->LocalScale().x, 1);
  ASSERT_TRUE(p.TapNamed("PrevButton"));
  p.h.Wait(0.75);
  EXPECT_EQ(p.Menu().m_nSelectMenu, 1);
  EXPECT_EQ(p.Named("NextButton")->LocalScale().x, 1);
  EXPECT_EQ(p.Named("PrevButton")->LocalScale().x, 0);
}

TEST(LevelSelectButtons, OpensALevelOnlyWhenItsPreviousLevelIsStoredAsExactlyOne) {
  // 2 is tried as well as 0, because a test for any non-zero value would wrongly open the level.
  // Each flag gets a new harness and is stored before the menu opens.
  for (int flag : {0, 2, 1}) {
    tests::PracticeHarness p;
    p.h.Settings().SetInt("Menu4_2_1_Unlock", flag);
    p.Open(4, 2);
    p.StartLevel(2);
    // Screen mode 1 is the menu and 3 a running level; a refused start stays at 1.
    EXPECT_EQ(p.Controller().ScreenModeNumber(), flag == 1 ? 3 : 1) << "flag " << flag;
    EXPECT_EQ(p.TextNamed("ModeNameText"), flag == 1 ? "わり算2" : "");
    EXPECT_EQ(p.Panel(2)->LocalScale().x, flag == 1 ? 1 : 0);
    EXPECT_EQ(p.Panel(1)->LocalScale().x, 0);
  }
}

TEST(LevelSelectButtons, AnOpenStartSlidesTheMenuAwayAndHoldsInputUntilItIsGone) {
  tests::PracticeHarness p;
  p.Open(4, 2);
  ASSERT_TRUE(p.TapNamed("StartButton"));
  EXPECT_EQ(p.h.Sounds().PlayCount("Raw/kira"), 1);
  // The checks fall 0.2, 0.65 and 0.75 s after the press. Mode 2 is the passage between menu and
  // level, and input is held until some point between the last two checks.
  p.h.Wait(0.2);
  EXPECT_EQ(p.Controller().ScreenModeNumber(), 2);
  EXPECT_TRUE(p.Controller().IsAnimation());
  p.h.Wait(0.45);
  EXPECT_TRUE(p.Controller().IsAnimation());
  p.h.Wait(0.1);
  EXPECT_FALSE(p.Controller().IsAnimation());
  EXPECT_NEAR(p.Named("LevelSelectMenu")->Position().y, 1280, 0.01);
  // The menu is only moved away, not destroyed, so it must also stop catching presses.
  EXPECT_FALSE(p.Named("LevelSelectMenu")->GetComponent<engine::CanvasGroup>()->BlocksRaycasts());
}

TEST(LevelSelectButtons, ALockedStartWarnsShakesOnceAndLeavesTheMenuAsItWas) {
  tests::PracticeHarness p;
  p.Open(4, 2);
  ASSERT_TRUE(p.TapNamed("NextButton"));
  // Lets the slide finish, since a press during it would be dropped.
  p.h.Wait(0.75);
  engine::SceneObject* lock = p.LockIcon(2);
  ASSERT_TRUE(p.TapNamed("StartButton"));
  EXPECT_EQ(p.h.Sounds().PlayCount("Raw/warning"), 1);
  p.h.Wait(0.25);
  ASSERT_TRUE(engine::Tween::IsTweening(*lock));
  ASSERT_TRUE(p.TapNamed("StartButton")) << "the next press is taken 0.2 s after the first";
  EXPECT_EQ(p.h.Sounds().PlayCount("Raw/warning"), 2);
  // This is 0.55 s after the first press. The second press came while the lock was still shaking
  // and may add only its sound, so by now the lock is at rest and back at its full size.
  p.h.Wait(0.3);
  EXPECT_FALSE(engine::Tween::IsTweening(*lock)) << "a second shake started";
  EXPECT_NEAR(lock->LocalScale().x, 1, 1e-4);
  // Every level panel under the canvas stays hidden.
  for (int i = 0; i < p.Named("Canvas")->ChildCount(); ++i) EXPECT_EQ(p.Named("Canvas")->Child(i)->LocalScale().x, 0);
  EXPECT_EQ(p.Controller().ScreenModeNumber(), 1);
  EXPECT_FALSE(p.Controller().IsAnimation());
  EXPECT_EQ(p.h.Sounds().PlayCount("Raw/kira"), 0);
}

// A level whose mode object is missing from the scene (a damaged layout): the press is refused.
TEST(LevelSelectButtons, ALevelWithoutItsModeObjectSaysSoAndLeavesTheMenuAsItWas) {
  tests::PracticeHarness p;
  // Unlocks level 2, so the refusal below can come only from the missing mode object and not from
  // the lock.
  p.h.Settings().SetInt("Menu4_2_1_Unlock", 1);
  p.Open(4, 2);
  // Removed after the menu has opened, so it is the start of the level that meets the gap.
  p.h.World().Destroy(*p.Named(framework::ModeName(2)));
  p.h.Frames(1);
  p.StartLevel(2);
  EXPECT_TRUE(p.h.Log().Contains("Object not found: " + std::string(framework::ModeName(2))));
  EXPECT_EQ(p.Controller().ScreenModeNumber(), 1);
  EXPECT_FALSE(p.Controller().IsAnimation());
  EXPECT_NEAR(p.Named("LevelSelectMenu")->Position().y, 0, 0.01);
  for (int i = 0; i < p.Named("Canvas")->ChildCount(); ++i) EXPECT_EQ(p.Named("Canvas")->Child(i)->LocalScale().x, 0);
  // The refused start must not leave the input lock on, or this press would be dropped.
  ASSERT_TRUE(p.TapNamed("PrevButton")) << "the menu still takes presses";
}

TEST(LevelSelectButtons, TheBarButtonsActOnlyWhileALevelRuns) {
  tests::PracticeHarness p;
  p.Open(4, 2);
  ASSERT_TRUE(p.TapNamed("FreeDrawButton"));
  p.h.Wait(0.25);
  ASSERT_TRUE(p.TapNamed("ModeModoruButton"));
  p.h.Wait(0.25);
  // Two buttons were pressed but only one click is counted: the back button sounds on the menu
  // too, though it does nothing else there.
  EXPECT_EQ(p.h.Sounds().PlayCount("Raw/click2"), 1) << "the drawing button makes no sound";
  EXPECT_EQ(p.h.Sounds().PlayCount("Raw/boing"), 0);
  EXPECT_FALSE(CLineList::Instance()->m_isShow);
  // Level 1 needs no stored flag. Once it runs, the same drawing button that did nothing on the
  // menu shows the line list.
  p.StartLevel(1);
  ASSERT_TRUE(p.TapNamed("FreeDrawButton"));
  p.h.Wait(0.25);
  EXPECT_TRUE(CLineList::Instance()->m_isShow);
}

}  // namespace
