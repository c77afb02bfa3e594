// AdsManager as scripts see it.
#include "frame/AdsManager.h"

#include "script/interpreter/ICallable.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/ScriptCallbacks.h"

// Several names here are easy to confuse. IsInitialized only says that a manager instance exists,
// and HasBeenInitialized that InitAdsSdk has started the SDK, not that the SDK has finished.
// InterstitialReady reads the manager's own flag, whereas IsInterstitialAdAvailable returns false
// in every case.
ZIBSCRIPT_REGISTER(AdsManager) {
  // Registered because the MediationAdUnits field has this type. Awake copies the three ids and
  // works out hasAdUnits from them, so a script changing them afterwards does not affect which ads
  // are loaded. SdkKey is read later, in InitAdsSdk, and can be changed until then.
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
      .Method("TestBanner", &AdsManager::TestBanner)
      .Constant("DEFAULT_REWARDED_REQUEST_DELAY", AdsManager::DEFAULT_REWARDED_REQUEST_DELAY)
      .Constant("FIRST_INTERSTITIAL_REQUEST_DELAY", AdsManager::FIRST_INTERSTITIAL_REQUEST_DELAY)
      .Constant("INTERSTITIAL_PRELOAD_SECONDS", AdsManager::INTERSTITIAL_PRELOAD_SECONDS)
      .Constant("BANNER_SCREEN_FRACTION", AdsManager::BANNER_SCREEN_FRACTION)
      .Property("HasBeenInitialized", &AdsManager::HasBeenInitialized)
      .Property("InterstitialReady", &AdsManager::InterstitialReady)
      .Property("RewardedRequestDelay", &AdsManager::RewardedRequestDelay)
      .Property("BannerPauseCount", &AdsManager::BannerPauseCount)
      .Extension("ShowRewarded", +[](AdsManager& ads, const std::string& placement, std::shared_ptr<ZibScript::ICallable> callback) {
      // Wraps the script callable as the std::function<void(bool)> that ShowRewarded takes. It is
      // called with false at once when no video is available; otherwise it is kept until
      // AdComplete reports true or EndCurrentAd reports false.
      ads.ShowRewarded(placement, UI::ScriptBoolAction(std::move(callback)));
      })
      .Extension("ShowErrorPopup", +[](AdsManager& ads, const std::string& message, std::shared_ptr<ZibScript::ICallable> callback) {
      // The same wrapping for the popup's answer. Without a UIController the message is only
      // logged and the callback is not called.
      ads.ShowErrorPopup(message, UI::ScriptBoolAction(std::move(callback)));
      })
      .Unreachable({"ShowInterstitial"}, "its delay override is optional, which scripts have no form for")
      .Unreachable({"ReachabilityCheck", "Sdk", "SetSdk"}, "wiring of a platform service or its test fake, set from C++");
}
