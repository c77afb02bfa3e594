// The end of a level: the per-frame win and loss test, extra moves, the progress count and the
// last-moves bonus, whose trails turn leftover moves into power-ups.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/ExtensionMethods.h"
#include "frame/GameManager.h"
#include "frame/ItemTypeData.h"
#include "frame/SoundManager.h"
#include "frame/SurfaceTypeData.h"
#include "gameplay/DiscoTrail.h"
#include "gameplay/GarageDoorBlocker.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "ui/IngameScreen.h"
#include "ui/LevelTopPanel.h"
#include "ui/RuzizAdodedIvoriva.h"
#include "ui/UIController.h"

namespace Grid {

namespace {

using SurfaceGPE = Level::Cell::SurfaceGPE;
using TileItem = Level::Cell::TileItem;

// At most this many leftover moves become bonus power-ups.
constexpr int MAX_BONUS_POWER_UPS = 5;
// Each chosen piece starts its trail this long after the one before: five pieces start at 0, 0.2,
// 0.4, 0.6 and 0.8 s, and the running delay ends at 1.0 s.
constexpr float BONUS_SPACING = 0.2f;
constexpr float BONUS_TRAIL_DURATION = 0.2f;
// Counted from the landing of a trail, not from its start: the fifth piece lands at about 1.0 s
// and fires at about 2.0 s.
constexpr float BONUS_FIRE_DELAY = 1.f;
constexpr float SKIP_OPENS_AFTER = 0.5f;
// Added to the running delay, like SKIP_OPENS_AFTER. With five pieces the skip opens at 1.5 s and
// the automatic end starts waiting at 3.0 s, about a second after the last power-up fires.
constexpr float AUTO_END_AFTER = 2.f;
constexpr float AUTO_END_SETTLE = 0.3f;
constexpr float LOSS_DELAY = 1.f;
// Compared with a strict greater-than, so five stable frames are still too few and the sixth
// counts as settled.
constexpr int SETTLED_PASSES = 5;
// Surface kinds, None included: no surface chain has more links.
constexpr int SURFACES = static_cast<int>(SurfaceGPE::Under_Grow) + 1;

// Null as soon as one link of the chain is absent, so callers must test the result.
UI::LevelTopPanel* TopPanel() {
  UIController* ui = UIController::Instance();
  UI::IngameScreen* screen = ui ? ui->InGameScreen() : nullptr;
  return screen ? screen->levelTopPanel.Get() : nullptr;
}

void HideGameplayTutorial() {
  GameManager* game = GameManager::Instance();
  if (UI::RuzizAdodedIvoriva* overlay = game ? game->RuzizAdodedIvoriva.Get() : nullptr)
    overlay->HideGameplayTutorialMarieLouise(false);
}

void Haptic(HapticKind kind) {
  if (GameManager* game = GameManager::Instance()) game->TriggerHaptics(kind, false);
}

// The drawn index is used unchecked, so the list of kinds must hold at least one entry.
TileItem RandomBonusPowerUp() {
  const std::vector<TileItem>& kinds = LevelView::LastHurraPowerUps();
  return kinds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kinds.size())))];
}

// The moves counter's bump when its number changes.
void BumpLabel(engine::TextLabel* label) {
  engine::Transform* t = label->transform();
  // Changes can come faster than a bump lasts. Ending the running one first keeps two tweens from
  // pulling at the same scale, and the new bump still finishes at 1.
  engine::TweenManager::KillByTarget(t);
  engine::Ref<engine::Transform> held(t);
  engine::TransformTweens::Scale(t, 1.2f, 0.1f).SetLink(label->gameObject()).OnComplete([held] {
    if (engine::Transform* tr = held.Get()) engine::TransformTweens::Scale(tr, 1.f, 0.2f).SetLink(tr->gameObject());
  });
}

}  // namespace

// ---- the end test ----

void LevelView::CheckLevelComplete() {
  // This flag makes the outcome final: winning or starting the loss delay clears it, so later
  // frames stop here and neither outcome is raised twice.
  if (!_end._levelPlaying) return;
  // A win does not wait for the board to settle.
  if (ObjectiveManager && ObjectiveManager->AllObjectivesAreCompleted) {
    // The win is tested before the moves, so a last move that meets the objectives wins even with
    // no moves left.
    LevelCompleted();
    HideGameplayTutorial();
    return;
  }
  if (MovesLeft() > 0 || _gravity._stableFrames <= SETTLED_PASSES) return;
  // Out of moves on a settled board: no press is taken while the loss waits.
  _end._levelPlaying = false;
  HideGameplayTutorial();
  // The objective manager serves as the identity of this attempt. Held weakly, it is not kept
  // alive by the wait: if it is replaced, the lock gives null or the comparison fails, and the
  // late call does nothing. The same holds if the playing flag is set again during the delay.
  std::weak_ptr<Objectives::ObjectiveManager> attempt = ObjectiveManager;
  engine::Ref<LevelView> self(this);
  DelayedCall(
      LOSS_DELAY,
      [self, attempt] {
        LevelView* board = self.Get();
        const std::shared_ptr<Objectives::ObjectiveManager> objectives = attempt.lock();
        // A replay or a new load in the meantime is another attempt.
        if (!board || !board->_load._level || !objectives || objectives != board->ObjectiveManager ||
            board->_end._levelPlaying)
          return;
        // Pieces still flying to their goal tiles may have met the objectives meanwhile.
        if (objectives->IsBonusLevel || objectives->AllObjectivesAreCompleted)
          board->LevelCompleted();
        else
          board->LevelFailed();
      },
      gameObject());
}

// Both flags are set and the shuffle is settled before the event goes out, so its listeners see a
// finished level and pieces at rest.
void LevelView::LevelCompleted() {
  _end._levelPlaying = false;
  _end._levelWin = true;
  // The pending end of a shuffle is cut short: its pieces land at once.
  SettleShuffle(false);
  OnLevelCompleted.Invoke();
}

void LevelView::LevelFailed() {
  _end._levelPlaying = false;
  IsLevelFailed = true;
  FailCount += 1;
  // The pending end of a shuffle is cut short: its pieces land at once.
  SettleShuffle(false);
  // Listeners on the board hear of the loss before the game manager does, with the failure flag
  // and the raised count already in place.
  OnLevelFailed.Invoke();
  if (GameManager* game = GameManager::Instance()) game->OnLevelFailed();
}

void LevelView::AddMove(int moves) {
  // Extra moves are taken off the moves made, so that number may drop below zero: 3 made and 5
  // added gives -2. The playing flag is left as it is.
  _load._movesMade -= moves;
  if (UIController* ui = UIController::Instance()) ui->Refresh(false);
}

// ---- the last-moves bonus ----

void LevelView::LastMovesAfterLevelComplete(engine::Vector3 movesPosition, engine::TextLabel* moveText) {
  ResetRefreshHintTween();
  _end._isLastMoves = true;
  if (UI::LevelTopPanel* top = TopPanel()) top->ShowCoins(true);

  // Eight moves left give five power-ups, two give two. With none left the loop is passed over,
  // the delay stays 0 and the end of the bonus is still scheduled.
  const int turns = std::min(MovesLeft(), MAX_BONUS_POWER_UPS);
  float delay = 0.f;
  engine::Ref<LevelView> self(this);
  std::vector<CellView*> candidates;
  for (int i = 0; i < turns; ++i) {
    // The list is rebuilt for every pick, because the previous pick was reserved and, under
    // instant play, its power-up has already been activated on the board.
    candidates.clear();
    if (_scene._cells) {
      for (int x = 0; x < _scene._cells->width; ++x) {
        for (int y = 0; y < _scene._cells->height; ++y) {
          CellView* cell = GetCellView(x, y);
          const Item* piece = cell ? static_cast<Item*>(cell->CurrentItem) : nullptr;
          if (piece && piece->IsColor() && piece->GetProtectionMode() == Item::ProtectionMode::NotProtected)
            candidates.push_back(cell);
        }
      }
    }
    // Running out of colour pieces ends the picking early, and the timers below follow the pieces
    // really picked: three give a delay of 0.6 s, not 1.0 s.
    if (candidates.empty()) break;
    CellView* cell = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    Item* piece = cell->CurrentItem;
    // Reserved, the piece no longer rests on its cell: later picks and searches pass it by.
    piece->ProtectForDestruction();
    cell->ReserveCell(piece);
    if (InstantPlay) {
      piece->SetItem(RandomBonusPowerUp());
      ActivatePowerUpOnCell(piece, cell, false, true);
    } else {
      // The piece may be released and handed out again before the trail starts, lands or fires.
      // The handle then answers none, so each stage asks it anew instead of keeping a raw pointer.
      const ItemHandle held = piece->Handle();
      engine::Ref<CellView> heldCell(cell);
      DelayedCall(
          delay,
          [self, held, heldCell, movesPosition] {
            LevelView* board = self.Get();
            Item* p = held.Get();
            if (!board || !p) return;
            board->ShowTrail(0.f, BONUS_TRAIL_DURATION, movesPosition, p->transform()->position(),
                             [self, held, heldCell] {
                               // The new kind is drawn on landing, so the piece keeps its colour
                               // look while the trail flies. If it is gone by then, nothing is
                               // turned or fired.
                               Item* turned = held.Get();
                               if (!turned) return;
                               turned->SetItem(RandomBonusPowerUp());
                               turned->PowerUpAppear(1.f);
                               // Not a board delay: a skip or a settle lets it fire all the same.
                               engine::TweenManager::DelayedCall(BONUS_FIRE_DELAY, [self, held, heldCell] {
                                 LevelView* b = self.Get();
                                 Item* fired = held.Get();
                                 CellView* c = heldCell.Get();
                                 if (b && fired && c && b->_load._level) b->ActivatePowerUpOnCell(fired, c, false, true);
                               });
                             });
          },
          gameObject());
    }
    delay += BONUS_SPACING;
  }

  // Only the label counts down: the moves left stay as they are.
  if (moveText) {
    if (InstantPlay) {
      moveText->text = std::to_string(0);
    } else {
      engine::Ref<engine::TextLabel> label(moveText);
      // The last number shown is shared with the tween, so the label is bumped only when the
      // rounded value changes. Counting from 8, a value of 7.6 still rounds to 8 and is ignored,
      // while 7.4 writes 7.
      auto shown = std::make_shared<int>(MovesLeft());
      engine::TweenManager::Value(static_cast<float>(MovesLeft()), 0.f, delay, [label, shown](float v) {
        engine::TextLabel* text = label.Get();
        const int now = static_cast<int>(std::lround(v));
        if (!text || now == *shown) return;
        *shown = now;
        BumpLabel(text);
        text->text = std::to_string(now);
      }).SetLink(moveText->gameObject());
    }
  }

  DelayedCall(delay + SKIP_OPENS_AFTER, [self] {
    if (LevelView* board = self.Get()) board->_end._allowSkip = true;
  }, gameObject());
  DelayedCall(delay + AUTO_END_AFTER, [self] {
    GameManager* game = GameManager::Instance();
    if (!game || !self) return;
    // Guided power-ups have no flight yet, so only the settled board is waited for.
    game->WaitForConditionAndDo(
        [self] {
          // A missing board or an unloaded level also ends the wait, which would otherwise go on
          // without end. The action below therefore repeats both tests before it goes on.
          const LevelView* board = self.Get();
          return !board || !board->_load._level || board->_gravity._stableFrames > SETTLED_PASSES;
        },
        [self] {
          LevelView* board = self.Get();
          if (!board || !board->_load._level) return;
          DelayedCall(AUTO_END_SETTLE, [self] {
            if (LevelView* b = self.Get()) b->CompleteLastMoves();
          }, board->gameObject());
        });
  }, gameObject());
}

void LevelView::CompleteLastMoves() {
  // The automatic end stays scheduled even if the bonus was completed earlier, so a second call
  // must do nothing. The flag is set before the event, which also stops a listener that calls back
  // in here.
  if (_end._lastMovesCompleted) return;
  _end._allowSkip = false;
  _end._lastMovesCompleted = true;
  OnLastMovesCompleted.Invoke();
  if (UI::LevelTopPanel* top = TopPanel()) top->ShowCoins(false);
}

// The piece must not be null. It turns into a coin at once, vanishes and flies off after 0.4 s,
// and gives back its cell and returns to the pool 0.25 s later, at about 0.65 s.
void LevelView::DestroyAsLastMovesCoin(Item* item) {
  item->ProtectForDestruction();
  item->SetItem(TileItem::Coin);
  item->PowerUpAppear(0.3f);
  item->Bounce();
  const ItemHandle held = item->Handle();
  engine::Ref<LevelView> self(this);
  DelayedCall(0.4f, [self, held] {
    LevelView* board = self.Get();
    Item* coin = held.Get();
    if (!board || !coin) return;
    // The piece may have left its cell during the wait, so the cell is reserved only if this coin
    // is still the piece on it.
    if (CellView* cell = coin->CurrentCellView; cell && cell->CurrentItem == coin) cell->ReserveCell(coin);
    coin->MatchDisappear();
    coin->FlyToObjective(
        [] {
          if (UI::LevelTopPanel* top = TopPanel()) top->AddCoin();
          if (SoundManager* sound = SoundManager::Instance()) sound->PlayOnce("CoinSingle", true, 0.45f, 1.f, 0.05f);
        },
        true);
    DelayedCall(0.25f, [self, held] {
      LevelView* b = self.Get();
      Item* gone = held.Get();
      if (!b || !gone) return;
      if (CellView* cell = gone->CurrentCellView) cell->ReleaseCell(gone);
      b->RecycleItem(gone);
    });
  });
}

void LevelView::ShowTrail(float delay, float duration, engine::Vector3 start, engine::Vector3 end,
                          std::function<void()> onComplete) {
  // The hue is drawn when the trail is asked for, not when the delay ends. If the board is gone by
  // the end of the delay, the callback is not run.
  const engine::Color color = engine::Color::HSVToRGB(engine::Random::value(), 1.f, 1.f);
  engine::Ref<LevelView> self(this);
  DelayedCall(delay, [self, duration, start, end, color, onComplete = std::move(onComplete)] {
    LevelView* board = self.Get();
    if (!board) return;
    const DiscoTrail* trailTemplate = board->_scene._discoPUFX.Get();
    // Under instant play, or without a trail to fly, only the outcome remains.
    if (InstantPlay || !trailTemplate) {
      if (!InstantPlay) engine::Log::Warning("No trail template on the board: the trail is not shown");
      if (onComplete) onComplete();
      return;
    }
    const engine::Vector3 along = (end - start).normalized();
    engine::GameObject* trail = engine::Instantiate(trailTemplate->gameObject(), start,
                                                    engine::Quaternion::LookRotation(along, engine::Vector3(0.f, 0.f, 1.f)));
    trail->SetActive(true);
    if (auto* disco = trail->GetComponent<DiscoTrail>()) disco->Init(duration, color);
    Haptic(HapticKind::ImpactLight);
    engine::Ref<engine::GameObject> heldTrail(trail);
    engine::TransformTweens::Move(trail->transform(), end, duration)
        .SetEase(engine::Ease::OutQuad)
        .SetId("Gameplay")
        .SetLink(trail)
        .OnComplete([self, heldTrail, end, onComplete] {
          // The outcome runs first and without asking whether the board still exists, so a
          // callback must check what it uses, as the bonus one does.
          if (onComplete) onComplete();
          if (SoundManager* sound = SoundManager::Instance())
            sound->Play(engine::Format("Laser{0}", engine::Random::Range(1, 4)), false, 0.5f, 1.f);
          if (engine::GameObject* t = heldTrail.Get()) engine::Destroy(t);
          LevelView* b = self.Get();
          // The burst needs the board for its template. Without either it is left out, but the
          // haptic below still follows.
          if (const engine::GameObject* burstTemplate = b ? b->_scene._discoPUSelectionFX.Get() : nullptr) {
            engine::GameObject* burst =
                engine::Instantiate(burstTemplate, end, burstTemplate->transform()->rotation());
            burst->SetActive(true);
            engine::Ref<engine::GameObject> heldBurst(burst);
            DelayedCall(1.5f, [heldBurst] {
              if (engine::GameObject* fx = heldBurst.Get()) engine::Destroy(fx);
            }, burst);
          }
          Haptic(HapticKind::SelectionChange);
        });
  }, gameObject());
}

// ---- progress ----

int LevelView::ComputeLifePoints(const Item* item) {
  if (!item) return 0;
  const ItemTypeData* data = item->Data();
  // RandomColor marks a kind that turns into nothing further. Such a piece counts its own life
  // points, at least 1, while other pieces count the links of their chain.
  if (data && data->DestroyInto != TileItem::RandomColor) return ComputeLifePoints(*data);
  return std::max(item->Lifepoints(), 1);
}

int LevelView::ComputeLifePoints(const ItemTypeData& data) {
  const GameManager* game = GameManager::Instance();
  // A kind that turns into a second one, which ends in RandomColor, gives 2: one for itself and
  // one for the step. Without a game manager the chain cannot be followed and the answer is 1.
  int points = 1;
  TileItem next = data.DestroyInto;
  // A chain that loops back in the data would never end; no chain has more links than there are kinds.
  for (int links = 0; game && next != TileItem::RandomColor && links <= Level::Cell::TILE_ITEM_MAX; ++links) {
    ++points;
    next = game->GetItemData(next).DestroyInto;
  }
  return points;
}

// Returns the work left as one sum of goals, gates, pieces, surfaces and queued coins. Under_Grow
// cells go into the out parameter alone, so they do not affect the progress percentage.
int LevelView::PreciseObjectiveCount(int& extraObjectives) const {
  extraObjectives = 0;
  int count = 0;
  if (ObjectiveManager) {
    for (const auto& objective : ObjectiveManager->Objectives) {
      const auto* item = dynamic_cast<const Objectives::ItemObjective*>(objective.get());
      if (item && (ExtensionMethods::IsNonRandomColor(item->Item) || item->Item == TileItem::Toaster))
        count += item->GetAmountLeft();
    }
  }
  for (const auto& gate : _load._garageDoorBlockers)
    if (const GarageDoorBlocker* g = gate.Get()) count += g->RemainingObjective();

  const GameManager* game = GameManager::Instance();
  if (_scene._cells) {
    for (int x = 0; x < _scene._cells->width; ++x) {
      for (int y = 0; y < _scene._cells->height; ++y) {
        const CellView* cell = GetCellView(x, y);
        if (!cell) continue;
        // Colour pieces, power-ups, the unbreakable blocker and toasters count through their goals.
        if (const Item* piece = cell->CurrentItem) {
          const int kind = static_cast<int>(piece->GetTileItem());
          // A large piece is found on each cell it covers but counts at its top-most cell alone:
          // one of two by two cells adds its points once, not four times.
          const bool anchor = piece->TopMostCell == nullptr || piece->TopMostCell == cell;
          if (anchor && (kind < 1 || kind > 12) && piece->GetTileItem() != TileItem::Toaster)
            count += ComputeLifePoints(piece);
        }
        const SurfaceGPE surface = cell->GetSurfaceGPE();
        if (surface == SurfaceGPE::None) continue;
        if (surface == SurfaceGPE::Under_Grow) {
          ++extraObjectives;
          continue;
        }
        ++count;
        // A loop in the surface table would never end.
        const SurfaceTypeData* step = cell->CurrentSurface;
        // The layer on the cell was counted above, and each further layer it breaks into adds one:
        // a surface that turns into another before None counts 2.
        for (int links = 0; game && step && step->DestroyInto != SurfaceGPE::None && links <= SURFACES; ++links) {
          ++count;
          step = &game->GetSurfaceData(step->DestroyInto);
        }
      }
    }
  }
  if (game) {
    for (const auto& queue : _load._itemsToSpawn)
      for (const auto& entry : queue)
        if (entry.first == TileItem::Coin) count += ComputeLifePoints(game->GetItemData(TileItem::Coin));
  }
  return count;
}

int LevelView::PreciseProgress() const {
  // A level that began with nothing to count is complete, and the division below is spared a zero.
  if (_end._initialPreciseObjectivesCount == 0) return 100;
  int extra = 0;
  const double done = static_cast<double>(_end._initialPreciseObjectivesCount - PreciseObjectiveCount(extra)) /
                      static_cast<double>(_end._initialPreciseObjectivesCount);
  // With 40 at the start and 10 left this gives 75. A count that has grown past its start is held
  // at 0. Halves go to the even number in the default rounding mode: 1 of 8 done is 12.5 and gives
  // 12.
  return static_cast<int>(std::nearbyint(std::clamp(done, 0.0, 1.0) * 100.0));
}

void LevelView::GetPreciseObjectives() const {
  int extra = 0;
  const int count = PreciseObjectiveCount(extra);
  engine::Log::Info(engine::Format("Objective count: {0} (extra: {1})", count, extra));
}

}  // namespace Grid
