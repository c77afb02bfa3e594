// Hints and shuffles: the best move shown a second after the board settles, and a board without
// moves reshuffled until it offers one.
#include "board/CellView.h"
#include "board/Hint.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "frame/AnalyticsService.h"
#include "frame/ExtensionMethods.h"
#include "frame/GameManager.h"
#include "frame/ItemTypeData.h"
#include "frame/Save.h"
#include "frame/SoundManager.h"
#include "frame/SurfaceTypeData.h"
#include "frame/TrackingManager.h"
#include "frame/VarnixEvents.h"
#include "frame/VarnixParameter.h"
#include "ui/TutoHand.h"
#include "ui/UIController.h"

namespace Grid {

namespace {

// A board still without a move after this many passes gets a disco ball.
constexpr int MAX_SHUFFLE_PASSES = 21;
// The pieces' flight to their new cells, in seconds.
constexpr float SHUFFLE_FLIGHT = 0.8f;

}  // namespace

// Replaces _bestHint with the best move on the board, or leaves it null when there is none, which
// the callers read as a stuck board. The old hint is released first, and the clusters are brought
// up to date before anything is scored.
void LevelView::FindBestHint(bool superHint) {
  if (_hints._bestHint) _hints._bestHint->Release();
  _hints._bestHint = nullptr;
  UpdateMatchingClusters(false);
  if (!_scene._cells) return;
  const int height = _scene._cells->height;
  if (!superHint) {
    const std::optional<Rules::HintChoice> choice = Rules::FindBestHint(_clusters.kinds, _clusters.clusters);
    if (!choice) return;
    Hint* hint = Hint::New();
    // The index counts down the columns: with height 9, cell 29 is x 3, y 2, since 3 * 9 + 2 = 29.
    hint->Cluster = GetCellView(choice->cell / height, choice->cell % height);
    hint->Score = choice->score;
    _hints._bestHint = hint;
    return;
  }
  auto replace = [this](CellView* cell, int score) {
    if (_hints._bestHint) _hints._bestHint->Release();
    _hints._bestHint = Hint::New();
    _hints._bestHint->Cluster = cell;
    _hints._bestHint->Score = score;
  };
  const int width = _scene._cells->width;
  const HeldKinds held(_clusters);
  const HeldWantedColours wanted(_moves);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      CellView* cell = GetCellView(x, y);
      // Needs at least three cells, and a strictly larger size to displace an earlier find, so on
      // a tie the first one in column order stays.
      if (cell && cell->ClusterSize() > 2 && (!_hints._bestHint || _hints._bestHint->Score < cell->ClusterSize()))
        replace(cell, cell->ClusterSize());
    }
  }
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      CellView* cell = GetCellView(x, y);
      if (!cell || !cell->CurrentItem || !cell->CurrentItem->IsPowerUp() || cell->HasAboveSurface() || cell->AreaLocked())
        continue;
      // Power-up scores compete directly with cluster sizes: after a cluster of 5, a power-up
      // needs a score of 6 or more to become the hint.
      const int score = ComputePowerUpScore(cell, nullptr, nullptr);
      if (!_hints._bestHint || _hints._bestHint->Score < score) replace(cell, score);
    }
  }
}

void LevelView::ResetHint() {
  // While the reveal is still pending nothing is highlighted, so the hint is kept and just the
  // delay below is killed. UnloadLevel releases such a hint itself.
  if (_hints._bestHint && !_hints._hintRevealTween.IsActive()) {
    if (CellView* cell = _hints._bestHint->Cluster) {
      cell->ForEachClusterCell([](CellView* c) {
        if (c->CurrentItem) c->CurrentItem->SetHintHighLighted(false);
      });
    }
    _hints._bestHint->Release();
    _hints._bestHint = nullptr;
  }
  _hints._hintRevealTween.Kill();
  _hints._hintRevealTween = engine::Tween();
  _hints._hintsComputed = false;
  _hints._lastHintResetTime = engine::Time::time();
}

void LevelView::RefreshHint() {
  ResetHint();
  UpdateHint();
  GameManager* game = GameManager::Instance();
  // Without a game or a save, hints count as switched on.
  const bool active = game && game->Save() ? game->Save()->HintsActive : true;
  if (!_hints._bestHint || !active || !HintEnabled) return;
  // The delay holds a reference that can turn null, because the board may be gone when the second
  // is over.
  engine::Ref<LevelView> self(this);
  _hints._hintRevealTween = engine::TweenManager::DelayedCall(1.f, [self] {
    LevelView* board = self.Get();
    if (!board) return;
    // Cleared first, so that a later ResetHint sees no pending reveal and does take the highlight
    // off again.
    board->_hints._hintRevealTween = engine::Tween();
    CellView* cell = board->_hints._bestHint ? board->_hints._bestHint->Cluster : nullptr;
    if (!cell) return;
    cell->ForEachClusterCell([](CellView* c) {
      if (c->CurrentItem) c->CurrentItem->SetHintHighLighted(true);
    });
  });
  _hints._hintRevealTween.SetLink(gameObject());
}

void LevelView::ResetRefreshHintTween() {
  _hints._refreshHintTween.Kill();
  _hints._refreshHintTween = engine::Tween();
}

void LevelView::UpdateHint() {
  if (!_load._level) return;
  FindBestHint(_load._level->SuperHints);
  // Holds when a hint was found. On a stuck board the ResetHint inside SolveStuckSituation sets it
  // back to false, so the hints count as not computed after a shuffle.
  _hints._hintsComputed = true;
  if (!_hints._bestHint) {
    SolveStuckSituation();
    return;
  }
  UIController* ui = UIController::Instance();
  UI::TutoHand* hand = ui ? ui->TutoHand() : nullptr;
  CellView* cell = _hints._bestHint->Cluster;
  if (!TutoHand || _path._mouseDown || !hand || !cell) return;
  // A match smaller than two cells is shown as a tap, a larger one as a drag along its longest
  // link.
  if (cell->MatchSize() < 2)
    hand->ShowTap(cell);
  else
    hand->ShowPath(GetLongestLinkThroughCluster(cell));
}

// ---- shuffles ----

void LevelView::SolveStuckSituation() {
  // The tracking event needs a tracker, a game and a save; the shuffle at the end happens with or
  // without them.
  ResetHint();
  GameManager* game = GameManager::Instance();
  if (TrackingManager* tracking = TrackingManager::Instance(); tracking && game && game->Save()) {
    AnalyticsParameters parameters;
    parameters.Set(AnalyticsService::PARAMETER_LEVEL, game->Save()->LevelIndex);
    parameters.Set(VarnixParameter::LevelPlaytime(), game->LevelplayTime());
    parameters.Set(VarnixParameter::MovesMade(), MovesMade());
    parameters.Set(VarnixParameter::Attempts(), game->Save()->Attempts);
    parameters.Set(VarnixParameter::Completion(), PreciseProgress());
    parameters.Set(AnalyticsService::PARAMETER_LEVEL_NAME, game->CurrentLevelFile());
    parameters.Set(VarnixParameter::LevelHash(), game->CurrentLevelHash());
    tracking->LogAppEvent(VarnixEvents::Shuffle(), std::move(parameters));
  }
  ShuffleBoard();
}

void LevelView::ShuffleBoard() {
  if (!_scene._cells) return;
  // A shuffle asked for while one still flies starts from where its pieces are going.
  if (_hints._shuffling) SettleShuffle(false);
  ResetHint();
  // Marks the board as unsettled at once. Until SettleShuffle clears _shuffling, the gravity pass
  // keeps the settled count at zero.
  _gravity._stableFrames = 0;
  _gravity._isStable = false;
  _hints._shuffling = true;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOnce("Swoosh", false, 0.8f, 0.9f, 0.1f);
  // Collected once before the passes: ShuffleItems swaps pieces among these same cells, so the
  // list still fits afterwards. Other one-cell pieces are used when no cell holds a colour or a
  // power-up.
  std::vector<CellView*> cells = GetCellsWithItems(false);
  if (cells.empty()) cells = GetCellsWithItems(true);
  bool found = false;
  // Stops at the first arrangement that offers a move, and its hint stays in _bestHint. If no pass
  // finds one, found stays false and the settling step adds the disco ball.
  for (int pass = 0; pass < MAX_SHUFFLE_PASSES && !found; ++pass) {
    ShuffleItems();
    FindBestHint(false);
    found = _hints._bestHint != nullptr;
  }
  // Every piece already belongs to its new cell; it is drawn there only once it has flown.
  _hints._shuffled.clear();
  for (CellView* cell : cells) {
    Item* piece = cell->CurrentItem;
    if (!piece) continue;
    // The reservation makes the flying piece count as moving in UpdateFallingAbove, and lets
    // SettleShuffle check that the cell still waits for this very piece.
    cell->ReserveCell(piece);
    _hints._shuffled.emplace_back(engine::Ref<CellView>(cell), piece->Handle());
    const engine::Vector3 target = cell->transform()->position();
    if (InstantPlay) {
      piece->transform()->SetPosition(target);
      continue;
    }
    engine::TransformTweens::Move(piece->transform(), target, SHUFFLE_FLIGHT)
        .SetEase(engine::Ease::InOutBack)
        .SetId("Gameplay")
        .SetLink(piece->gameObject());
  }
  engine::Ref<LevelView> self(this);
  engine::Tween settle = DelayedCall(SHUFFLE_FLIGHT, [self, found] {
    if (LevelView* board = self.Get()) board->SettleShuffle(!found);
  });
  // The id and the link go to a delay that is still pending; the id is what SettleShuffle uses to
  // cancel it.
  if (settle.IsActive()) settle.SetId("Shuffle").SetLink(gameObject());
}

// Ends a shuffle, whether its flight has run out or is cut short by another shuffle, a replay or
// an unload. The pending delay is killed first so that it cannot settle a second time. With no
// shuffle recorded the list is empty and no cell changes.
void LevelView::SettleShuffle(bool recover) {
  engine::TweenManager::KillById("Shuffle");
  for (const auto& [cellRef, held] : _hints._shuffled) {
    CellView* cell = cellRef.Get();
    Item* piece = held.Get();
    // Skips an entry whose cell or piece is gone, or whose cell is now reserved for something
    // else.
    if (!cell || !piece || cell->ReservedByItem != piece) continue;
    // Cut short by the end of the level: the piece lands where it was going.
    engine::TweenManager::KillByTarget(piece->transform());
    piece->transform()->SetPosition(cell->transform()->position());
    cell->SetItem(piece, false);
  }
  _hints._shuffled.clear();
  // Comes after the loop because the recovery looks for pieces held by cells, and these have just
  // been put back.
  if (recover) SpawnRecoveryAtom();
  _hints._shuffling = false;
}

void LevelView::ShuffleItems() {
  std::vector<CellView*> cells = GetCellsWithItems(false);
  if (cells.empty()) cells = GetCellsWithItems(true);
  const int count = static_cast<int>(cells.size());
  for (int i = 0; i < count; ++i) {
    // Drawn from engine::Random and not from the level's seeded generators, so a shuffle does not
    // use up numbers of the spawn sequences.
    const int j = engine::Random::Range(0, count);
    if (j == i) continue;
    CellView* a = cells[static_cast<size_t>(i)];
    CellView* b = cells[static_cast<size_t>(j)];
    Item* pa = a->CurrentItem;
    Item* pb = b->CurrentItem;
    // Both cells let go before either takes its new piece, so neither piece is held by two cells
    // during the swap.
    a->ReleaseCell(pa);
    b->ReleaseCell(pb);
    a->SetItem(pb, false);
    b->SetItem(pa, false);
  }
}

// Lists the cells whose piece may change places. Locked cells are left out, and so are those under
// a surface that pieces cannot slide on.
std::vector<CellView*> LevelView::GetCellsWithItems(bool includeGpes) const {
  std::vector<CellView*> cells;
  if (!_scene._cells) return cells;
  for (int x = 0; x < _scene._cells->width; ++x) {
    for (int y = 0; y < _scene._cells->height; ++y) {
      CellView* cell = GetCellView(x, y);
      if (!cell || !cell->CurrentItem || !cell->IsInside() || cell->AreaLocked()) continue;
      if (cell->GetSurfaceGPE() != SurfaceGPE::None && cell->CurrentSurface && !cell->CurrentSurface->SlideableOn) continue;
      const Item* piece = cell->CurrentItem;
      const int kind = static_cast<int>(piece->GetTileItem());
      const bool colourOrPowerUp = kind >= 1 && kind <= 11;
      // A larger piece covers several cells while a swap moves just one, so it is left out even
      // when includeGpes is set.
      const bool oneCell = piece->Data() && piece->Data()->Width == 1 && piece->Data()->Height == 1;
      if (colourOrPowerUp || (includeGpes && oneCell)) cells.push_back(cell);
    }
  }
  return cells;
}

void LevelView::SpawnRecoveryAtom() {
  std::vector<CellView*> cells = GetCellsWithItems(false);
  if (cells.empty()) cells = GetCellsWithItems(true);
  if (cells.empty()) return;
  CellView* cell = ExtensionMethods::RandomItem(cells);
  if (Item* piece = cell->CurrentItem) {
    // Changes the kind of a piece already on the board instead of adding one, so no cell gains or
    // loses its piece.
    piece->SetItem(TileItem::DiscoBallPU);
    piece->PowerUpAppear(1.f);
  }
}

bool LevelView::LevelHasColorItem() const {
  if (!_scene._cells) return false;
  for (const auto& cell : _scene._cells->cells) {
    const CellView* c = cell.Get();
    if (c && c->CurrentItem && ExtensionMethods::IsNonRandomColor(c->CurrentItem->GetTileItem())) return true;
  }
  return false;
}

}  // namespace Grid
