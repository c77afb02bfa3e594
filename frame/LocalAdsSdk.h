#pragma once
// Ads on the desktop: ads "load" after a short delay and show as a full-screen card drawn on
// its own canvas, closed with its button; a rewarded card grants its reward once it has been
// on screen for a few seconds. The banner is a strip along the bottom of the screen.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "frame/AdsSdk.h"

namespace engine {
class Button;
class Image;
class TextLabel;
}  // namespace engine

class LocalAdsSdk : public AdsSdk, public std::enable_shared_from_this<LocalAdsSdk> {
 public:
  static constexpr float INIT_DELAY = 0.5f;
  static constexpr float LOAD_DELAY = 1.f;
  static constexpr float REWARD_SECONDS = 5.f;
  static constexpr int BANNER_SORTING_ORDER = 31000;
  static constexpr int CARD_SORTING_ORDER = 32000;

  void SetSdkKey(const std::string& sdkKey) override { _sdkKey = sdkKey; }
  void SetUserId(const std::string& userId) override { _userId = userId; }
  void InitializeSdk() override;
  bool IsInitialized() const override { return _initialized; }

  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;

  void LoadInterstitial(const std::string& adUnitId) override;
  bool IsInterstitialReady(const std::string& adUnitId) const override;
  void ShowInterstitial(const std::string& adUnitId) override;

  void LoadRewardedAd(const std::string& adUnitId) override;
  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void ShowRewardedAd(const std::string& adUnitId) override;

  // The card on screen, or none; CloseCard does what its close button does.
  engine::GameObject* Card() const { return _card.Get(); }
  engine::Button* CloseButton() const { return _closeButton.Get(); }
  void CloseCard();
  engine::GameObject* Banner() const { return _banner.Get(); }

 private:
  struct Slot {
    bool loading = false;
    bool ready = false;
  };
  enum class Format { Interstitial, Rewarded };

  // Runs `action` after `delay` real seconds while this SDK still exists.
  engine::Tween Later(float delay, std::function<void(LocalAdsSdk&)> action);
  void Load(Format format, const std::string& adUnitId);
  void OpenCard(Format format, const std::string& adUnitId, const std::string& caption);

  bool _initialized = false;
  bool _initializing = false;
  std::string _sdkKey;
  std::string _userId;
  std::map<std::string, Slot> _interstitials;
  std::map<std::string, Slot> _rewarded;

  engine::Ref<engine::GameObject> _card;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::TextLabel> _cardLabel;
  Format _cardFormat = Format::Interstitial;
  std::string _cardUnit;
  engine::Tween _rewardTimer;

  engine::Ref<engine::GameObject> _banner;
  engine::Ref<engine::Image> _bannerImage;
  std::string _bannerUnit;
};
