#pragma once
// The scene's adverts: a bottom banner and an interstitial on the way back to the chapter menu.
//
//   auto& ads = world.CreateObject("AdmobManager").AddComponent<CAdmobManager>();
//   ads.m_IsRequestBanner = true;   // scene data, set before the scene's build ends
//
// No accessor: callers find the object "AdmobManager". Whatever the adverts do, InterstitialShow()
// ends in a load of "MainMenuScene" on a later frame. An interstitial that was destroyed counts as
// not loaded.
#include <functional>
#include <memory>

#include "engine/platform/ads.h"
#include "engine/scene/component.h"

class CAdmobManager final : public engine::Component {
 public:
  void BannerShow();
  void BannerHide();
  void InterstitialShow();
  void DestoryADS();
  void RequestBanner();
  void RequestInterstitial();
  void HandleOnAdClosed();
  void HandleOnAdFailedToLoad();
  void InterstitialOnAdFailedToLoad();

  bool m_IsRequestBanner = false;
  bool m_IsRequestInterstitial = false;
  bool m_bLoadScene = false;

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "CAdmobManager"; }

 private:
  void HandleAdClosed();
  void DestoryBanner();
  void DestoryInterstitial();
  void LoadMainMenuScene();
  // An advert event handler that does nothing once this manager is gone.
  std::function<void()> Handler(void (CAdmobManager::*method)());

  std::shared_ptr<engine::InterstitialAd> interstitial;
  std::shared_ptr<engine::BannerAd> bannerView;
};
