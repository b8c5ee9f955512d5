// The scene's adverts over the ads layer. Events only destroy adverts and set flags; the scene
// load that follows an interstitial happens in OnUpdate, on a later frame.
#include "shell/managers/admob_manager.h"

#include "engine/scene/engine.h"

namespace {

constexpr const char* kBannerUnitId = SANSU4_BANNER_UNIT_ID;
constexpr const char* kInterstitialUnitId = SANSU4_INTERSTITIAL_UNIT_ID;

}  // namespace

void CAdmobManager::OnCreate() {
  m_bLoadScene = false;
  interstitial = nullptr;
  bannerView = nullptr;
  if (m_IsRequestInterstitial) RequestInterstitial();
  if (m_IsRequestBanner) RequestBanner();
}

void CAdmobManager::OnUpdate() {
  if (!m_bLoadScene) return;
  m_bLoadScene = false;
  LoadMainMenuScene();
}

// The adverts end with their scene.
void CAdmobManager::OnDestroy() { DestoryADS(); }

void CAdmobManager::RequestInterstitial() {
  DestoryInterstitial();
  std::shared_ptr<engine::InterstitialAd> ad = World().Ads().CreateInterstitial(kInterstitialUnitId);
  interstitial = ad;
  ad->onClosed = Handler(&CAdmobManager::HandleAdClosed);
  ad->onFailedToLoad = Handler(&CAdmobManager::InterstitialOnAdFailedToLoad);
  ad->Load();
}

void CAdmobManager::RequestBanner() {
  DestoryBanner();
  const engine::BannerSize size = engine::BannerSize::AnchoredAdaptive(World().App().ScreenWidth());
  std::shared_ptr<engine::BannerAd> banner = World().Ads().CreateBanner(kBannerUnitId, size);
  bannerView = banner;
  banner->onFailedToLoad = Handler(&CAdmobManager::HandleOnAdFailedToLoad);
  banner->onClosed = Handler(&CAdmobManager::HandleOnAdClosed);
  banner->Load();
  // Hidden until the scene asks for it; a failed load has already dropped it.
  if (bannerView) bannerView->Hide();
}

void CAdmobManager::BannerShow() {
  if (bannerView) bannerView->Show();
}

void CAdmobManager::BannerHide() {
  if (bannerView) bannerView->Hide();
}

void CAdmobManager::InterstitialShow() {
  // A destroyed interstitial reads as not loaded: it is never asked to show.
  if (m_IsRequestInterstitial && interstitial && interstitial->IsLoaded()) {
    DestoryBanner();
    interstitial->Show();
    // The scene changes when the advert is closed; one that could not go on screen never closes.
    if (interstitial && interstitial->IsShowing()) return;
  }
  DestoryInterstitial();
  DestoryBanner();
  m_bLoadScene = true;
}

void CAdmobManager::DestoryADS() {
  DestoryInterstitial();
  DestoryBanner();
}

void CAdmobManager::DestoryBanner() {
  if (!bannerView) return;
  bannerView->onFailedToLoad = nullptr;
  bannerView->Hide();
  bannerView->Destroy();
  bannerView = nullptr;
}

void CAdmobManager::DestoryInterstitial() {
  if (!interstitial) return;
  interstitial->onClosed = nullptr;
  interstitial->onFailedToLoad = nullptr;
  interstitial->Destroy();
  interstitial = nullptr;
}

void CAdmobManager::HandleOnAdFailedToLoad() {
  if (bannerView) {
    bannerView->Hide();
    bannerView->Destroy();
    bannerView = nullptr;
  }
  m_IsRequestBanner = false;
}

void CAdmobManager::HandleOnAdClosed() {
  m_IsRequestBanner = false;
  DestoryBanner();
}

void CAdmobManager::InterstitialOnAdFailedToLoad() {
  if (interstitial) {
    interstitial->Destroy();
    interstitial = nullptr;
  }
  m_IsRequestInterstitial = false;
}

void CAdmobManager::HandleAdClosed() {
  DestoryInterstitial();
  DestoryBanner();
  m_bLoadScene = true;
}

std::function<void()> CAdmobManager::Handler(void (CAdmobManager::*method)()) {
  return [self = engine::Ref<CAdmobManager>(this), method] {
    if (CAdmobManager* manager = self.Get()) (manager->*method)();
  };
}

void CAdmobManager::LoadMainMenuScene() { World().LoadScene("MainMenuScene"); }
