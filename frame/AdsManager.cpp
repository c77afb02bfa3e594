/*
 * Runs the ad flow around the SDK's calls and events. Start waits for the game, InitAdsSdk starts
 * the SDK, and AdsInitialized then requests a rewarded video and may show the banner. FixedUpdate
 * loads interstitials, while RequestRewardedVideo loads rewarded videos and repeats itself after
 * errors. Showing an ad stores its unit in _currentAdUnit, from which the event handlers tell
 * whether an ad is running and of which kind; AdComplete and EndCurrentAd clear it. _lastAdSeen is
 * the clock of the interstitial cooldown.
 */
#include "frame/AdsManager.h"

#include <cctype>

#include "engine/Console.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Screen.h"
#include "engine/tween/TweenManager.h"
#include "frame/AdsEventListener.h"
#include "frame/GameManager.h"
#include "frame/LocalAdsSdk.h"
#include "frame/Save.h"
#include "ui/UIController.h"

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

std::string LongTime(const DateTime& time) {
  return engine::Format("{0:D2}:{1:D2}:{2:D2}", time.Hour(), time.Minute(), time.Second());
}

}  // namespace

AdsManager::AdsManager() : ReachabilityCheck(&engine::Platform::InternetReachable), _lastAdSeen(DateTime::Now()) {}

// ---- lifecycle ----

void AdsManager::Awake() {
  _instance.Reset(this);
  engine::Console::Register("LoadRewarded", this, &AdsManager::LoadRewarded);
  engine::Console::Register("TestRewarded", this, &AdsManager::TestRewarded);
  engine::Console::Register("TestInterstitial", this, &AdsManager::TestInterstitial);
  engine::Console::Register("TestBanner", this, &AdsManager::TestBanner);
  _adsEventListener.Reset(GetComponent<AdsEventListener>());
  _interstitialReady = false;
  _rewardedAdUnit = MediationAdUnits.RewardedAdUnit;
  _interstitialAdUnit = MediationAdUnits.InterstitialAdUnit;
  _bannerAdUnit = MediationAdUnits.BannerAdUnit;
  hasAdUnits = !_rewardedAdUnit.empty() || !_interstitialAdUnit.empty() || !_bannerAdUnit.empty();
  // An SDK passed to SetSdk before Awake is kept. InitAdsSdk needs this pointer, so Awake must run
  // first.
  if (!_sdk) _sdk = std::make_shared<LocalAdsSdk>();
}

void AdsManager::Start() { StartRoutine(WaitForGameAndInit()); }

// InitAdsSdk reads the user id from the save and the cooldown reads GameManager's settings.
// Without a GameManager they would fall back to an empty id and 60 seconds, hence the wait.
engine::Routine AdsManager::WaitForGameAndInit() {
  co_await engine::WaitSeconds{0.1f};
  while (!GameManager::IsInitialized) co_await engine::WaitEndOfFrame{};
  InitAdsSdk();
  ResetInterstitialCoolDown(true);
  _adBlockPopupTime = DateTime::Now();
}

void AdsManager::OnDestroy() {
  engine::Console::UnregisterOwner(this);
  if (_rewardedReloadTween.IsActive()) _rewardedReloadTween.Kill();
  if (_adsCompleteTween.IsActive()) _adsCompleteTween.Kill();
  // Clears the instance only if it is still this one, so a newer manager that took the place in
  // its Awake stays registered.
  if (_instance.Unchecked() == this) _instance.Reset();
}

void AdsManager::FixedUpdate() {
  if (_initialized && SdkReady()) {
    if (_interstitialReady || _interstitialAdUnit.empty()) {
      interstitialRequestDelay = 0;
    } else {
      DateTime now = DateTime::Now();
      // With 60 seconds between interstitials this gives 60 - 30 = 30, so loading starts half a
      // minute after the last ad.
      int preloadAfter = SecondsBetweenInterstitials() - INTERSTITIAL_PRELOAD_SECONDS;
      if (!_isInInterstitial && now > _lastAdSeen.AddSeconds(preloadAfter) &&
          now > _interstitialRequestTime.AddSeconds(interstitialRequestDelay)) {
        engine::Log::Info("Queries interstitial");
        _interstitialRequestTime = now;
        _sdk->LoadInterstitial(_interstitialAdUnit);
        // Unanswered requests back off: the first goes out at once, then the waits are 4, 8, 16
        // seconds and so on. The delay returns to 0 when an interstitial is ready.
        interstitialRequestDelay =
            interstitialRequestDelay < 0.001f ? FIRST_INTERSTITIAL_REQUEST_DELAY : interstitialRequestDelay * 2;
      }
    }
  }
  bool reachable = ReachabilityCheck ? ReachabilityCheck() : false;
  // Reacts only to the step where the network comes back. _adInit holds this off until
  // AdsInitialized has made its own first request.
  if (reachable && !isNetworkReachable && _adInit) RequestRewardedVideo(false, true);
  isNetworkReachable = reachable;
}

void AdsManager::OnApplicationPause(bool paused) {
  // A resume during an ad is ignored, so the running ad's video is not requested again and its
  // cooldown is not reset.
  if (paused || !_initialized || IsInAd()) return;
  engine::Log::Info("Force request new RV after coming back from pause");
  RequestRewardedVideo(false, true);
  ResetInterstitialCoolDown(true);
}

// ---- settings ----

bool AdsManager::ShowAds() const {
  GameManager* game = GameManager::Instance();
  ::Save* save = game ? game->Save() : nullptr;
  return save && save->ShowAds;
}

int AdsManager::SecondsBetweenInterstitials() const {
  GameManager* game = GameManager::Instance();
  return game ? game->SecondsBetweenInterstitials : 60;
}

int AdsManager::SecondsBeforeFirstInterstitial() const {
  GameManager* game = GameManager::Instance();
  return game ? game->SecondsBeforeFirstInterstitial : 60;
}

bool AdsManager::UseBanners() const {
  GameManager* game = GameManager::Instance();
  return game && game->UseBanners;
}

// Runs the action on this manager after the delay. The Ref is checked again when the time is up,
// so the action is dropped if the manager has gone by then.
engine::Tween AdsManager::After(float seconds, std::function<void(AdsManager&)> action) {
  engine::Ref<AdsManager> self(this);
  return engine::TweenManager::DelayedCall(seconds, [self, action = std::move(action)] {
           if (AdsManager* manager = self.Get()) action(*manager);
         }).SetLink(gameObject());
}

// ---- SDK start ----

void AdsManager::InitAdsSdk() {
  // This flag means the start was asked for; _initialized means the SDK reported back. Returning
  // for lack of ad units leaves it false, so a later call can still start the SDK.
  if (_hasBeenInitialized) return;
  if (!hasAdUnits) {
    engine::Log::Warning("No ad units are set: the ads SDK is not started");
    return;
  }
  // Handlers are subscribed before InitializeSdk so that an initialisation event raised during
  // that call is not missed. The key and user id are also set before it.
  if (AdsEventListener* listener = _adsEventListener.Get()) listener->InitCallbacks();
  GameManager* game = GameManager::Instance();
  ::Save* save = game ? game->Save() : nullptr;
  _sdk->SetSdkKey(SdkKey);
  _sdk->SetUserId(save && save->AdsUserID ? *save->AdsUserID : std::string());
  _sdk->InitializeSdk();
  _hasBeenInitialized = true;
}

void AdsManager::AdsInitialized() {
  // Must come before the request, because IsRewardedAdAvailable answers false until it is set.
  _initialized = true;
  RequestRewardedVideo(false, true);
  if (UseBanners() && ShowAds() && SdkReady() && !_bannerAdUnit.empty()) {
    _sdk->CreateBanner(_bannerAdUnit, AdsSdk::BannerPosition::BottomCenter);
    _sdk->SetBannerBackgroundColor(_bannerAdUnit, engine::Color::white);
    _sdk->ShowBanner(_bannerAdUnit);
  }
  _adInit = true;
}

// ---- availability and banner ----

bool AdsManager::IsRewardedAdAvailable() const {
  return _initialized && !_rewardedAdUnit.empty() && _sdk && _sdk->IsRewardedAdReady(_rewardedAdUnit);
}

float AdsManager::BannerSafeHeight() const {
  if (!UseBanners() || _bannerAdUnit.empty()) return 0;
  // A screen 1920 pixels high keeps 192 free.
  return static_cast<float>(engine::Screen::height()) * BANNER_SCREEN_FRACTION;
}

void AdsManager::CloseBanner() {
  if (SdkReady() && !_bannerAdUnit.empty()) _sdk->HideBanner(_bannerAdUnit);
}

void AdsManager::PauseBanner() {
  CloseBanner();
  ++_bannerPauseCpt;
}

// Pauses nest: after two calls to PauseBanner the first resume only lowers the count to 1, and the
// second reaches 0 and shows the banner. A resume without a pause leaves the count at 0.
void AdsManager::ResumeBanner() {
  if (_bannerPauseCpt > 0) --_bannerPauseCpt;
  if (_bannerPauseCpt == 0 && ShowAds() && UseBanners() && SdkReady() && !_bannerAdUnit.empty()) {
    _sdk->ShowBanner(_bannerAdUnit);
  }
}

void AdsManager::TestBanner() {
  if (SdkReady() && !_bannerAdUnit.empty()) _sdk->ShowBanner(_bannerAdUnit);
}

void AdsManager::ResetInterstitialCoolDown(bool startOrResume) {
  DateTime now = DateTime::Now();
  // On start or resume the last ad is dated so that only the shorter first wait remains. With 20
  // seconds before the first and 60 between, it is set to 40 seconds ago, leaving 20. After an ad
  // the full cooldown runs.
  _lastAdSeen = startOrResume ? now.AddSeconds(SecondsBeforeFirstInterstitial() - SecondsBetweenInterstitials()) : now;
}

void AdsManager::ShowErrorPopup(const std::string& message, std::function<void(bool)> callback) {
  UIController* ui = UIController::Instance();
  if (!ui) {
    engine::Log::Warning(message);
    return;
  }
  ui->ShowMessage("", message, "Ok", "", std::move(callback));
}

// ---- rewarded videos ----

void AdsManager::RequestRewardedVideo(bool afterError, bool forceReload) {
  // At most one retry is pending. Another error leaves it to run, while a request from elsewhere
  // cancels it and takes over.
  if (_rewardedReloadTween.IsActive()) {
    if (afterError) return;
    _rewardedReloadTween.Kill();
  }
  bool available = IsRewardedAdAvailable();
  engine::Log::Info(std::string("IsRewardedAdAvailable : ") + TrueFalse(available) + " | Force Reload : " +
                    TrueFalse(forceReload) + " => Requesting a new RV : " + TrueFalse(!available || forceReload));
  if (_rewardedAdUnit.empty()) {
    engine::Log::Warning("No Rewarded Ad Unit set, can't request a RV");
    return;
  }
  if (available && !forceReload) {
    _rewardedRequestDelay = DEFAULT_REWARDED_REQUEST_DELAY;
    return;
  }
  if (_sdk) _sdk->LoadRewardedAd(_rewardedAdUnit);
  if (!afterError) {
    _rewardedRequestDelay = DEFAULT_REWARDED_REQUEST_DELAY;
    return;
  }
  // After an error a load is made at once and a check is set for later. With the default delay the
  // checks come after 2, 4, 8 seconds and so on, each loading again if no video is available. They
  // stop once one is available or AdLoaded cancels the timer.
  _rewardedReloadTween = After(_rewardedRequestDelay, [](AdsManager& m) {
    // Cleared first, because a handle still counted as active would make the call below return at
    // once and end the retries.
    m._rewardedReloadTween = engine::Tween();
    m.RequestRewardedVideo(true, false);
  });
  _rewardedRequestDelay *= 2;
}

void AdsManager::ShowRewarded(const std::string& placement, AdCompleteCallback callback) {
  if (!IsRewardedAdAvailable()) {
    if (callback) callback(false);
    return;
  }
  // The previous ad's delayed cleanup would otherwise clear _isInRewarded while this new video is
  // running.
  if (_adsCompleteTween.IsActive()) _adsCompleteTween.Kill();
  // The callback and unit are stored before the SDK is called, so an event raised during the show
  // finds them. AdComplete or EndCurrentAd later runs the callback.
  _currentAdCallback = std::move(callback);
  _currentPlacement = placement;
  _isInRewarded = true;
  _currentAdUnit = _rewardedAdUnit;
  if (SdkReady() && _sdk->IsRewardedAdReady(_rewardedAdUnit)) _sdk->ShowRewardedAd(_rewardedAdUnit);
}

// ---- interstitials ----

void AdsManager::ShowInterstitial(const std::string& placement, AdCompleteCallback callback, bool force,
                                  std::optional<float> overrideDelay) {
  engine::Log::Warning("IS tried to launch, Placement : " + placement);
  if (!ShowAds()) return;
  DateTime now = DateTime::Now();
  // An override replaces the normal limit: 45 seconds after the last ad, a limit of 60 refuses and
  // an override of 30 passes. Force skips this test but not the ShowAds or loaded checks.
  double limit = overrideDelay ? *overrideDelay : SecondsBetweenInterstitials();
  if ((now - _lastAdSeen).TotalSeconds() <= limit && !force) {
    engine::Log::Info("Interstitial cooldown " + LongTime(_lastAdSeen));
    if (callback) callback(false);
    return;
  }
  if (!_interstitialReady) {
    engine::Log::Info("Interstitial not loaded");
    if (callback) callback(false);
    return;
  }
  std::string name = placement;
  // The cast matters because std::tolower is undefined for negative char values. "LevelEnd"
  // becomes "levelEndInterstitial".
  if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  _currentPlacement = name + "Interstitial";
  // Cleared whether or not the show succeeds, so FixedUpdate will load another.
  _interstitialReady = false;
  if (!SdkReady() || !_sdk->IsInterstitialReady(_interstitialAdUnit)) {
    // Our flag and the SDK disagree: report the ad as not shown instead of waiting forever.
    engine::Log::Warning("Interstitial not ready in the ads SDK");
    _currentPlacement.clear();
    if (callback) callback(false);
    return;
  }
  _isInInterstitial = true;
  _currentAdUnit = _interstitialAdUnit;
  _sdk->ShowInterstitial(_interstitialAdUnit);
  // Reported once, here: the SDK's "displayed" event that follows must not call it again.
  if (callback) callback(true);
  _lastAdSeen = now;
}

// ---- SDK events ----

void AdsManager::AdLoaded(const std::string& adUnitId) {
  // Any id other than the interstitial's is treated as the rewarded video's, which ends its
  // retries and puts the delay back to 2 seconds.
  if (!_interstitialAdUnit.empty() && adUnitId == _interstitialAdUnit) {
    engine::Log::Info("Interstitial ad loaded: " + adUnitId);
    _interstitialReady = true;
    return;
  }
  engine::Log::Info("Rewarded ad loaded: " + adUnitId);
  if (_rewardedReloadTween.IsActive()) _rewardedReloadTween.Kill();
  _rewardedRequestDelay = DEFAULT_REWARDED_REQUEST_DELAY;
}

void AdsManager::AdComplete(const std::string& /*adUnitId*/) {
  engine::Log::Info("Ad complete");
  ResetInterstitialCoolDown(false);
  if (!_currentAdUnit) {
    engine::Log::Warning("Current Ad unit is missing");
    return;
  }
  std::string unit = *_currentAdUnit;
  bool rewarded = IsRewardedUnit(unit);
  // Taken out and emptied before the call, so a later event cannot run the same callback twice. A
  // moved-from std::function has no specified content, hence the explicit nullptr.
  AdCompleteCallback callback = std::move(_currentAdCallback);
  _currentAdCallback = nullptr;
  engine::Log::Info("Ad unit " + unit);
  if (callback) callback(true);
  GameManager* game = GameManager::Instance();
  if (rewarded && game && game->Save()) game->Save()->RewardedAdSeen += 1;
  if (game && game->Save()) game->SaveImmediate();
  if (rewarded) After(1.f, [](AdsManager& m) { m.RequestRewardedVideo(false, true); });
  _currentAdUnit.reset();
  _currentPlacement.clear();
  // IsInAd stays true for another quarter of a second, so a resume arriving just after the ad does
  // not force a reload.
  _adsCompleteTween = After(0.25f, [](AdsManager& m) {
    m._isInRewarded = false;
    m._isInInterstitial = false;
  });
}

// The kind is read before the unit is reset. All state is cleared before the callback runs, so a
// callback that starts a new ad does not have its state wiped here.
void AdsManager::EndCurrentAd() {
  bool rewarded = _currentAdUnit && IsRewardedUnit(*_currentAdUnit);
  AdCompleteCallback callback = std::move(_currentAdCallback);
  _currentAdCallback = nullptr;
  _currentAdUnit.reset();
  _currentPlacement.clear();
  _isInRewarded = false;
  _isInInterstitial = false;
  if (callback) callback(false);
  if (rewarded) {
    RequestRewardedVideo(false, true);
  } else {
    _interstitialReady = false;
  }
}

void AdsManager::AdDismissed(const std::string& /*adUnitId*/) {
  ResetInterstitialCoolDown(false);
  // If AdComplete has already cleared the unit, the ad was finished and closing it only restarts
  // the cooldown. A unit still set means it was closed early.
  if (!_currentAdUnit) return;
  engine::Log::Warning("Video was skipped");
  if (IsRewardedUnit(*_currentAdUnit)) {
    ShowErrorPopup("You need to watch the video until the end to collect your bonus.", [](bool) {});
  }
  EndCurrentAd();
}

void AdsManager::AdFailed(const std::string& errorMsg, const std::string& adUnitId) {
  // Failures of a unit that is not being shown, such as one that failed to load in the background,
  // must not end the current ad.
  if (!_currentAdUnit || adUnitId != *_currentAdUnit) return;
  engine::Log::Warning("Video failed : " + errorMsg);
  if (IsRewardedUnit(*_currentAdUnit)) ShowErrorPopup("Video failed.", [](bool) {});
  EndCurrentAd();
}

// ---- debug commands ----

void AdsManager::LogCallback(bool success) { engine::Log::Info(std::string("Callback: ") + TrueFalse(success)); }

void AdsManager::TestRewarded() { ShowRewarded("star", &AdsManager::LogCallback); }

void AdsManager::TestInterstitial() { ShowInterstitial("star", &AdsManager::LogCallback, true, std::nullopt); }
