// The board's destruction chain: hits on cells and the pieces they destroy, transform or wound.
// A destroyed piece reports itself, disappears, touches its own surface and its four neighbours,
// and lets its cell collapse after its visual's delay.
#include <algorithm>
#include <string>

#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "frame/ItemTypeData.h"
#include "frame/SoundManager.h"
#include "gameplay/GarageDoorBlocker.h"
#include "gameplay/Objectives/ItemObjectiveReport.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "ui/IngameScreen.h"
#include "ui/LevelTopPanel.h"
#include "ui/FlyToUIAnimations.h"
#include "ui/UIController.h"

namespace Grid {

namespace {

using TileColor = Level::Cell::TileColor;

// Decides what a hit does to a cell and its piece, and carries the result outwards. HitCellItem
// chooses between surface and piece; DestroyItemOnCell then converts, wounds, fires or destroys
// the piece; a destroyed colour touches the neighbours, whose own side effects follow. The match
// and power-up ids travel along the whole way, so that receivers can tell which effect is hitting
// them. Goal flights are started before the piece collapses, and what they count is reported on
// landing.
void AddCoinToTopPanel() {
  UIController* ui = UIController::Instance();
  UI::IngameScreen* screen = ui ? ui->InGameScreen() : nullptr;
  if (UI::LevelTopPanel* top = screen ? screen->levelTopPanel.Get() : nullptr) top->AddCoin();
}

}  // namespace

// Picks the roles for a plain hit: a colour piece is treated as matched, with hitId as the match
// id, its own colour and side effects, while other pieces get hitId as a power-up id and leave the
// neighbours alone.
void LevelView::DestroyItemOnCell(Item* item, CellView* cell, int hitId) {
  if (!item) return;
  if (item->IsColor())
    DestroyItemOnCell(item, cell, 0.f, true, hitId, 0, static_cast<TileColor>(item->GetTileItem()));
  else
    DestroyItemOnCell(item, cell, 0.f, false, 0, hitId, std::nullopt);
}

// The order of the tests matters, as each early return is a different fate: coin in the last
// moves, power-up firing, change into another kind, wound, and only then destruction. The cell may
// be null, in which case its surface is left out.
void LevelView::DestroyItemOnCell(Item* item, CellView* cell, float minCollapseDelay, bool applySideMatchEffects,
                                  int matchId, int powerUpId, std::optional<TileColor> matchColor) {
  if (!item) return;
  // Taken before anything can change the piece; the flights and reports below use this copy.
  const TileItem kind = item->GetTileItem();
  if (_end._isLastMoves && item->IsColor()) {
    DestroyAsLastMovesCoin(item);
    return;
  }
  if (item->IsDisco()) item->SetIsDisco(false);
  // A power-up caught in an explosion fires in turn.
  if (item->IsPowerUp()) {
    ActivatePowerUpOnCell(item, cell, true, true);
    return;
  }

  const ItemTypeData* data = item->Data();
  // RandomColor in DestroyInto stands for no conversion. Any other value replaces the piece in
  // place, and the cell does not collapse.
  if (data && data->DestroyInto != TileItem::RandomColor) {
    item->SetItem(data->DestroyInto);
    item->OnTransition();
    return;
  }
  // A piece with two or more life points is wounded and normally stays. If the hit brings it to 0
  // it collapses at once, without the flights and side effects below; if it is left with 1, the
  // next hit takes the full destruction path.
  if (item->Lifepoints() >= 2) {
    item->TakeAHit(matchColor);
    if (item->Lifepoints() == 0) {
      item->ProtectForDestruction();
      CollapseItem(item, std::max(item->MatchDisappear(), minCollapseDelay), true, true);
    }
    return;
  }

  item->ProtectForDestruction();
  // Reserves only when the cell still has this piece as its current one, so a cell that has since
  // received another piece is not claimed for the old one.
  if (CellView* current = item->CurrentCellView; current && current->CurrentItem == item) current->ReserveCell(item);
  // A colour counts for its goal tile, else for a gate still waiting for it.
  GarageDoorBlocker* gate = nullptr;
  if (kind == TileItem::Coin) {
    item->FlyToObjective([] { AddCoinToTopPanel(); }, true);
  } else if (item->IsColor() && ObjectiveManager && ObjectiveManager->HasObjectiveForItem(kind)) {
    const ItemHandle held = item->Handle();
    engine::Ref<LevelView> self(this);
    DelayedCall(0.15f, [held, self, kind] {
      Item* piece = held.Get();
      if (!piece) return;
      piece->FlyToObjective(
          [self, kind] {
            LevelView* board = self.Get();
            if (board && board->ObjectiveManager) board->ObjectiveManager->Report(Objectives::ItemObjectiveReport(1, kind));
          },
          true);
    });
  } else if (item->IsColor() && HasGateObjective(kind, &gate)) {
    // Position and visual are taken now, because the piece may be gone when the flight starts 0.15
    // seconds later. The gate is held by reference and checked both at take-off and at landing.
    const engine::Vector3 from = item->transform()->position();
    engine::Ref<engine::GameObject> flyTemplate(item->FlyVisualTemplate());
    engine::Ref<GarageDoorBlocker> target(gate);
    DelayedCall(0.15f, [flyTemplate, target, from, kind] {
      GarageDoorBlocker* g = target.Get();
      if (!g) return;
      if (!flyTemplate) {
        engine::Log::Error("Fly Visual is not set for " + ToString(kind));
        return;
      }
      UI::FlyToUIAnimations::FlyWithCurve(flyTemplate.Get(), from, g->transform()->position(),
                                          g->FlyingObjAnimationCurve(), [target, from] {
                                            if (GarageDoorBlocker* arrived = target.Get()) arrived->Report(1, from);
                                          });
    });
  }
  // The longer of the two waits wins: with a disappearing time of 0.3 and a minimum of 0.5 the
  // cell collapses after 0.5 seconds.
  const float delay = std::max(item->MatchDisappear(), minCollapseDelay);
  if (item->IsColor()) {
    if (cell) cell->ApplySurfaceMatchEffect(matchId, powerUpId);
    if (applySideMatchEffects) ApplyMatchEffectToNeighbours(cell, matchId, powerUpId, static_cast<TileColor>(kind));
  }
  // A colour piece reports through its flight when its colour is a goal; quests hear of every piece.
  CollapseItem(item, delay, !item->IsColor(), matchId == 0);
}

// Resolves one hit on a cell. A locked area absorbs it, a surface that qualifies takes it in place
// of the piece, and otherwise an unprotected piece is destroyed.
void LevelView::HitCellItem(CellView* cell, float minCollapseDelay, bool applySideMatchEffects, int matchId,
                            int powerUpId, std::optional<TileColor> matchColor, bool skipSurface) {
  if (!cell || cell->AreaLocked()) return;
  // An arriving piece that has only reserved the cell can be hit too, but the current piece comes
  // first.
  Item* target = cell->CurrentItem ? cell->CurrentItem : cell->ReservedByItem;
  const ItemTypeData* data = target ? target->Data() : nullptr;
  const bool undestructible = data && data->Destroyable == DestroyMode::Undestructible;
  const bool hasSurface = cell->GetSurfaceGPE() != Level::Cell::SurfaceGPE::None;
  // A covering surface always takes the hit; another surface takes it only when no destructible
  // piece stands on it. skipSurface turns both cases off.
  const bool surfaceHit = !skipSurface && (cell->HasAboveSurface() || (hasSurface && (!target || undestructible)));
  if (target && !target->IsPowerUp()) {
    // The test registers the hit on a single-hit piece, so one effect wounds it once.
    const bool refused = !target->DestroyableBy(matchId, powerUpId, matchColor);
    const bool matchable = data && data->Matchable;
    // A refusal ends the hit unless the piece is matchable, or is undestructible on a surface that
    // can take the hit in its place. Power-ups are not asked at all.
    if (refused && !matchable && !(undestructible && surfaceHit)) return;
  }
  if (surfaceHit) {
    // A covering surface shields the piece beneath; a bare surface loses a layer.
    cell->ApplySurfaceMatchEffect(matchId, powerUpId);
    return;
  }
  if (target && !target->Protected())
    DestroyItemOnCell(target, cell, minCollapseDelay, applySideMatchEffects, matchId, powerUpId, matchColor);
}

// Touches the four orthogonal neighbours, never the diagonals: from (2, 3) these are (2, 4), (2,
// 2), (1, 3) and (3, 3). Positions without a cell view are skipped, so the board's edge needs no
// special case.
void LevelView::ApplyMatchEffectToNeighbours(CellView* cellView, int matchId, int powerUpId,
                                             std::optional<TileColor> color) {
  if (!cellView || !cellView->Cell) return;
  const engine::Vector2Int p = cellView->Cell->Position;
  for (const engine::Vector2Int n : {engine::Vector2Int(p.x, p.y + 1), engine::Vector2Int(p.x, p.y - 1),
                                     engine::Vector2Int(p.x - 1, p.y), engine::Vector2Int(p.x + 1, p.y)})
    if (CellView* neighbour = GetCellView(n)) neighbour->ApplySideMatchEffect(matchId, powerUpId, color);
}

}  // namespace Grid
