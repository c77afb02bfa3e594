#pragma once
// Drives the ads mediation SDK: starts it once the game is initialised, shows the banner,
// keeps a rewarded video loaded, preloads an interstitial shortly before the cooldown between
// interstitials ends, and shows either format with a completion callback.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "frame/AdUnits.h"
#include "frame/AdsSdk.h"
#include "frame/DateTime.h"

class AdsEventListener;
class GameManager;
class Save;

class AdsManager : public engine::Component {
  ENGINE_COMPONENT(AdsManager)

 public:
  using AdCompleteCallback = std::function<void(bool success)>;

  static constexpr float DEFAULT_REWARDED_REQUEST_DELAY = 2.f;
  static constexpr float FIRST_INTERSTITIAL_REQUEST_DELAY = 4.f;
  // The interstitial preload starts this long before the cooldown ends.
  static constexpr int INTERSTITIAL_PRELOAD_SECONDS = 30;
  static constexpr float BANNER_SCREEN_FRACTION = 0.1f;

  // ---- settings (set by the scene before the component is created) ----
  // The store's ad unit ids, copied at creation.
  AdUnits MediationAdUnits;
  // The SDK's key: a build setting, handed to the SDK before its initialisation.
  std::string SdkKey;
  // Internet reachability as seen at each physics step.
  std::function<bool()> ReachabilityCheck;

  // ---- state read by the interface and scripts ----
  bool hasAdUnits = false;
  float interstitialRequestDelay = 0;
  bool isNetworkReachable = false;

  AdsManager();

  static AdsManager* Instance() { return _instance.Get(); }
  static bool IsInitialized() { return _instance.Get() != nullptr; }

  // The SDK; the desktop's local one unless another was set before the SDK start.
  const std::shared_ptr<AdsSdk>& Sdk() const { return _sdk; }
  void SetSdk(std::shared_ptr<AdsSdk> sdk) { _sdk = std::move(sdk); }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void InitAdsSdk();
  void ShowInterstitial(const std::string& placement, AdCompleteCallback callback, bool force,
                        std::optional<float> overrideDelay = std::nullopt);
  void ShowRewarded(const std::string& placement, AdCompleteCallback callback);
  bool IsRewardedAdAvailable() const;
  bool IsInterstitialAdAvailable() const { return false; }
  bool IsInAd() const { return _isInRewarded || _isInInterstitial; }
  DateTime LastAdSeenDateTime() const { return _lastAdSeen; }
  // Pixels kept free at the bottom of the screen for the banner.
  float BannerSafeHeight() const;
  void RequestRewardedVideo(bool afterError, bool forceReload);
  void CloseBanner();
  void PauseBanner();
  void ResumeBanner();
  void ResetInterstitialCoolDown(bool startOrResume);
  void ShowErrorPopup(const std::string& message, std::function<void(bool)> callback);

  // ---- SDK event handlers (called by AdsEventListener) ----
  void AdLoaded(const std::string& adUnitId);
  void AdFailed(const std::string& errorMsg, const std::string& adUnitId);
  void AdComplete(const std::string& adUnitId);
  void AdDismissed(const std::string& adUnitId);
  void AdsInitialized();

  // ---- debug commands ----
  void LoadRewarded() { RequestRewardedVideo(false, true); }
  void TestRewarded();
  void TestInterstitial();
  void TestBanner();

  bool HasBeenInitialized() const { return _hasBeenInitialized; }
  bool InterstitialReady() const { return _interstitialReady; }
  float RewardedRequestDelay() const { return _rewardedRequestDelay; }
  int BannerPauseCount() const { return _bannerPauseCpt; }

 private:
  engine::Routine WaitForGameAndInit();
  bool ShowAds() const;
  int SecondsBetweenInterstitials() const;
  int SecondsBeforeFirstInterstitial() const;
  bool UseBanners() const;
  bool SdkReady() const { return _sdk && _sdk->IsInitialized(); }
  bool IsRewardedUnit(const std::string& unit) const { return !_rewardedAdUnit.empty() && unit == _rewardedAdUnit; }
  // Steps shared by a dismissed and a failed ad: callback false, the ad forgotten, the next
  // rewarded video requested or the interstitial marked used.
  void EndCurrentAd();
  engine::Tween After(float seconds, std::function<void(AdsManager&)> action);
  static void LogCallback(bool success);

  static inline engine::Ref<AdsManager> _instance;

  engine::Ref<AdsEventListener> _adsEventListener;
  std::shared_ptr<AdsSdk> _sdk;
  bool _hasBeenInitialized = false;
  bool _interstitialReady = false;
  std::string _rewardedAdUnit;
  std::string _interstitialAdUnit;
  std::string _bannerAdUnit;
  bool _initialized = false;
  bool _adInit = false;
  DateTime _interstitialRequestTime;
  float _rewardedRequestDelay = DEFAULT_REWARDED_REQUEST_DELAY;
  engine::Tween _rewardedReloadTween;
  int _bannerPauseCpt = 0;
  DateTime _lastAdSeen;
  AdCompleteCallback _currentAdCallback;
  std::optional<std::string> _currentAdUnit;
  std::string _currentPlacement;
  bool _isInRewarded = false;
  bool _isInInterstitial = false;
  engine::Tween _adsCompleteTween;
  DateTime _adBlockPopupTime;
};
