// The scene controller through a child's eyes: the opening, the lock icons from stored progress,
// the return from a level, the clean-up of the listed modes, and the two ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/practice_mode.h"
#include "framework/practice_scenes.h"
#include "shell/ui_kit.h"
#include "tests/support/practice_harness.h"

namespace {

// Gives the time of the first listed play of the clip at or after the given moment, with a little
// slack for rounding. -1 means no such play and lies far from any time the tests expect.
double FirstPlay(engine::Harness& h, std::string_view clip, double after = 0) {
  for (const engine::AudioEvent& e : h.Sounds().Plays())
    if (e.clip == clip && e.time >= after - 1e-6) return e.time;
  return -1;
}

// The checks at 0.5, 0.95 and 1.05 s close in on the end of the opening: locked at the first two,
// free at the third.
TEST(PracticeSceneController, IgnoresInputDuringTheOpeningAndOpensAtOneSecond) {
  tests::PracticeHarness p;
  p.h.Load("Menu4_2ContentsScene");
  p.h.Wait(0.5);
  EXPECT_TRUE(p.Controller().IsAnimation());
  EXPECT_EQ(p.Controller().ScreenModeNumber(), 0);
  // Both inputs arrive in the middle of the opening and must be dropped, not queued: no "Raw/kira"
  // may sound and no level may open.
  p.h.Back();
  p.h.Tap(p.PathOf("StartButton"));
  p.h.Wait(0.45);
  EXPECT_TRUE(p.Controller().IsAnimation());
  p.h.Wait(0.1);
  EXPECT_FALSE(p.Controller().IsAnimation());
  EXPECT_EQ(p.Controller().ScreenModeNumber(), 1);
  EXPECT_EQ(p.h.Sounds().PlayCount("Raw/kira"), 0);
  EXPECT_NEAR(FirstPlay(p.h, "Raw/bgm2"), 1.0, 0.02);
  for (int i = 0; i < p.Named("Canvas")->ChildCount(); ++i) EXPECT_EQ(p.Named("Canvas")->Child(i)->LocalScale().x, 0);
  // A leave takes 1.9 s, so one started by a kept key press at the end of the opening would have
  // loaded the unit menu by now.
  p.h.Wait(2.5);
  EXPECT_EQ(p.Loads("SubMenuScene"), 0) << "the back key of the opening was kept for later";
}

// A card's lock depends only on the level just before it, and only a stored value of exactly 1
// counts as complete.
TEST(PracticeSceneController, HidesTheLockOfEveryCardWhosePreviousLevelIsComplete) {
  struct Case {
    int chapter, unit;
    std::vector<std::pair<const char*, int>> stored;
    std::vector<int> lockedCards;  // cards (levels) that keep their lock
  };
  // With only level 2 of 4_1 stored complete, card 3 opens while card 2 stays locked, as level 1
  // is not complete. A stored 2 opens nothing.
  const Case cases[] = {
      {4, 1, {}, {2, 3}},
      {4, 1, {{"Menu4_1_1_Unlock", 1}}, {3}},
      {4, 1, {{"Menu4_1_2_Unlock", 1}}, {2}},
      {4, 1, {{"Menu4_1_1_Unlock", 2}}, {2, 3}},
      {11, 1, {{"Menu11_1_1_Unlock", 1}}, {}},
      {12, 3, {{"Menu12_3_1_Unlock", 1}, {"Menu12_3_2_Unlock", 1}}, {}},
  };
  for (const Case& c : cases) {
    tests::PracticeHarness p;
    for (const auto& [key, value] : c.stored) p.h.Settings().SetInt(key, value);
    p.Open(c.chapter, c.unit);
    // Card 1 is in no list of locked cards, so its lock must be hidden in every case.
    for (int level = 1; level <= p.Unit().LevelCount(); ++level) {
      const bool locked = std::find(c.lockedCards.begin(), c.lockedCards.end(), level) != c.lockedCards.end();
      EXPECT_EQ(p.LockIcon(level)->LocalScale().x, locked ? 1 : 0)
          << c.chapter << "_" << c.unit << " card " << level << " with " << c.stored.size() << " flags";
    }
  }
}

// Follows the return step by step: the screen number changes first, the boing follows, and the
// panel disappears only together with the end of the animation.
TEST(PracticeSceneController, ReturnsToTheMenuWithABoingAndHidesThePanelWhenTheMenuIsBack) {
  tests::PracticeHarness p;
  p.Open(4, 2);
  p.StartLevel(1);
  ASSERT_EQ(p.Controller().ScreenModeNumber(), 2);
  ASSERT_TRUE(p.TapNamed("ModeModoruButton")) << p.h.Error();
  p.h.Wait(0.2);
  // Reference for the times below: the panel must still show 0.35 s after this moment and be
  // hidden at 0.45 s.
  const double returned = p.h.Time();
  EXPECT_TRUE(p.Controller().IsAnimation());
  EXPECT_EQ(p.Controller().ScreenModeNumber(), 1);
  p.h.Wait(0.35);
  EXPECT_NEAR(FirstPlay(p.h, "Raw/boing"), returned + 0.1, 0.02);
  EXPECT_EQ(p.Panel(1)->LocalScale().x, 1) << "the panel stays until the menu is back";
  EXPECT_TRUE(p.Controller().IsAnimation());
  p.h.Wait(0.1);
  EXPECT_EQ(p.Panel(1)->LocalScale().x, 0);
  EXPECT_FALSE(p.Controller().IsAnimation());
  EXPECT_NEAR(p.Named("LevelSelectMenu")->Position().y, 0, 0.01);
}

// The fifth star alone leaves card 2 locked under the open level; the lock goes with the return to
// the menu. Card 3 stays locked, since level 2 is not complete.
TEST(PracticeSceneController, OpensTheNextCardOnReturnAfterTheFifthStar) {
  tests::PracticeHarness p;
  p.EarnFifthStarOfLevel1(4, 2);
  EXPECT_EQ(p.LockIcon(2)->LocalScale().x, 1);
  p.h.Back();  // closes the dialog
  // Outlasts the 0.5 s in which a further back press is dropped.
  p.h.Wait(0.6);
  p.h.Back();  // back to the menu
  p.h.Wait(0.5);
  EXPECT_EQ(p.Controller().ScreenModeNumber(), 1);
  EXPECT_EQ(p.LockIcon(2)->LocalScale().x, 0);
  EXPECT_EQ(p.LockIcon(3)->LocalScale().x, 1);
}

// The last star of a level may come from a press that acts after the child went back to the menu.
TEST(PracticeSceneController, OpensTheNextCardAtOnceWhenTheFifthStarComesOnTheMenu) {
  // Four stars make the later UnlockCheck the fifth, though by then the menu is showing.
  tests::PracticeHarness p;
  p.h.Settings().SetInt("Menu4_2_1_Unlock_Count", 4);
  p.Open(4, 2);
  p.StartLevel(1);
  p.h.Back();
  p.h.Wait(0.5);
  ASSERT_EQ(p.LockIcon(2)->LocalScale().x, 1);
  p.Controller().UnlockCheck("次の練習ができるようになりました。");
  // No frame runs between the call and this check: no return is coming that could open the card
  // later.
  EXPECT_EQ(p.LockIcon(2)->LocalScale().x, 0);
  EXPECT_EQ(p.LockIcon(3)->LocalScale().x, 1);
}

// A mode that records its clean-ups, for the units whose drills do not exist yet.
std::vector<std::string> g_cleanUps;

// Notes the name of its object at each clean-up, so the global list shows both which modes were
// cleaned and in what order.
class CleanUpSpy final : public framework::PracticeMode {
 public:
  void StartMode() override {}
  void DestoryObject() override { g_cleanUps.push_back(Object().Name()); }
};

// The level is a template argument because a builder is given only the world and the canvas. The
// node takes that level's mode name, which the expected lists are written in.
template <int kLevel>
void BuildSpy(engine::Engine& world, engine::SceneObject& canvas) {
  ui::MakeNode(world, canvas, std::string(framework::ModeName(kLevel))).AddComponent<CleanUpSpy>();
}

// Not every level's mode is listed: 12_2 has nine levels but cleans two, and 7_2 cleans none.
TEST(PracticeSceneController, CleansUpExactlyTheUnitsListedModesInOrder) {
  struct Case {
    int chapter, unit;
    std::vector<std::string> cleaned;
  };
  const Case cases[] = {
      {8, 2, {"EasyMode", "NomalMode", "DifficultMode", "Difficult1Mode", "Difficult2Mode", "Difficult3Mode"}},
      {12, 2, {"Difficult5Mode", "Difficult6Mode"}},
      {13, 2, {"EasyMode", "DifficultMode"}},
      {7, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chapter) + "_" + std::to_string(c.unit));
    const framework::UnitDef& unit = *framework::FindUnit(c.chapter, c.unit);
    // One builder per level up to nine, cut to the unit's count below; a unit with more levels
    // would need more entries here.
    static const framework::LevelPanelBuilder spies[] = {&BuildSpy<1>, &BuildSpy<2>, &BuildSpy<3>,
                                                         &BuildSpy<4>, &BuildSpy<5>, &BuildSpy<6>,
                                                         &BuildSpy<7>, &BuildSpy<8>, &BuildSpy<9>};
    const std::span<const framework::LevelPanelBuilder> levels(spies, unit.LevelCount());
    tests::PracticeHarness p;
    p.h.World().RegisterScene("Spies", [&](engine::Engine& w) { framework::BuildPracticeScene(w, unit, levels); });
    p.h.Load("Spies");
    p.h.Wait(1.05);
    p.StartLevel(1);
    // Drops anything noted while loading and starting, so only the clean-ups of the return are
    // compared.
    g_cleanUps.clear();
    p.h.Back();
    p.h.Frames(1);
    EXPECT_EQ(g_cleanUps, c.cleaned);
  }
}

// Two leaves are requested 0.1 s apart, by the button and by the back key, and must end in a
// single load.
TEST(PracticeSceneController, LeavesToTheUnitMenuOnceAt1_9Seconds) {
  tests::PracticeHarness p;
  p.Open(4, 2);
  ASSERT_TRUE(p.TapNamed("ModoruButton"));
  p.h.Wait(0.1);
  p.h.Back();  // leaves now; the button's own leave 0.1 s later may not run a second one
  p.h.Frames(1);
  const double left = p.h.Time();
  // Inputs during the leave must neither restart it nor open a level, so the load still falls
  // between 1.82 and 1.92 s.
  p.h.Wait(0.5);
  p.h.Back();
  p.h.Tap(p.PathOf("StartButton"));
  p.h.Wait(1.3);  // 1.82 s after the leave began
  EXPECT_EQ(p.Loads("SubMenuScene"), 0) << "at " << p.h.Time() - left;
  p.h.Wait(0.1);
  EXPECT_EQ(p.Loads("SubMenuScene"), 1) << "at " << p.h.Time() - left;
  // Long enough for a second leave, had one begun, to show up as a second load.
  p.h.Wait(2);
  EXPECT_EQ(p.Loads("SubMenuScene"), 1);
  EXPECT_EQ(p.Loads("MainMenuScene"), 0);
}

// The start press has not yet acted when the back key begins the leave, so the pending start must
// be dropped: no title, no panel, and the screen number still 1.
TEST(PracticeSceneController, StartsNoLevelWhileTheSceneIsLeaving) {
  tests::PracticeHarness p;
  p.Open(4, 2);
  ASSERT_TRUE(p.TapNamed("StartButton"));
  p.h.Wait(0.1);
  p.h.Back();
  p.h.Wait(0.3);
  EXPECT_TRUE(p.Controller().IsLeaving());
  EXPECT_EQ(p.Controller().ScreenModeNumber(), 1);
  EXPECT_EQ(p.TextNamed("ModeNameText"), "");
  EXPECT_EQ(p.Panel(1)->LocalScale().x, 0);
  p.h.Wait(1.0);
  EXPECT_TRUE(p.Controller().IsAnimation());
  p.h.Wait(1.0);
  EXPECT_EQ(p.Loads("SubMenuScene"), 1);
}

// About 1.2 s after the back key the scene either shows the interstitial or, with none ready,
// loads the chapter menu directly. With one showing, the load waits until it is closed.
TEST(PracticeSceneController, LeavesASingleUnitChapterThroughTheInterstitialWhenOneIsReady) {
  for (const bool ready : {true, false}) {
    SCOPED_TRACE(ready ? "interstitial ready" : "none ready");
    tests::PracticeHarness p;
    // Set before the scene opens, so that the loads made during the opening are the ones to fail;
    // the banner is then missing as well.
    if (!ready) p.h.World().Ads().SetNextLoadOutcome(engine::AdLoadOutcome::Failed);
    p.Open(1, 1);
    p.h.World().Ads().SetNextLoadOutcome(engine::AdLoadOutcome::Loaded);
    EXPECT_EQ(p.h.World().Ads().VisibleBanner() != nullptr, ready) << "the banner shows once the curtain has gone";
    p.h.Back();
    p.h.Frames(1);
    EXPECT_EQ(p.h.World().Ads().VisibleBanner(), nullptr);
    p.h.Wait(1.15);
    EXPECT_FALSE(p.h.World().Ads().IsModalShowing());
    EXPECT_EQ(p.Loads("MainMenuScene"), 0);
    p.h.Wait(0.1);
    EXPECT_EQ(p.h.World().Ads().IsModalShowing(), ready);
    EXPECT_EQ(p.Loads("MainMenuScene"), ready ? 0 : 1);
    if (ready) {
      p.h.Wait(1);
      EXPECT_EQ(p.Loads("MainMenuScene"), 0) << "the chapter menu came before the advert was closed";
      p.h.World().Ads().CloseInterstitial();
      p.h.Frames(2);
      EXPECT_EQ(p.Loads("MainMenuScene"), 1);
    }
    EXPECT_EQ(p.Loads("SubMenuScene"), 0);
  }
}

}  // namespace
