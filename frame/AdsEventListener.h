#pragma once
// Routes the ads SDK's events to the AdsManager on the same object, logging each one.

#include <memory>
#include <string>

#include "engine/Component.h"

class AdsManager;
class AdsSdk;

class AdsEventListener : public engine::Component {
  ENGINE_COMPONENT(AdsEventListener)

 public:
  void Awake() override;
  void OnDestroy() override;

  // Subscribes the handlers below to the SDK's events (once per SDK).
  void InitCallbacks();

  void AdsModuleInitialized();
  void RewardedVideoLoaded(const std::string& adUnit);
  void RewardedVideoFailedToLoad(const std::string& adUnit, const std::string& errorMsg);
  void RewardedVideoShown(const std::string& adUnit, const std::string& errorMsg);
  void RewardedVideoClicked(const std::string& adUnit);
  void RewardedVideoRewardUser(const std::string& adUnit);
  void RewardedVideoClosed(const std::string& adUnit);
  void RewardedVideoFailedToShow(const std::string& adUnit, const std::string& errorMsg);
  void InterstitialAdLoaded(const std::string& adUnit);
  void InterstitialAdFailedToLoad(const std::string& adUnit, const std::string& errorMsg);
  void InterstitialShown(const std::string& adUnit);
  void InterstitialClosed(const std::string& adUnit);
  void InterstitialClicked(const std::string& adUnit);

  AdsManager* adsManager() const { return _adsManager.Get(); }

 private:
  void Unsubscribe();

  // Found on the same object at creation.
  engine::Ref<AdsManager> _adsManager;

  // The SDK subscribed to; kept alive while subscribed so unsubscribing is always safe.
  std::shared_ptr<AdsSdk> _subscribedSdk;
};
