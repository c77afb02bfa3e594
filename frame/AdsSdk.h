#pragma once
// The ads mediation SDK as the game sees it: calls, and events raised on the main thread.
// On the desktop the SDK is LocalAdsSdk; tests use a recording fake.

#include <string>

#include "engine/Event.h"
#include "engine/Math.h"

class AdsSdk {
 public:
  enum class BannerPosition { BottomCenter };
  struct AdError {
    std::string AdUnitId;
    std::string Message;
  };

  virtual ~AdsSdk() = default;

  virtual void SetSdkKey(const std::string& sdkKey) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;

  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;

  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

  // Each event carries the ad unit id, with the error message for failures.
  engine::Event<> OnSdkInitializedEvent;
  engine::Event<std::string> OnRewardedAdLoadedEvent;
  engine::Event<AdError> OnRewardedAdLoadFailedEvent;
  engine::Event<AdError> OnRewardedAdDisplayFailedEvent;
  engine::Event<std::string> OnRewardedAdClickedEvent;
  engine::Event<std::string> OnRewardedAdReceivedRewardEvent;
  engine::Event<std::string> OnRewardedAdHiddenEvent;
  engine::Event<std::string> OnInterstitialLoadedEvent;
  engine::Event<AdError> OnInterstitialLoadFailedEvent;
  engine::Event<std::string> OnInterstitialDisplayedEvent;
  engine::Event<std::string> OnInterstitialHiddenEvent;
  engine::Event<std::string> OnInterstitialClickedEvent;
};
