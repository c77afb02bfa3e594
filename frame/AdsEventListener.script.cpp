// AdsEventListener as scripts see it.
#include "frame/AdsEventListener.h"

#include "frame/AdsManager.h"
#include "script/interpreter/TypeBuilder.h"

// The strings are the names scripts call by, so changing one breaks scripts even though the C++
// still compiles. Each handler takes the ad unit id first, except AdsModuleInitialized, which
// takes nothing. RewardedVideoShown also takes a message, like the failure handlers, while
// InterstitialShown takes the id alone. Awake and OnDestroy are left out of the list, and
// adsManager is bound to its getter only.
ZIBSCRIPT_REGISTER(AdsEventListener) {
  ZibScript::TypeBuilder<AdsEventListener>("AdsEventListener")
      .Base<engine::Component>()
      .Method("InitCallbacks", &AdsEventListener::InitCallbacks)
      .Method("RewardedVideoFailedToShow", &AdsEventListener::RewardedVideoFailedToShow)
      .Method("AdsModuleInitialized", &AdsEventListener::AdsModuleInitialized)
      .Method("RewardedVideoLoaded", &AdsEventListener::RewardedVideoLoaded)
      .Method("RewardedVideoFailedToLoad", &AdsEventListener::RewardedVideoFailedToLoad)
      .Method("RewardedVideoShown", &AdsEventListener::RewardedVideoShown)
      .Method("RewardedVideoClicked", &AdsEventListener::RewardedVideoClicked)
      .Method("RewardedVideoRewardUser", &AdsEventListener::RewardedVideoRewardUser)
      .Method("RewardedVideoClosed", &AdsEventListener::RewardedVideoClosed)
      .Method("InterstitialAdLoaded", &AdsEventListener::InterstitialAdLoaded)
      .Method("InterstitialAdFailedToLoad", &AdsEventListener::InterstitialAdFailedToLoad)
      .Method("InterstitialShown", &AdsEventListener::InterstitialShown)
      .Method("InterstitialClosed", &AdsEventListener::InterstitialClosed)
      .Method("InterstitialClicked", &AdsEventListener::InterstitialClicked)
      .Property("adsManager", &AdsEventListener::adsManager);
}
