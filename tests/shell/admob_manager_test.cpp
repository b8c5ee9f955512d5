/*
 * Drives the advert manager of a practice scene against the harness's simulated advert service.
 * Each test picks the load outcome first if it needs a failure, because the requests go out while
 * the scene loads, then calls the manager and looks at the visible banner, the modal advert and
 * the active scene. Leaving through InterstitialShow hides the banner and ends in the chapter
 * menu, at once or after the advert is closed.
 */
#include "shell/managers/admob_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "practice_fixture.h"

namespace {

// Finds the manager anew on each call and does not check the result, so it may be used only while
// the practice scene is loaded.
CAdmobManager& Ads(engine::Harness& h) { return *h.Find("AdmobManager")->GetComponent<CAdmobManager>(); }

TEST(AdmobManager, TheWayOutAlwaysEndsInTheChapterMenu) {
  struct Case {
    const char* what;
    engine::AdLoadOutcome outcome;
    bool wantsInterstitial;
    std::function<void(CAdmobManager&)> before;
    bool shows;
  };
  // The first three cases reach the same state by different roads: the load failed, was not asked
  // for, or succeeded and was then destroyed. None has an advert to wait for, so the menu follows
  // directly.
  const Case cases[] = {
      {"no network", engine::AdLoadOutcome::Failed, true, nullptr, false},
      {"no interstitial asked for", engine::AdLoadOutcome::Loaded, false, nullptr, false},
      {"interstitial destroyed", engine::AdLoadOutcome::Loaded, true, [](CAdmobManager& a) { a.DestoryADS(); }, false},
      {"interstitial ready", engine::AdLoadOutcome::Loaded, true, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Harness h;
    h.World().Ads().SetNextLoadOutcome(c.outcome);
    LoadPracticeScene(h, c.wantsInterstitial);
    Ads(h).BannerShow();
    if (c.before) c.before(Ads(h));
    Ads(h).InterstitialShow();
    EXPECT_EQ(h.World().Ads().VisibleBanner(), nullptr);
    EXPECT_EQ(h.World().Ads().IsModalShowing(), c.shows);
    if (c.shows) {
      // With the advert open the scene has to stay, however many frames pass; closing it is what
      // starts the change of scene.
      h.Frames(30);
      EXPECT_EQ(h.World().ActiveSceneName(), "PracticeTestScene");
      h.World().Ads().CloseInterstitial();
    }
    h.Frames(1);
    EXPECT_EQ(h.World().ActiveSceneName(), "MainMenuScene");
  }
}

TEST(AdmobManager, TheBannerWaitsHiddenForTheScene) {
  engine::Harness h;
  LoadPracticeScene(h);
  EXPECT_EQ(h.World().Ads().VisibleBanner(), nullptr);
  Ads(h).BannerShow();
  // Holding a shared pointer keeps the banner object alive after the manager has given it up, so
  // its destroyed state can still be read below.
  std::shared_ptr<engine::BannerAd> banner = h.World().Ads().VisibleBanner();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->UnitId(), SANSU4_BANNER_UNIT_ID);
  EXPECT_EQ(banner->Size().width, 720);
  Ads(h).BannerHide();
  EXPECT_EQ(h.World().Ads().VisibleBanner(), nullptr);
  Ads(h).BannerShow();

  banner->SimulateClosed();  // back from the landing page: no banner for the rest of the scene
  EXPECT_FALSE(Ads(h).m_IsRequestBanner);
  EXPECT_TRUE(banner->IsDestroyed());
  Ads(h).BannerShow();
  EXPECT_EQ(h.World().Ads().VisibleBanner(), nullptr);

  // Without a banner, hiding does nothing; destroying twice does nothing the second time; none
  // of it shows an advert, leaves the scene or logs a word.
  Ads(h).BannerHide();
  Ads(h).DestoryADS();
  Ads(h).DestoryADS();
  h.Frames(1);
  EXPECT_EQ(h.World().Ads().VisibleBanner(), nullptr);
  EXPECT_FALSE(h.World().Ads().IsModalShowing());
  EXPECT_EQ(h.World().ActiveSceneName(), "PracticeTestScene");
  EXPECT_TRUE(h.Log().Records().empty());
}

TEST(AdmobManager, FailedLoadsClearTheRequests) {
  engine::Harness h;
  h.World().Ads().SetNextLoadOutcome(engine::AdLoadOutcome::Failed);
  LoadPracticeScene(h);
  EXPECT_FALSE(Ads(h).m_IsRequestBanner);
  EXPECT_FALSE(Ads(h).m_IsRequestInterstitial);
  Ads(h).BannerShow();
  EXPECT_EQ(h.World().Ads().VisibleBanner(), nullptr);
}

// Neither BannerHide nor DestoryADS is called: the change of scene alone has to take the visible
// banner away.
TEST(AdmobManager, TheAdvertsEndWithTheirScene) {
  engine::Harness h;
  LoadPracticeScene(h);
  Ads(h).BannerShow();
  h.Load("MainMenuScene");
  h.Frames(1);
  EXPECT_EQ(h.World().Ads().VisibleBanner(), nullptr);
}

}  // namespace
