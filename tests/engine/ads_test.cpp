// The stand-in ads layer: scripted outcomes, visibility, the modal interstitial, destroyed ads.
#include "engine/platform/ads.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::AdLoadOutcome;

// Counts the events of one ad.
struct Events {
  int loaded = 0, failed = 0, closed = 0;
  template <typename Ad>
  void Watch(Ad& ad) {
    // The handlers hold a pointer to this object, so it must stay in place and outlive every event
    // the ad can still fire.
    ad.onLoaded = [this] { ++loaded; };
    ad.onFailedToLoad = [this] { ++failed; };
    ad.onClosed = [this] { ++closed; };
  }
};

// One banner and one interstitial, as a practice scene has them, with their events counted.
class AdsTest : public testing::Test {
 protected:
  // The body runs after all members are initialised, so both ads and both counters already exist
  // although they are declared further down.
  AdsTest() {
    bannerEvents.Watch(*banner);
    interstitialEvents.Watch(*interstitial);
  }
  // Declared ahead of the two ads because their initialisers call it, and members are initialised
  // in the order of declaration.
  engine::Ads ads;
  std::shared_ptr<engine::BannerAd> banner = ads.CreateBanner("b", engine::BannerSize::AnchoredAdaptive(400));
  std::shared_ptr<engine::InterstitialAd> interstitial = ads.CreateInterstitial("i");
  Events bannerEvents, interstitialEvents;
};

TEST_F(AdsTest, LoadFiresTheScriptedOutcomeEachTime) {
  banner->Load();
  interstitial->Load();
  EXPECT_EQ(bannerEvents.loaded, 1);
  EXPECT_EQ(interstitialEvents.loaded, 1);
  // Loading alone makes a banner visible; no Show call is needed unless it was hidden.
  EXPECT_TRUE(banner->IsVisible());
  EXPECT_EQ(ads.VisibleBanner(), banner);
  EXPECT_TRUE(interstitial->IsLoaded());

  // The outcome holds until it is set again: both loads fail.
  ads.SetNextLoadOutcome(AdLoadOutcome::Failed);
  // Both ads are still loaded from the first round. A failed reload must take that state away, so
  // the banner also stops being the visible one.
  banner->Load();
  interstitial->Load();
  EXPECT_EQ(bannerEvents.failed, 1);
  EXPECT_EQ(interstitialEvents.failed, 1);
  EXPECT_FALSE(banner->IsLoaded());
  EXPECT_EQ(ads.VisibleBanner(), nullptr);
  EXPECT_FALSE(interstitial->IsLoaded());
  // The two are the successes of the first round, one for each ad, so the failing round fired no
  // loaded event.
  EXPECT_EQ(bannerEvents.loaded + interstitialEvents.loaded, 2);
}

TEST_F(AdsTest, BannerHidesShowsAndReportsClosing) {
  // Hiding is remembered from before the load: the banner loads but stays out of sight until Show.
  banner->Hide();
  banner->Load();
  EXPECT_FALSE(banner->IsVisible()) << "hidden before it loaded";
  banner->Show();
  EXPECT_EQ(ads.VisibleBanner(), banner);
  banner->SimulateClosed();
  EXPECT_EQ(bannerEvents.closed, 1);
  EXPECT_EQ(banner->UnitId(), "b");
}

TEST_F(AdsTest, DestroyedAdsIgnoreEveryCall) {
  banner->Load();
  interstitial->Load();
  banner->Destroy();
  interstitial->Destroy();

  banner->Load();
  banner->Show();
  banner->SimulateClosed();
  interstitial->Load();
  interstitial->Show();
  ads.CloseInterstitial();
  // The one event is the load before Destroy. Every later call, closing included, must add nothing
  // to the sum.
  EXPECT_EQ(bannerEvents.loaded + bannerEvents.failed + bannerEvents.closed, 1);
  EXPECT_EQ(interstitialEvents.loaded + interstitialEvents.failed + interstitialEvents.closed, 1);
  EXPECT_FALSE(banner->IsVisible());
  EXPECT_EQ(ads.VisibleBanner(), nullptr);
  EXPECT_FALSE(interstitial->IsLoaded());
  EXPECT_FALSE(ads.IsModalShowing());
}

TEST_F(AdsTest, InterstitialShowsOnlyWhenLoadedAndClosesThroughTheButton) {
  // An alias of the fixture's ad, so its closing is counted in interstitialEvents; the second ad
  // has no handlers attached.
  const std::shared_ptr<engine::InterstitialAd>& first = interstitial;
  auto second = ads.CreateInterstitial("i");

  first->Show();
  EXPECT_FALSE(ads.IsModalShowing()) << "not loaded yet";
  first->Load();
  second->Load();
  first->Show();
  second->Show();
  EXPECT_EQ(ads.ShowingInterstitial(), first);
  EXPECT_FALSE(second->IsShowing()) << "one modal at a time";
  EXPECT_FALSE(first->IsLoaded()) << "showing uses up the load";

  ads.CloseInterstitial();
  EXPECT_EQ(interstitialEvents.closed, 1);
  EXPECT_FALSE(ads.IsModalShowing());
  // Showing used up the load and closing does not give it back, so this call must do nothing.
  first->Show();
  EXPECT_FALSE(first->IsShowing()) << "needs a new load";
  // With no modal up, closing is a no-op and the count stays at 1.
  ads.CloseInterstitial();
  EXPECT_EQ(interstitialEvents.closed, 1);
}

TEST_F(AdsTest, DestroyingAShowingInterstitialRemovesTheModalSilently) {
  interstitial->Load();
  interstitial->Show();
  interstitial->Destroy();
  EXPECT_FALSE(ads.IsModalShowing());
  // The modal went away with the ad, so there is nothing left to close and no closed event may
  // fire, now or during Destroy.
  ads.CloseInterstitial();
  EXPECT_EQ(interstitialEvents.closed, 0);
}

// The app's handlers destroy the ad and drop their reference from inside the event.
TEST_F(AdsTest, HandlerMayDestroyAndReleaseItsAd) {
  bool closed = false;
  // This replaces the fixture's counting handler. Destroy has to come before the reset, which
  // empties the pointer it is called through. The ad and the running handler must survive the loss
  // of this reference until the handler returns, because the assignment to closed still follows.
  interstitial->onClosed = [&] {
    interstitial->Destroy();
    interstitial.reset();
    closed = true;
  };
  interstitial->Load();
  interstitial->Show();
  ads.CloseInterstitial();
  EXPECT_TRUE(closed);
  EXPECT_EQ(interstitial, nullptr);

  // The same on the failure path: the reference goes while Load is still running on that very ad,
  // so Load must cope with it. A banner released this way must not be reported as visible either.
  banner->onFailedToLoad = [&] { banner.reset(); };
  ads.SetNextLoadOutcome(AdLoadOutcome::Failed);
  banner->Load();
  EXPECT_EQ(banner, nullptr);
  EXPECT_EQ(ads.VisibleBanner(), nullptr);
}

TEST(BannerSizeTest, AnchoredAdaptive) {
  struct Case {
    int width, height;
  };
  // The heights fit 15% of the width, rounded and held between 50 and 90: 411 gives 61.65 and so
  // 62, 1080 would give 162 and stops at 90, and 100 would give 15 and is raised to 50.
  const Case cases[] = {{320, 50}, {400, 60}, {411, 62}, {600, 90}, {1080, 90}, {100, 50}};
  for (const Case& c : cases) {
    const engine::BannerSize size = engine::BannerSize::AnchoredAdaptive(c.width);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height) << c.width;
  }
  // A width of 0 is not raised to the minimum height of 50; both sides come out as 0.
  const engine::BannerSize none = engine::BannerSize::AnchoredAdaptive(0);
  EXPECT_EQ(none.width + none.height, 0);
}

}  // namespace
