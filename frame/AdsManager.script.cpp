// AdsManager as scripts see it.
#include "frame/AdsManager.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(AdsManager) {
  ZibScript::TypeBuilder<AdUnits>("AdUnits")
      .Field("RewardedAdUnit", &AdUnits::RewardedAdUnit)
      .Field("InterstitialAdUnit", &AdUnits::InterstitialAdUnit)
      .Field("BannerAdUnit", &AdUnits::BannerAdUnit)
      .Constructor<>();
  ZibScript::TypeBuilder<AdsManager>("AdsManager")
      .Base<engine::Component>()
      .Property("Instance", &AdsManager::Instance)
      .Property("IsInitialized", &AdsManager::IsInitialized)
      .Field("MediationAdUnits", &AdsManager::MediationAdUnits)
      .Field("SdkKey", &AdsManager::SdkKey)
      .Field("hasAdUnits", &AdsManager::hasAdUnits)
      .Field("interstitialRequestDelay", &AdsManager::interstitialRequestDelay)
      .Field("isNetworkReachable", &AdsManager::isNetworkReachable)
      .Method("InitAdsSdk", &AdsManager::InitAdsSdk)
      .Method("IsRewardedAdAvailable", &AdsManager::IsRewardedAdAvailable)
      .Method("IsInterstitialAdAvailable", &AdsManager::IsInterstitialAdAvailable)
      .Property("IsInAd", &AdsManager::IsInAd)
      .Property("LastAdSeenDateTime", &AdsManager::LastAdSeenDateTime)
      .Property("BannerSafeHeight", &AdsManager::BannerSafeHeight)
      .Method("RequestRewardedVideo", &AdsManager::RequestRewardedVideo)
      .Method("CloseBanner", &AdsManager::CloseBanner)
      .Method("PauseBanner", &AdsManager::PauseBanner)
      .Method("ResumeBanner", &AdsManager::ResumeBanner)
      .Method("ResetInterstitialCoolDown", &AdsManager::ResetInterstitialCoolDown)
      .Method("AdLoaded", &AdsManager::AdLoaded)
      .Method("AdFailed", &AdsManager::AdFailed)
      .Method("AdComplete", &AdsManager::AdComplete)
      .Method("AdDismissed", &AdsManager::AdDismissed)
      .Method("AdsInitialized", &AdsManager::AdsInitialized)
      .Method("LoadRewarded", &AdsManager::LoadRewarded)
      .Method("TestRewarded", &AdsManager::TestRewarded)
      .Method("TestInterstitial", &AdsManager::TestInterstitial)
      .Method("TestBanner", &AdsManager::TestBanner);
}
