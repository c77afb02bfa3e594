/*
 * Sells extra moves after a failure, with a first offer and a dearer or cheaper second one as the
 * game's settings have it. _failCount ties the parts together: OnShow raises it, Price and Moves
 * choose the offer by it, Continue charges and reports with it, and each level load sets it back
 * to 0. Continue resumes the same board, while closing reloads the level; both end in Hide.
 */
#include "ui/LevelFailedPanel.h"

#include <string>
#include <vector>

#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/draw/Sprite.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "frame/AnalyticsService.h"
#include "frame/CurrencyManager.h"
#include "frame/GameManager.h"
#include "frame/TrackingManager.h"
#include "frame/VarnixEvents.h"
#include "frame/VarnixParameter.h"
#include "ui/CoinPanel.h"

namespace UI {

namespace {

::CurrencyManager* Coins() {
  GameManager* game = GameManager::Instance();
  return game ? game->CurrencyManager.Get() : nullptr;
}

int Balance() {
  ::CurrencyManager* currency = Coins();
  // No currency manager counts as an empty purse, so a positive price can't be paid.
  return currency ? currency->softCurrency.Get() : 0;
}

}  // namespace

// Valid once OnShow has raised the count: 1 means the first offer, anything else the second.
// Before the first showing the count is 0 and this would give the second price.
int LevelFailedPanel::Price() const { return _failCount == 1 ? _firstPrice : _secondPrice; }

int LevelFailedPanel::Moves() const { return _failCount == 1 ? _firstMoves : _secondMoves; }

void LevelFailedPanel::Init() {
  Panel::Init();
  engine::Ref<LevelFailedPanel> self(this);
  if (engine::Button* button = continueButton.Get()) {
    button->onClick.Subscribe([self] {
      if (LevelFailedPanel* p = self.Get()) p->Continue();
    }, this);
  }
  if (engine::Button* button = closeButton.Get()) {
    button->onClick.Subscribe([self] {
      if (LevelFailedPanel* p = self.Get()) p->ReloadLevel();
    }, this);
  }
  // The offers start again with every load of a level.
  if (Grid::LevelView* board = GameLevelView()) {
    board->OnLevelLoaded.Subscribe([self] {
      if (LevelFailedPanel* p = self.Get()) p->_failCount = 0;
    }, this);
  }
  if (GameManager* game = GameManager::Instance()) {
    // Copied once at Init, so later changes to the game's retry settings don't reach this panel.
    _firstMoves = game->FirstRetryMoves;
    _secondMoves = game->SecondRetryMoves;
    _firstPrice = game->FirstRetryPrice;
    _secondPrice = game->SecondRetryPrice;
  }
}

void LevelFailedPanel::OnShow() {
  Panel::OnShow();
  GameManager* game = GameManager::Instance();
  if (game) game->ShowBlur();
  if (UI::CoinPanel* coins = CoinPanel.Get()) coins->Show();
  if (engine::TextLabel* price = ContinuePriceText.Get()) {
    // Runs before the count goes up, hence the test against 0 where Price tests against 1. Both
    // pick the same offer: on the first showing the count is 0 here and 1 afterwards.
    price->text = std::to_string(_failCount == 0 ? _firstPrice : _secondPrice);
  }
  // Everything from here on uses the new count. On the second showing it goes from 1 to 2, so
  // Moves gives _secondMoves and the bonus icon appears.
  ++_failCount;
  if (engine::TextLabel* offer = AddMoveText.Get()) offer->text = engine::Format("Add {0} moves", Moves());

  if (engine::Transform* container = _powerUpContainer.Get()) {
    const bool bonus = _failCount >= 2;
    container->gameObject()->SetActive(bonus);
    if (bonus) {
      // Goes through a copy of the child list, because destroying a child may change the original
      // during the loop. Clearing first keeps icons from piling up over repeated showings.
      for (engine::Transform* child : std::vector<engine::Transform*>(container->children())) {
        engine::Destroy(child->gameObject());
      }
      if (engine::GameObject* iconTemplate = _powerUpIconTemplate.Get()) {
        engine::GameObject* icon = engine::Instantiate(iconTemplate, container);
        // The copy is switched on explicitly, so the template itself can stay inactive.
        icon->SetActive(true);
        engine::Image* image = icon->GetComponentInChildren<engine::Image>();
        if (image && game) image->sprite = game->GetItemData(Grid::Level::Cell::TileItem::FireworkHPU).Image;
      }
    }
  }

  // A balance equal to the price is enough, matching the test in Continue.
  const bool canPay = Balance() >= Price();
  if (engine::Button* button = continueButton.Get()) {
    if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic.Get())) {
      image->sprite = canPay ? _positiveButtonSprite : _negativeButtonSprite;
    }
    button->SetInteractable(canPay);
  }
}

void LevelFailedPanel::Continue() {
  const int price = Price();
  ::CurrencyManager* currency = Coins();
  // Checked again at the press, since the balance may have changed after the button was set up.
  // When it falls short the panel stays open and nothing is spent.
  if (!currency || currency->softCurrency.Get() < price) return;
  currency->softCurrency.Spend(price);

  GameManager* game = GameManager::Instance();
  TrackingManager* tracking = TrackingManager::Instance();
  if (tracking) {
    tracking->TrackResourceSpend("SoftCurrency", price, "Retry" + std::to_string(_failCount));
    AnalyticsParameters parameters;
    Grid::LevelView* board = GameLevelView();
    // The level's details need a save; without one the event is still sent, carrying just the
    // offer's index.
    if (game && game->Save()) {
      parameters.Set(AnalyticsService::PARAMETER_LEVEL, game->Save()->LevelIndex);
      parameters.Set(AnalyticsService::PARAMETER_LEVEL_NAME, game->CurrentLevelFile());
      parameters.Set(VarnixParameter::LevelHash(), game->CurrentLevelHash());
      parameters.Set(VarnixParameter::Attempts(), game->Save()->Attempts);
      parameters.Set(VarnixParameter::Completion(), board ? board->PreciseProgress() : 0);
      parameters.Set(VarnixParameter::LevelPlaytime(), game->LevelplayTime());
    }
    parameters.Set(AnalyticsService::PARAMETER_INDEX, _failCount);
    tracking->LogAppEvent(VarnixEvents::MoreMoves(), std::move(parameters));
  }

  if (Grid::LevelView* board = GameLevelView()) {
    // The moves are added before the level continues, so that it doesn't resume with none.
    board->AddMove(Moves());
    board->ContinueLevel();
  }
  if (game) {
    // The same condition as the icon in OnShow, a count of 2 or more, so the bonus placed is the
    // one that was shown.
    if (_failCount > 1) {
      std::vector<Grid::Level::Cell::TileItem> bonus{Grid::Level::Cell::TileItem::FireworkHPU};
      game->PlacePregamePUsOnRandomCellsIfPossible(bonus);
    }
    // Has to be done here, as OnHide clears the blur only when the editor is changing the level.
    game->HideBlur();
  }
  Hide();
}

void LevelFailedPanel::ReloadLevel() {
  // The load that follows raises OnLevelLoaded, which sets the count back to 0 and makes the first
  // offer available again.
  if (GameManager* game = GameManager::Instance()) game->ReloadLevel();
  Hide();
}

void LevelFailedPanel::OnHide() {
  Panel::OnHide();
  GameManager* game = GameManager::Instance();
  // After a continue the blur is gone already; after a close it stays into the pre-level popup.
  if (game && game->EditorChangeLevel()) game->HideBlur();
  // Pairs with the Show in OnShow, so the coin display goes away on both ways out.
  if (UI::CoinPanel* coins = CoinPanel.Get()) coins->Hide();
}

void LevelFailedPanel::RemapReferences(const engine::CloneMap& map) {
  Panel::RemapReferences(map);
  map.Remap(continueButton);
  map.Remap(closeButton);
  map.Remap(ContinuePriceText);
  map.Remap(AddMoveText);
  map.Remap(CoinPanel);
  map.Remap(_powerUpContainer);
  map.Remap(_powerUpIconTemplate);
}

}  // namespace UI
