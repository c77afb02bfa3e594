/*
 * Connects the events of the ads SDK to the AdsManager. InitCallbacks takes the SDK from the
 * manager and subscribes one small handler per event; a handler logs and, where the manager has to
 * know, passes the ad unit on. The SDK in use is remembered in _subscribedSdk, which guards
 * against subscribing twice and tells Unsubscribe where to remove the handlers. InitCallbacks
 * therefore has to run once the manager has an SDK, and again if that SDK is replaced.
 */
#include "frame/AdsEventListener.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "frame/AdsManager.h"
#include "frame/AdsSdk.h"

// A manager that is already assigned wins; otherwise one is looked up through GetComponent. With
// neither, the component removes itself, as its handlers would have nothing to report to.
void AdsEventListener::Awake() {
  if (!_adsManager) _adsManager.Reset(GetComponent<AdsManager>());
  if (!_adsManager) {
    engine::Log::Error("Missing reference to AdsManagerScript.  Please fix in the editor.");
    engine::Destroy(this);
  }
}

// The subscribed lambdas hold a raw this, so they must be gone before the object is.
void AdsEventListener::OnDestroy() { Unsubscribe(); }

// Removes handlers by owner, the this passed as second argument to each Subscribe. An event added
// in InitCallbacks needs its line here too, or its lambda would outlive the listener. Does nothing
// when not subscribed, so it can be called repeatedly.
void AdsEventListener::Unsubscribe() {
  if (!_subscribedSdk) return;
  AdsSdk& sdk = *_subscribedSdk;
  sdk.OnSdkInitializedEvent.UnsubscribeOwner(this);
  sdk.OnRewardedAdLoadedEvent.UnsubscribeOwner(this);
  sdk.OnRewardedAdLoadFailedEvent.UnsubscribeOwner(this);
  sdk.OnRewardedAdDisplayFailedEvent.UnsubscribeOwner(this);
  sdk.OnRewardedAdClickedEvent.UnsubscribeOwner(this);
  sdk.OnRewardedAdReceivedRewardEvent.UnsubscribeOwner(this);
  sdk.OnRewardedAdHiddenEvent.UnsubscribeOwner(this);
  sdk.OnInterstitialLoadedEvent.UnsubscribeOwner(this);
  sdk.OnInterstitialLoadFailedEvent.UnsubscribeOwner(this);
  sdk.OnInterstitialDisplayedEvent.UnsubscribeOwner(this);
  sdk.OnInterstitialHiddenEvent.UnsubscribeOwner(this);
  sdk.OnInterstitialClickedEvent.UnsubscribeOwner(this);
  // Comes last because sdk above is a reference into the object this pointer may be keeping alive.
  _subscribedSdk.reset();
}

void AdsEventListener::InitCallbacks() {
  AdsManager* manager = _adsManager.Get();
  if (!manager) return;
  std::shared_ptr<AdsSdk> sdk = manager->Sdk();
  // Calling again with the same SDK changes nothing, so events are not handled twice. With a
  // different SDK, the old one is let go first.
  if (!sdk || sdk == _subscribedSdk) return;
  Unsubscribe();
  // Sharing ownership keeps the SDK alive until Unsubscribe, even if the manager drops it earlier.
  _subscribedSdk = sdk;
  engine::Log::Info("Subscribing to the ads SDK's OnSdkInitializedEvent");
  using S = const std::string&;
  using E = const AdsSdk::AdError&;
  sdk->OnSdkInitializedEvent.Subscribe([this] { AdsModuleInitialized(); }, this);
  sdk->OnRewardedAdLoadedEvent.Subscribe([this](S unit) { RewardedVideoLoaded(unit); }, this);
  sdk->OnRewardedAdLoadFailedEvent.Subscribe([this](E e) { RewardedVideoFailedToLoad(e.AdUnitId, e.Message); }, this);
  sdk->OnRewardedAdDisplayFailedEvent.Subscribe([this](E e) { RewardedVideoShown(e.AdUnitId, e.Message); }, this);
  sdk->OnRewardedAdClickedEvent.Subscribe([this](S unit) { RewardedVideoClicked(unit); }, this);
  sdk->OnRewardedAdReceivedRewardEvent.Subscribe([this](S unit) { RewardedVideoRewardUser(unit); }, this);
  sdk->OnRewardedAdHiddenEvent.Subscribe([this](S unit) { RewardedVideoClosed(unit); }, this);
  sdk->OnInterstitialLoadedEvent.Subscribe([this](S unit) { InterstitialAdLoaded(unit); }, this);
  sdk->OnInterstitialLoadFailedEvent.Subscribe([this](E e) { InterstitialAdFailedToLoad(e.AdUnitId, e.Message); },
                                               this);
  sdk->OnInterstitialDisplayedEvent.Subscribe([this](S unit) { InterstitialShown(unit); }, this);
  sdk->OnInterstitialHiddenEvent.Subscribe([this](S unit) { InterstitialClosed(unit); }, this);
  sdk->OnInterstitialClickedEvent.Subscribe([this](S unit) { InterstitialClicked(unit); }, this);
}

void AdsEventListener::AdsModuleInitialized() {
  engine::Log::Info("Ads Module Correctly Initialized!");
  // The manager is fetched anew in each handler that needs it and tested, since it may be gone by
  // the time an event arrives.
  if (AdsManager* m = _adsManager.Get()) m->AdsInitialized();
}

void AdsEventListener::RewardedVideoLoaded(const std::string& adUnit) {
  engine::Log::Info("RewardedVideoLoaded");
  if (AdsManager* m = _adsManager.Get()) m->AdLoaded(adUnit);
}

void AdsEventListener::RewardedVideoFailedToLoad(const std::string& adUnit, const std::string& errorMsg) {
  engine::Log::Info("RewardedVideoFailedToLoad");
  // AdFailed takes the message first and the ad unit second, the reverse of this handler's own
  // order. Both are strings, so a swap would still compile.
  if (AdsManager* m = _adsManager.Get()) m->AdFailed(errorMsg, adUnit);
}

void AdsEventListener::RewardedVideoShown(const std::string& /*adUnit*/, const std::string& /*errorMsg*/) {
  engine::Log::Info("RewardedVideoShown");
}

void AdsEventListener::RewardedVideoClicked(const std::string& /*adUnit*/) { engine::Log::Info("RewardedVideoClicked"); }

// The reward event, not the closing of the ad, is what reports a rewarded ad as complete; closing
// goes to AdDismissed separately.
void AdsEventListener::RewardedVideoRewardUser(const std::string& adUnit) {
  engine::Log::Info("RewardedVideoRewardUser");
  if (AdsManager* m = _adsManager.Get()) m->AdComplete(adUnit);
}

void AdsEventListener::RewardedVideoClosed(const std::string& adUnit) {
  // The frame number lets the log show how the closing falls in relation to other events of the
  // same frame.
  engine::Log::Info("RewardedVideoClosed " + std::to_string(engine::Time::frameCount()) + "  " + adUnit);
  if (AdsManager* m = _adsManager.Get()) m->AdDismissed(adUnit);
}

void AdsEventListener::RewardedVideoFailedToShow(const std::string& adUnit, const std::string& errorMsg) {
  engine::Log::Info("RewardedVideoFailedToShow");
  if (AdsManager* m = _adsManager.Get()) m->AdFailed(errorMsg, adUnit);
}

void AdsEventListener::InterstitialAdLoaded(const std::string& adUnit) {
  engine::Log::Info("InterstitialAdLoaded");
  if (AdsManager* m = _adsManager.Get()) m->AdLoaded(adUnit);
}

void AdsEventListener::InterstitialAdFailedToLoad(const std::string& /*adUnit*/, const std::string& errorMsg) {
  engine::Log::Info("InterstitialAdFailedToLoad: " + errorMsg);
}

// An interstitial has no reward event here, so being displayed is what counts as complete. Its
// closing is still reported on its own through AdDismissed.
void AdsEventListener::InterstitialShown(const std::string& adUnit) {
  engine::Log::Info("InterstitialShown");
  if (AdsManager* m = _adsManager.Get()) m->AdComplete(adUnit);
}

void AdsEventListener::InterstitialClosed(const std::string& adUnit) {
  engine::Log::Info("InterstitialClosed");
  if (AdsManager* m = _adsManager.Get()) m->AdDismissed(adUnit);
}

void AdsEventListener::InterstitialClicked(const std::string& /*adUnit*/) { engine::Log::Info("InterstitialClicked"); }
