// The stand-in ads layer: scripted loads, recorded visibility, no network (rules in ads.h).
#include "engine/platform/ads.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Fires a copy as the very last act of a method, so the handler may destroy or release the ad.
void Fire(std::function<void()> handler) {
  if (handler) handler();
}

// The most recently created live ad that passes.
template <typename Ad, typename Pred>
std::shared_ptr<Ad> LastLive(const std::vector<std::weak_ptr<Ad>>& ads, Pred pred) {
  // Runs from the newest entry back; lock() gives null for a released ad and otherwise keeps it
  // alive for the caller.
  for (auto it = ads.rbegin(); it != ads.rend(); ++it)
    if (std::shared_ptr<Ad> ad = it->lock(); ad && pred(*ad)) return ad;
  return nullptr;
}

// The lists hold weak references, so released ads leave dead entries; clearing them before each
// creation stops the lists growing.
template <typename Ad>
void DropExpired(std::vector<std::weak_ptr<Ad>>& ads) {
  std::erase_if(ads, [](const std::weak_ptr<Ad>& ad) { return ad.expired(); });
}

}  // namespace

BannerSize BannerSize::AnchoredAdaptive(int screenWidth) {
  if (screenWidth <= 0) return {};
  // Width 360 gives 54; 300 gives 45, raised to 50; 720 gives 108, cut to 90.
  const long height = std::lround(static_cast<double>(screenWidth) * 0.15);
  return {screenWidth, static_cast<int>(std::clamp(height, 50L, 90L))};
}

void BannerAd::Load() {
  if (m_destroyed) return;
  // Set before the event fires, so the handler sees the new state; a failed reload also clears an
  // earlier success.
  m_loaded = m_ads.NextLoadOutcome() == AdLoadOutcome::Loaded;
  Fire(m_loaded ? onLoaded : onFailedToLoad);
}

void BannerAd::Show() {
  if (!m_destroyed) m_visible = true;
}

void BannerAd::Hide() {
  // Kept apart from loading, so a banner hidden before Load() stays hidden once it loads.
  if (!m_destroyed) m_visible = false;
}

void BannerAd::Destroy() {
  m_destroyed = true;
  m_loaded = false;
  m_visible = false;
}

void BannerAd::SimulateClosed() {
  if (!m_destroyed) Fire(onClosed);
}

void InterstitialAd::Load() {
  if (m_destroyed) return;
  m_loaded = m_ads.NextLoadOutcome() == AdLoadOutcome::Loaded;
  Fire(m_loaded ? onLoaded : onFailedToLoad);
}

void InterstitialAd::Show() {
  if (!IsLoaded() || m_ads.ShowingInterstitial()) return;
  m_loaded = false;
  m_showing = true;
}

void InterstitialAd::Destroy() {
  m_destroyed = true;
  m_loaded = false;
  m_showing = false;
}

void InterstitialAd::Close() {
  if (!m_showing) return;
  // Cleared before the event, because Show() refuses while any interstitial counts as showing; an
  // onClosed handler can thus load and show the next one.
  m_showing = false;
  Fire(onClosed);
}

std::shared_ptr<BannerAd> Ads::CreateBanner(const std::string& unitId, BannerSize size) {
  DropExpired(m_banners);
  // The constructor is private and Ads is a friend, so std::make_shared could not call it.
  std::shared_ptr<BannerAd> banner(new BannerAd(*this, unitId, size));
  m_banners.push_back(banner);
  return banner;
}

std::shared_ptr<InterstitialAd> Ads::CreateInterstitial(const std::string& unitId) {
  DropExpired(m_interstitials);
  std::shared_ptr<InterstitialAd> interstitial(new InterstitialAd(*this, unitId));
  m_interstitials.push_back(interstitial);
  return interstitial;
}

std::shared_ptr<BannerAd> Ads::VisibleBanner() const {
  return LastLive(m_banners, [](const BannerAd& banner) { return banner.IsVisible(); });
}

std::shared_ptr<InterstitialAd> Ads::ShowingInterstitial() const {
  return LastLive(m_interstitials, [](const InterstitialAd& ad) { return ad.IsShowing(); });
}

void Ads::CloseInterstitial() {
  // The local shared_ptr keeps the ad alive until Close() returns, even if the handler drops the
  // last other reference.
  if (std::shared_ptr<InterstitialAd> showing = ShowingInterstitial()) showing->Close();
}

}  // namespace engine
