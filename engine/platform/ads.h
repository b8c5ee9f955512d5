#pragma once
// The stand-in ads layer: what the app asks of an ads SDK, with no network at all.
//
//   engine::Ads& ads = engine::Current().Ads();
//   ads.Initialize();
//   auto banner = ads.CreateBanner(unitId, engine::BannerSize::AnchoredAdaptive(width));
//   banner->onFailedToLoad = [] { ... };
//   banner->Load(); banner->Hide();
//
// Loads complete at once with the outcome that tests script (SetNextLoadOutcome); the default
// outcome is success. Events are plain callbacks called on the main thread, from inside Load()
// (loaded or failed), or from Close() (closed). What is shown is recorded here; the presentation
// layer draws a placeholder strip for a visible banner and a modal placeholder screen with a
// close button for a shown interstitial, which calls CloseInterstitial().
//
// Rules:
// - The scripted outcome holds for every load until it is set again. A failed load leaves the ad
//   not loaded; a banner is visible once loaded unless hidden.
// - A destroyed ad ignores every call and fires nothing; an event never fires after Destroy().
// - An interstitial shows only when loaded and while no other interstitial is on screen; showing
//   uses up the load, so it needs a new Load() to show again. Destroying it takes it off screen.
// - An event handler may destroy its ad or drop the last reference to it.
// - AnchoredAdaptive(width): width x clamp(round(width * 0.15), 50, 90); a width of 0 or less
//   gives 0 x 0.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AdLoadOutcome { Loaded, Failed };

struct BannerSize {
  int width = 0;   // pixels
  int height = 0;  // pixels
  // The anchored adaptive size for a portrait screen of the given width.
  static BannerSize AnchoredAdaptive(int screenWidth);
};

class Ads;

class BannerAd {
 public:
  std::function<void()> onLoaded, onFailedToLoad, onClosed;

  void Load();
  void Show();
  void Hide();
  void Destroy();  // after this the banner does nothing and is not drawn
  bool IsVisible() const { return m_loaded && m_visible && !m_destroyed; }
  bool IsLoaded() const { return m_loaded; }
  bool IsDestroyed() const { return m_destroyed; }
  const std::string& UnitId() const { return m_unitId; }
  BannerSize Size() const { return m_size; }
  // The user came back from the banner's landing page.
  void SimulateClosed();

 private:
  friend class Ads;
  BannerAd(Ads& ads, std::string unitId, BannerSize size) : m_ads(ads), m_unitId(std::move(unitId)), m_size(size) {}
  Ads& m_ads;
  std::string m_unitId;
  BannerSize m_size;
  bool m_loaded = false, m_visible = true, m_destroyed = false;
};

class InterstitialAd {
 public:
  std::function<void()> onLoaded, onFailedToLoad, onClosed;

  void Load();
  bool IsLoaded() const { return m_loaded && !m_destroyed; }
  void Show();     // shows it modally when loaded; otherwise nothing
  void Destroy();  // a destroyed interstitial is never loaded and never shows
  bool IsShowing() const { return m_showing; }
  bool IsDestroyed() const { return m_destroyed; }
  const std::string& UnitId() const { return m_unitId; }

 private:
  friend class Ads;
  InterstitialAd(Ads& ads, std::string unitId) : m_ads(ads), m_unitId(std::move(unitId)) {}
  void Close();
  Ads& m_ads;
  std::string m_unitId;
  bool m_loaded = false, m_showing = false, m_destroyed = false;
};

class Ads {
 public:
  Ads() = default;
  Ads(const Ads&) = delete;
  Ads& operator=(const Ads&) = delete;

  void Initialize() { m_initialized = true; }
  bool IsInitialized() const { return m_initialized; }

  std::shared_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerSize size);
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId);

  // Test hooks and the presentation layer.
  void SetNextLoadOutcome(AdLoadOutcome outcome) { m_outcome = outcome; }
  AdLoadOutcome NextLoadOutcome() const { return m_outcome; }
  // The visible banner, if any (the last created one that is loaded, shown and not destroyed).
  std::shared_ptr<BannerAd> VisibleBanner() const;
  // The interstitial on screen, if any.
  std::shared_ptr<InterstitialAd> ShowingInterstitial() const;
  // The close button of the interstitial on screen: it closes and fires its closed event.
  void CloseInterstitial();
  bool IsModalShowing() const { return ShowingInterstitial() != nullptr; }

 private:
  bool m_initialized = false;
  AdLoadOutcome m_outcome = AdLoadOutcome::Loaded;
  std::vector<std::weak_ptr<BannerAd>> m_banners;
  std::vector<std::weak_ptr<InterstitialAd>> m_interstitials;
};

}  // namespace engine
