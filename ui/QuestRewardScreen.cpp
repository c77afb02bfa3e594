/*
 * Runs the reward screen from opening to the last landing. Open stores the rewards and callbacks,
 * fades the screen in and, after a short delay, has BuildDisplays create the tiles and accepts
 * taps. Close takes one tap, blocks input, moves the tiles to the menu and schedules their
 * flights; OnRewardArrived plays the effects of each landing, and a final timer frees the input
 * and reports completion. The stored rewards and their tiles are matched by index, so both lists
 * must keep the same order.
 */
#include "ui/QuestRewardScreen.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/CurrencyManager.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "ui/CoinPanel.h"
#include "ui/MainMenuScreen.h"
#include "ui/QuestRewardDisplay.h"
#include "ui/TextFx_Warp.h"
#include "ui/TextFx_WarpExtensions.h"
#include "ui/UIController.h"
#include "ui/UIEffects.h"
#include "ui/UISmartLayout.h"
#include "ui/UITool.h"

namespace UI {

namespace {

constexpr float OPEN_DELAY = 0.3f;
// The coin counter rolls through at most this many of the coins won.
constexpr int MAX_ROLLED_COINS = 20;

UI::MainMenuScreen* Menu() {
  UIController* ui = UIController::Instance();
  return ui ? ui->MainMenuScreen() : nullptr;
}

void SetTextAlpha(engine::TextLabel* label, float alpha) {
  if (label) label->color.a = alpha;
}

}  // namespace

void QuestRewardScreen::Awake() {
  if (engine::Image* body = _body.Get()) body->gameObject()->SetActive(false);
}

void QuestRewardScreen::Open(const std::vector<QuestRewardDisplayData>& rewards, std::function<void()> callback,
                             std::function<void()> onRewardsComplete) {
  _callback = std::move(callback);
  _onRewardsComplete = std::move(onRewardsComplete);
  _rewardDisplayData = rewards;
  if (SoundManager* sound = SoundManager::Instance()) sound->Play("Win sound 2", false, 1.f, 1.f);

  engine::Image* body = _body.Get();
  // Read before the colour is cleared, because this opacity is the one the fade below returns to.
  const float opacity = body ? body->color.a : 1.f;
  if (body) body->color = engine::Color{0.f, 0.f, 0.f, 0.f};
  if (TextFx_Warp* warp = _titleWarp.Get()) {
    warp->SetTextScale(1.f);
    warp->Active();
  }
  SetTextAlpha(_rewardText.Get(), 0.f);
  SetTextAlpha(_tapToPlayText.Get(), 0.f);
  // Close leaves the group at zero, so a second opening would stay invisible without this.
  if (engine::CanvasGroup* group = _canvasGroup.Get()) group->alpha = 1.f;
  if (body) {
    body->gameObject()->SetActive(true);
    engine::RenderTweens::Fade(body, opacity, 0.25f).SetLink(gameObject());
  }
  if (TextFx_Warp* warp = _titleWarp.Get()) {
    TextFx_WarpExtensions::DOText(warp, 1.f, 1.f)
        .From(0.f)
        .SetDelay(OPEN_DELAY)
        .SetEase(engine::Ease::OutSine)
        .SetLink(gameObject());
  }
  engine::Ref<QuestRewardScreen> self(this);
  // The screen is reached through a reference that is checked when the call fires, as it may be
  // gone by then.
  engine::TweenManager::DelayedCall(OPEN_DELAY, [self] {
    QuestRewardScreen* screen = self.Get();
    if (!screen) return;
    // The tiles come first, since Close ignores a tap while there are none; only then are input
    // and the tap let through.
    screen->BuildDisplays();
    if (GameManager* game = GameManager::Instance()) game->UnblockAllPlayerInputs();
    screen->_clickable = true;
  }).SetLink(gameObject());
}

void QuestRewardScreen::BuildDisplays() {
  _rewardDisplays.clear();
  std::vector<QuestRewardDisplay*> displays;
  if (UISmartLayout* layout = _rewardDisplayParent.Get()) {
    layout->Init(static_cast<int>(_rewardDisplayData.size()), displays);
  }
  // Bounded by both lists, as the layout decides how many tiles it hands back.
  for (std::size_t i = 0; i < displays.size() && i < _rewardDisplayData.size(); ++i) {
    QuestRewardDisplay* display = displays[i];
    // With the default step of 0.15 s, the third tile (index 2) appears after 0.3 s.
    const float delay = _delayBetweenItems * static_cast<float>(i);
    display->Init(_rewardDisplayData[i], false);
    display->TweenApparition(delay);
    display->EnableFX(delay);
    display->InShine(delay);
    _rewardDisplays.emplace_back(display);
  }
  // The hint to tap fades in a second after the reward text, but taps are already accepted before
  // it shows.
  for (auto [label, delay] : {std::pair{_rewardText.Get(), 0.5f}, std::pair{_tapToPlayText.Get(), 1.5f}}) {
    if (!label) continue;
    engine::RenderTweens::Fade(label, 1.f, 0.25f).SetDelay(delay).SetLink(gameObject());
  }
}

void QuestRewardScreen::Close() {
  // Clearing the flag right away makes a second tap do nothing, so no reward can fly twice.
  if (!_clickable || _rewardDisplays.empty()) return;
  _clickable = false;
  GameManager* game = GameManager::Instance();
  if (game) game->BlockAllPlayerInputs();
  UI::MainMenuScreen* menu = Menu();
  engine::Transform* coinTarget = menu ? menu->CoinTarget.Get() : nullptr;
  engine::Transform* playButton = menu ? menu->playButton.Get() : nullptr;
  ::CurrencyManager* currency = game ? game->CurrencyManager.Get() : nullptr;
  const int balance = currency ? currency->softCurrency.Get() : 0;

  float delay = 0.f;
  float lastDuration = 0.f;
  for (std::size_t i = 0; i < _rewardDisplayData.size() && i < _rewardDisplays.size(); ++i) {
    // A copy, because the flight's callbacks outlive this loop and may run after the stored list
    // has changed.
    const QuestRewardDisplayData reward = _rewardDisplayData[i];
    QuestRewardDisplay* display = _rewardDisplays[i].Get();
    if (!display) continue;
    const engine::Vector3 start = display->transform()->position();
    engine::Transform* target = reward.isCurrency ? coinTarget : playButton;
    // With no target the reward flies to where it already is, so its landing still happens.
    const engine::Vector3 end = target ? target->position() : start;
    if (reward.isCurrency && menu && menu->CoinPanel) {
      // The balance already holds the reward: the counter rolls through its last coins.
      const int rolled = std::clamp(reward.amount, 1, MAX_ROLLED_COINS);
      menu->CoinPanel->TweenValue(balance - rolled, balance, 1.f).SetDelay(1.f).SetLink(menu->gameObject());
    }
    // Out of the reward screen, whose opacity fades out below.
    if (menu) display->transform()->SetParent(menu->transform(), true);
    display->DisableFX();
    const float duration = UITool::GetMoveDurationWithConstantSpeed(start, end) * _animationDuration;
    engine::Ref<QuestRewardScreen> self(this);
    engine::Ref<QuestRewardDisplay> flyer(display);
    // The curve is copied so the flight can finish even if the screen is gone; only the landing
    // effects need the screen.
    const engine::Curve curve = _animationCurve;
    engine::TweenManager::DelayedCall(delay, [self, flyer, start, end, duration, curve, reward] {
      QuestRewardDisplay* d = flyer.Get();
      if (!d) return;
      UITool::FlyUIWithPath(d->transform(), start, end, duration, curve, [self, reward, end] {
        if (QuestRewardScreen* screen = self.Get()) screen->OnRewardArrived(reward, end);
      });
    });
    lastDuration = duration;
    delay += _delayBetweenItems;
  }

  std::function<void()> onComplete = _onRewardsComplete;
  // The delay has already moved one step past the last start. With three rewards and flights of 1
  // s, the last starts at 0.3 s and lands at 1.3 s, and this fires at 1 + 0.45 + 0.25 = 1.7 s. It
  // is not linked to the screen, so input is freed even if the screen is destroyed meanwhile.
  engine::TweenManager::DelayedCall(lastDuration + delay + 0.25f, [onComplete] {
    if (GameManager* g = GameManager::Instance()) g->UnblockAllPlayerInputs();
    if (onComplete) onComplete();
  });
  if (_callback) _callback();
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    engine::Ref<engine::Image> body = _body;
    // The body is switched off only once the fade has ended, or the screen would vanish at once.
    engine::RenderTweens::Fade(group, 0.f, 0.3f).SetLink(gameObject()).OnComplete([body] {
      if (engine::Image* b = body.Get()) b->gameObject()->SetActive(false);
    });
  }
}

void QuestRewardScreen::OnRewardArrived(const QuestRewardDisplayData& reward, engine::Vector3 end) {
  SoundManager* sound = SoundManager::Instance();
  if (reward.isCurrency) {
    if (sound) sound->PlayOnce("Coins 10", true, 0.7f, 1.f, 0.05f);
  } else {
    if (sound) sound->Play("PUPop", true, 0.4f, 1.f);
    UI::MainMenuScreen* menu = Menu();
    if (engine::Transform* play = menu ? menu->playButton.Get() : nullptr) {
      engine::Ref<engine::Transform> button(play);
      // A short pulse: the play button grows by 15 percent, then snaps back to full size. Setting
      // the plain scale, not the one it started from, keeps overlapping landings from adding up.
      engine::TransformTweens::Scale(play, 1.15f, 0.1f).SetLink(play->gameObject()).OnComplete([button] {
        if (engine::Transform* b = button.Get()) b->SetLocalScale(engine::Vector3::one);
      });
    }
  }
  UIController* ui = UIController::Instance();
  if (UIEffects* effects = ui ? ui->Effects() : nullptr) effects->SpawnFX(effects->PopOutFX.Get(), end, nullptr, 5.f);
}

// The tiles are left out, as BuildDisplays creates them anew at each opening.
void QuestRewardScreen::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_body);
  map.Remap(_rewardText);
  map.Remap(_tapToPlayText);
  map.Remap(_canvasGroup);
  map.Remap(_rewardDisplayParent);
  map.Remap(_titleWarp);
}

}  // namespace UI
