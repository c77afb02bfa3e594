/*
 * Announces an unlocked boost and, on closing, sends its icon flying to the menu's play button.
 * ShowUnlocked creates the popup, blocks input for a moment and fills it through Open. Close runs
 * the callback, schedules the flight and starts the base class's closing animation. The flight
 * outlives the popup, so it works on copied values and looks up the menu again when it begins.
 */
#include "ui/PopUpBoostUnlocked.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "ui/MainMenuScreen.h"
#include "ui/RuzizAdodedIvoriva.h"
#include "ui/UIController.h"
#include "ui/UIEffects.h"
#include "ui/UITool.h"

namespace UI {

namespace {

constexpr float POP_SCALE = 1.15f;
constexpr float POP_DURATION = 0.1f;
constexpr float FX_DURATION = 5.f;

// Looked up at each use, as the flight's steps run later and the menu may be gone by then.
MainMenuScreen* Menu() {
  UIController* ui = UIController::Instance();
  return ui ? ui->MainMenuScreen() : nullptr;
}

void OnIconArrived(engine::Vector3 end) {
  MainMenuScreen* menu = Menu();
  if (engine::Transform* play = menu ? menu->playButton.Get() : nullptr) {
    engine::Ref<engine::Transform> button(play);
    // Starting from normal size keeps a second arrival during the pop from growing an already
    // enlarged button.
    play->SetLocalScale(engine::Vector3::one);
    // Grows the button to 1.15 in 0.1 s, then sets it straight back to 1.
    engine::TransformTweens::Scale(play, POP_SCALE, POP_DURATION).SetLink(play->gameObject()).OnComplete([button] {
      if (engine::Transform* b = button.Get()) b->SetLocalScale(engine::Vector3::one);
    });
  }
  UIController* ui = UIController::Instance();
  if (UIEffects* effects = ui ? ui->Effects() : nullptr) {
    effects->SpawnFX(effects->PopOutFX.Get(), end, menu ? menu->CoinSpawn.Get() : nullptr, FX_DURATION);
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOnce("Coins 10", true, 0.7f, 1.f, 0.05f);
}

}  // namespace

// Returns null, with a warning in the log, when there is no UI controller or no data for the
// boost. Nothing is blocked in that case.
PopUpBoostUnlocked* PopUpBoostUnlocked::ShowUnlocked(::BoostName boost) {
  GameManager* game = GameManager::Instance();
  UIController* ui = UIController::Instance();
  ::BoostController* boosts = game ? game->BoostController.Get() : nullptr;
  const BoostController::BoostData* data = boosts ? boosts->GetBoostData(boost) : nullptr;
  if (!ui || !data) {
    engine::Log::Warning("No boost record for " + ToString(boost) + ": no unlock popup");
    return nullptr;
  }
  PopUpBoostUnlocked* popup = ui->InstantiatePopUp<PopUpBoostUnlocked>();
  // The popup cannot be dismissed during its first second.
  game->BlockAllPlayerInputs();
  // Pairs with the block above. It is not linked to the popup and captures nothing from it, so
  // input comes back even if the popup is destroyed first.
  engine::TweenManager::DelayedCall(INPUT_BLOCK, [] {
    if (GameManager* g = GameManager::Instance()) g->UnblockAllPlayerInputs();
  });
  popup->Open(*data, nullptr);
  return popup;
}

// Fills only the parts that are present. The callback may be empty; Close tests it before calling.
void PopUpBoostUnlocked::Open(const BoostController::BoostData& boostData, std::function<void()> callback) {
  _callback = std::move(callback);
  if (engine::TextLabel* t = _titleText.Get()) t->text = "UNLOCKED!";
  if (engine::TextLabel* t = _nameText.Get()) t->text = boostData.DisplayName;
  if (engine::TextLabel* t = _descriptionText.Get()) t->text = RuzizAdodedIvoriva::PrettyPrintCaption(boostData.BoostDescription);
  if (engine::TextLabel* t = _buttonText.Get()) t->text = "Claim";
  if (engine::Image* image = _boostImage.Get()) image->sprite = boostData.Sprite;
}

void PopUpBoostUnlocked::Start() {
  engine::Button* claim = _claimButton.Get();
  if (!claim) return;
  engine::Ref<PopUpBoostUnlocked> self(this);
  // Claim goes through the virtual OnCloseButtonClicked, so it ends in the same Close as the back
  // action.
  claim->onClick.Subscribe([self] {
    if (PopUpBoostUnlocked* p = self.Get()) p->OnCloseButtonClicked();
  }, this);
}

void PopUpBoostUnlocked::Close() {
  // Taps during the close animation start nothing more.
  if (_closing) return;
  // Set before the callback runs, so a callback that calls Close again returns at once.
  _closing = true;
  if (_callback) _callback();
  // Scheduled before the base Close, which may deactivate the popup immediately.
  StartFlight();
  PopUp::Close();
}

void PopUpBoostUnlocked::StartFlight() const {
  // These locals are what the delayed call captures. Reading the members there would touch a popup
  // that may already be destroyed.
  engine::Ref<engine::GameObject> iconTemplate = _flyingIconTemplate;
  const engine::Image* image = _boostImage.Get();
  engine::Sprite* sprite = image ? image->sprite : nullptr;
  const float factor = _animationDuration;
  const engine::Curve curve = _animationCurve;
  engine::TweenManager::DelayedCall(FLIGHT_DELAY, [iconTemplate, sprite, factor, curve] {
    MainMenuScreen* menu = Menu();
    engine::Transform* spawn = menu ? menu->CoinSpawn.Get() : nullptr;
    engine::Transform* play = menu ? menu->playButton.Get() : nullptr;
    engine::GameObject* original = iconTemplate.Get();
    // The flight is skipped quietly if the menu, either end point or the icon template is missing.
    if (!spawn || !play || !original) return;
    const engine::Vector3 start = spawn->position();
    const engine::Vector3 end = play->position();
    engine::GameObject* icon = engine::Instantiate(original, spawn);
    // Instantiate only sets the parent, so the icon is placed at the spawn point explicitly.
    icon->transform()->SetPosition(start);
    if (auto* picture = icon->GetComponentInChildren<engine::Image>()) picture->sprite = sprite;
    // The distance sets the base time and _animationDuration multiplies it: a factor of 2 makes
    // the flight take twice as long.
    const float duration = UITool::GetMoveDurationWithConstantSpeed(start, end) * factor;
    // The end point is copied into the callback, so the arrival effect appears where the icon was
    // sent.
    UITool::FlyUIWithPath(icon->transform(), start, end, duration, curve, [end] { OnIconArrived(end); });
  });
}

void PopUpBoostUnlocked::RemapReferences(const engine::CloneMap& map) {
  // The base remaps the title, body and canvas group; without it a copy would keep the original's.
  PopUp::RemapReferences(map);
  map.Remap(_titleText);
  map.Remap(_nameText);
  map.Remap(_descriptionText);
  map.Remap(_buttonText);
  map.Remap(_claimButton);
  map.Remap(_boostImage);
  map.Remap(_flyingIconTemplate);
}

}  // namespace UI
