/*
 * Plays the part of an ad network with timers and canvases of its own. InitializeSdk and Load
 * finish through Later, whose action sets the state and then raises the event. Showing an ad uses
 * up its ready slot and opens a card; interstitials and rewarded ads share that one card, so a
 * second can't open until CloseCard has run. The banner is separate and obeys calls only for the
 * unit it was created with.
 */
#include "frame/LocalAdsSdk.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::Vector2;

// Pins an object to a part of its parent: with size delta and offset at zero, the anchors alone
// set the rectangle. The object must already have a RectTransform.
engine::RectTransform* Stretch(engine::GameObject* go, Vector2 anchorMin, Vector2 anchorMax) {
  auto* rt = go->GetComponent<engine::RectTransform>();
  rt->SetAnchorMin(anchorMin);
  rt->SetAnchorMax(anchorMax);
  rt->SetSizeDelta(Vector2(0, 0));
  rt->SetAnchoredPosition(Vector2(0, 0));
  return rt;
}

engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
  engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>(name);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = sortingOrder;
  return root;
}

engine::TextLabel* MakeLabel(engine::GameObject* parent, const std::string& text, float size, engine::Color color) {
  engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Label", parent->transform());
  Stretch(go, Vector2(0, 0), Vector2(1, 1));
  auto* label = go->AddComponent<engine::TextLabel>();
  label->text = text;
  label->fontSize = size;
  label->color = color;
  label->alignment = engine::TextAlignment::Center;
  // Otherwise the label, which covers its whole parent, could take the touch meant for the close
  // button under it.
  label->raycastTarget = false;
  return label;
}

}  // namespace

// The callback holds only a weak pointer, so a pending timer doesn't keep the SDK alive. This
// needs the SDK to be owned by a shared_ptr; without one the lock fails and the action never runs.
engine::Tween LocalAdsSdk::Later(float delay, std::function<void(LocalAdsSdk&)> action) {
  std::weak_ptr<LocalAdsSdk> weak = weak_from_this();
  return engine::TweenManager::DelayedCall(
      delay,
      [weak, action = std::move(action)] {
        if (std::shared_ptr<LocalAdsSdk> self = weak.lock()) action(*self);
      },
      true);
}

void LocalAdsSdk::InitializeSdk() {
  if (_initialized || _initializing) return;
  _initializing = true;
  Later(INIT_DELAY, [](LocalAdsSdk& sdk) {
    // Both flags change before the event, so a handler that asks IsInitialized gets true.
    sdk._initializing = false;
    sdk._initialized = true;
    sdk.OnSdkInitializedEvent.Invoke();
  });
}

// ---- banner ----

void LocalAdsSdk::CreateBanner(const std::string& adUnitId, BannerPosition /*position*/) {
  if (engine::GameObject* old = _banner.Get()) engine::Destroy(old);
  engine::GameObject* root = MakeCanvas("Ad Banner", BANNER_SORTING_ORDER);
  // Stays hidden until ShowBanner is called for this unit.
  root->SetActive(false);
  engine::GameObject* strip = engine::GameObject::CreateWith<engine::RectTransform>("Strip", root->transform());
  // The height the game keeps free for it: a tenth of the screen.
  Stretch(strip, Vector2(0, 0), Vector2(1, 0.1f));
  auto* image = strip->AddComponent<engine::Image>();
  MakeLabel(strip, "Ad banner", 28.f, engine::Color::gray);
  _banner.Reset(root);
  _bannerImage.Reset(image);
  _bannerUnit = adUnitId;
}

void LocalAdsSdk::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
  if (adUnitId == _bannerUnit && _bannerImage) _bannerImage->color = color;
}

void LocalAdsSdk::ShowBanner(const std::string& adUnitId) {
  if (adUnitId == _bannerUnit && _banner) _banner->SetActive(true);
}

void LocalAdsSdk::HideBanner(const std::string& adUnitId) {
  if (adUnitId == _bannerUnit && _banner) _banner->SetActive(false);
}

// ---- loading ----

void LocalAdsSdk::Load(Format format, const std::string& adUnitId) {
  Slot& slot = (format == Format::Interstitial ? _interstitials : _rewarded)[adUnitId];
  if (slot.loading) return;
  slot.loading = true;
  // Asking again for an ad that was ready makes it unready until the delay ends.
  slot.ready = false;
  Later(LOAD_DELAY, [format, adUnitId](LocalAdsSdk& sdk) {
    Slot& s = (format == Format::Interstitial ? sdk._interstitials : sdk._rewarded)[adUnitId];
    // Cleared before the events, so a handler can call Load again at once without being turned
    // away.
    s.loading = false;
    // Checked when the delay ends, not when the load was asked for. A load at 0 s with
    // InitializeSdk at 0.2 s succeeds: the SDK is ready at 0.7 s and the load ends at 1 s.
    if (!sdk._initialized) {
      const std::string error = "The ads SDK is not initialised";
      if (format == Format::Interstitial) {
        sdk.OnInterstitialLoadFailedEvent.Invoke(AdError{adUnitId, error});
      } else {
        sdk.OnRewardedAdLoadFailedEvent.Invoke(AdError{adUnitId, error});
      }
      return;
    }
    s.ready = true;
    if (format == Format::Interstitial) {
      sdk.OnInterstitialLoadedEvent.Invoke(adUnitId);
    } else {
      sdk.OnRewardedAdLoadedEvent.Invoke(adUnitId);
    }
  });
}

void LocalAdsSdk::LoadInterstitial(const std::string& adUnitId) { Load(Format::Interstitial, adUnitId); }
void LocalAdsSdk::LoadRewardedAd(const std::string& adUnitId) { Load(Format::Rewarded, adUnitId); }

bool LocalAdsSdk::IsInterstitialReady(const std::string& adUnitId) const {
  // find adds no slot for an unknown unit, which operator[] would do.
  auto it = _interstitials.find(adUnitId);
  return it != _interstitials.end() && it->second.ready;
}

bool LocalAdsSdk::IsRewardedAdReady(const std::string& adUnitId) const {
  auto it = _rewarded.find(adUnitId);
  return it != _rewarded.end() && it->second.ready;
}

// ---- showing ----

void LocalAdsSdk::ShowInterstitial(const std::string& adUnitId) {
  if (!IsInterstitialReady(adUnitId) || _card) {
    engine::Log::Warning("No interstitial to show for " + adUnitId);
    return;
  }
  // One load pays for one showing; the next needs a new LoadInterstitial.
  _interstitials[adUnitId].ready = false;
  OpenCard(Format::Interstitial, adUnitId, "Advertisement");
  OnInterstitialDisplayedEvent.Invoke(adUnitId);
}

void LocalAdsSdk::ShowRewardedAd(const std::string& adUnitId) {
  if (!IsRewardedAdReady(adUnitId) || _card) {
    OnRewardedAdDisplayFailedEvent.Invoke(AdError{adUnitId, _card ? "Another ad is on screen" : "No rewarded ad loaded"});
    return;
  }
  _rewarded[adUnitId].ready = false;
  OpenCard(Format::Rewarded, adUnitId, "Rewarded video\nWatch it to the end for your reward");
  _rewardTimer = Later(REWARD_SECONDS, [adUnitId](LocalAdsSdk& sdk) {
    if (!sdk._card || sdk._cardUnit != adUnitId) return;
    if (sdk._cardLabel) sdk._cardLabel->text = "Rewarded video\nReward earned";
    sdk.OnRewardedAdReceivedRewardEvent.Invoke(adUnitId);
  });
}

void LocalAdsSdk::OpenCard(Format format, const std::string& adUnitId, const std::string& caption) {
  engine::GameObject* root = MakeCanvas("Ad Card", CARD_SORTING_ORDER);
  // The close button must answer the pointer even before the interface has its event system.
  if (!engine::EventSystem::current()) root->AddComponent<engine::EventSystem>();
  engine::GameObject* back = engine::GameObject::CreateWith<engine::RectTransform>("Background", root->transform());
  Stretch(back, Vector2(0, 0), Vector2(1, 1));
  // The card takes every touch, as a real full-screen ad does.
  back->AddComponent<engine::Image>()->color = engine::Color(0.08f, 0.08f, 0.12f, 0.96f);
  _cardLabel.Reset(MakeLabel(back, caption, 40.f, engine::Color::white));

  engine::GameObject* close = engine::GameObject::CreateWith<engine::RectTransform>("Close", root->transform());
  auto* rt = close->GetComponent<engine::RectTransform>();
  // Anchors and pivot sit in the top right corner, so the offset of -20 leaves a margin of 20
  // units between the 160 by 80 button and both edges.
  rt->SetAnchorMin(Vector2(1, 1));
  rt->SetAnchorMax(Vector2(1, 1));
  rt->SetPivot(Vector2(1, 1));
  rt->SetSizeDelta(Vector2(160, 80));
  rt->SetAnchoredPosition(Vector2(-20, -20));
  close->AddComponent<engine::Image>()->color = engine::Color(0.3f, 0.3f, 0.35f, 1.f);
  auto* button = close->AddComponent<engine::Button>();
  MakeLabel(close, "Close", 32.f, engine::Color::white);
  std::weak_ptr<LocalAdsSdk> weak = weak_from_this();
  button->onClick.Subscribe([weak] {
    if (std::shared_ptr<LocalAdsSdk> self = weak.lock()) self->CloseCard();
  });

  _card.Reset(root);
  _closeButton.Reset(button);
  _cardFormat = format;
  _cardUnit = adUnitId;
}

void LocalAdsSdk::CloseCard() {
  engine::GameObject* card = _card.Get();
  if (!card) return;
  engine::Destroy(card);
  // Cleared before the hidden event, so a handler can show the next ad straight away.
  _card.Reset();
  _closeButton.Reset();
  _cardLabel.Reset();
  // Closing before the 5 seconds are up gives no reward. Left running, the timer could reward a
  // later card of the same unit, since its own check compares only the unit.
  if (_rewardTimer.IsActive()) _rewardTimer.Kill();
  // A copy, because a handler that opens another card overwrites _cardUnit during the call.
  std::string unit = _cardUnit;
  if (_cardFormat == Format::Rewarded) {
    OnRewardedAdHiddenEvent.Invoke(unit);
  } else {
    OnInterstitialHiddenEvent.Invoke(unit);
  }
}
