// The match clusters, the released path's destruction and the effect of a match around it. The
// cluster rule lives in BoardRules; here the board takes its snapshot and writes the answer back
// onto its cells as the chains the rest of the board walks.
#include <cmath>
#include <limits>
#include <stdexcept>

#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Log.h"
#include "engine/canvas/RectTransform.h"
#include "engine/Transform.h"
#include "engine/draw/Geometry.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/Material.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/ExtensionMethods.h"
#include "frame/GameManager.h"
#include "frame/ItemTypeData.h"
#include "frame/QuestManager.h"
#include "frame/SoundManager.h"
#include "frame/SurfaceTypeData.h"
#include "gameplay/GarageDoorBlocker.h"
#include "gameplay/Objectives/ItemObjectiveReport.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "gameplay/TiledSurface.h"
#include "ui/FlyToUIAnimations.h"
#include "ui/UIController.h"

namespace Grid {

namespace {

using TileColor = Level::Cell::TileColor;

// Reads the board's cells into a grid of plain kinds, has matching cells grouped from it, and
// links each group to a root cell, so that later questions about a match walk links and do not
// search the board. UpdateMatchingClusters therefore has to run before GetMatchCenter or
// SpawnPowerUp walks a cluster. Grouping and linking are cached apart: new groups force new links,
// but links can also go stale alone. Releasing a path and merging a cluster into a power-up both
// mark their pieces first and leave the rest to delayed calls and tweens, which hold the board and
// the pieces through handles and look them up again when they run.
QuestManager* Quests() {
  GameManager* game = GameManager::Instance();
  return game ? game->QuestManager.Get() : nullptr;
}

}  // namespace

// Reduces one cell to the facts the cluster rule needs, so that the rule never touches live views.
// A null cell yields a default CellKinds, and a cell without a current piece keeps the default
// piece fields.
Rules::CellKinds LevelView::KindsOf(const CellView* cell) {
  Rules::CellKinds k;
  if (!cell) return k;
  if (const Item* piece = cell->CurrentItem) {
    const ItemTypeData* data = piece->Data();
    k.item = piece->GetTileItem();
    k.hasData = data != nullptr;
    k.matchable = data && data->Matchable;
    k.movable = data && data->Movable;
    k.protectedPiece = piece->Protected();
  }
  // A piece that has reserved the cell is recorded apart from the current one, since a cell can
  // have either, both or neither.
  if (const Item* coming = cell->ReservedByItem) {
    k.reservedItem = coming->GetTileItem();
    k.reservedProtected = coming->Protected();
  }
  const SurfaceTypeData* surface = cell->CurrentSurface;
  // A missing surface counts as matchable. The next flag likewise holds for a bare cell, and
  // otherwise needs a surface whose data says it lies under the piece.
  k.surfaceMatchable = !surface || surface->MatchableOn;
  k.underOrNoSurface = cell->GetSurfaceGPE() == SurfaceGPE::None || (surface && surface->Under);
  k.areaLocked = cell->AreaLocked();
  k.golfGoal = cell->GolfGoal;
  k.hasAboveSurface = cell->HasAboveSurface();
  k.inside = cell->IsInside();
  return k;
}

// Column-major index: with a height of 9, position (2, 3) gives 2 * 9 + 3 = 21. The result is -1
// when the view, its cell data or the grid is missing, so test it before indexing. The position
// itself is not checked against the grid's bounds.
int LevelView::CellIndex(const CellView* cell) const {
  if (!cell || !cell->Cell || !_scene._cells) return -1;
  return cell->Cell->Position.x * _scene._cells->height + cell->Cell->Position.y;
}

// Returns a reference to the stored grid, not a copy, so the next snapshot overwrites what a
// caller still holds.
const Rules::KindGrid& LevelView::SnapshotKinds() {
  Rules::KindGrid& kinds = _clusters.kinds;
  // While the snapshot is held, the stored kinds are returned without reading the board, so
  // changes made to the cells in the meantime do not show in them.
  if (_clusters.kindsHeld) return kinds;
  const int width = _scene._cells ? _scene._cells->width : 0;
  const int height = _scene._cells ? _scene._cells->height : 0;
  // Resized only when the dimensions change, so repeated passes reuse the storage. The loop below
  // is bounded by the snapshot's size and relies on the cell views having the same count.
  if (kinds.width != width || kinds.height != height) kinds.Resize(width, height);
  // The grid of cell views and the snapshot share their column-major order.
  if (_scene._cells) {
    const auto& cells = _scene._cells->cells;
    for (size_t i = 0; i < kinds.cells.size(); ++i) kinds.cells[i] = KindsOf(cells[i].Get());
  }
  return kinds;
}

// Works in three stages: find the groups if the snapshot or the locked-area option differs from
// last time, write them onto the cells if the links are out of date, then rebuild the golf list.
// The last stage runs on every pass, because the list is emptied at the start even when the groups
// come from the cache.
void LevelView::UpdateMatchingClusters(bool throughLockedAreas) {
  if (!_scene._cells) return;
  _flow._golfClusters.clear();
  const Rules::KindGrid& kinds = SnapshotKinds();
  // The groups depend on the snapshot alone, and the settling passes ask again and again over a
  // board that no longer changes.
  bool found = false;
  // Compares the whole snapshot by value, so a piece that moved away and came back costs no new
  // search. The option is part of the key because the same board can group differently through
  // locked areas.
  if (!_clusters.haveClusters || _clusters.clustersThroughLockedAreas != throughLockedAreas ||
      !(_clusters.clustersOf == kinds)) {
    Rules::FindClusters(kinds, throughLockedAreas, _clusters.clusters);
    _clusters.clustersOf = kinds;
    _clusters.clustersThroughLockedAreas = throughLockedAreas;
    _clusters.haveClusters = true;
    found = true;
  }
  const auto& cells = _scene._cells->cells;
  auto at = [&cells](int index) { return cells[static_cast<size_t>(index)].Get(); };
  // The cells keep the links of the last pass unless something wrote a link or made or lost a
  // cell since.
  if (found || _clusters.linksVersion != CellView::_clusterLinksVersion) {
    // Old links are cleared on all cells before any group is written. Resetting cell by cell while
    // linking could wipe links just made for an earlier root.
    for (auto& cell : cells) {
      if (CellView* c = cell.Get()) {
        c->_visited = true;
        c->ResetCluster(false);
      }
    }
    for (int r : _clusters.clusters.roots) {
      CellView* root = at(r);
      if (!root) continue;
      for (int m : _clusters.clusters.members[static_cast<size_t>(r)])
        if (CellView* member = at(m)) root->InsertInCluster(member);
    }
    // Read after the links are written, so that this pass's own writes are not taken for an
    // outside change on the next call.
    _clusters.linksVersion = CellView::_clusterLinksVersion;
  }
  for (int r : _clusters.clusters.golfRoots)
    if (CellView* root = at(r)) _flow._golfClusters.emplace_back(root);
}

// Visits the whole board instead of stopping at the first match, since each current piece must
// have its highlight switched on or off. The result says whether at least one was lit.
bool LevelView::UpdateMatchHighlights() {
  bool any = false;
  if (!_scene._cells) return false;
  for (auto& cell : _scene._cells->cells) {
    CellView* c = cell.Get();
    if (!c || !c->CurrentItem) continue;
    const bool lit = c->MatchSize() > 0;
    c->CurrentItem->SetMatchHighLighted(lit);
    any = any || lit;
  }
  return any;
}

// Changes nothing and stops at the first cell with a non-empty cluster.
bool LevelView::ContainsMatch() const {
  if (!_scene._cells) return false;
  for (const auto& cell : _scene._cells->cells)
    if (const CellView* c = cell.Get(); c && c->ClusterSize() > 0) return true;
  return false;
}

// Returns the position of the cluster cell nearest to the middle of the cluster's bounding box,
// since the middle itself can fall outside a bent group. For an L of unit cells (0,0), (0,1),
// (0,2), (1,0), (2,0) the middle is (1,1); (0,1) and (1,0) are both at squared distance 1, and the
// one visited first wins because the test is strict.
engine::Vector3 LevelView::GetMatchCenter(CellView* match) {
  if (!match) return engine::Vector3();
  // The box starts as a point on the match itself. A default box at the origin would stretch the
  // result towards the origin.
  engine::Bounds box(match->transform()->position(), engine::Vector3());
  match->ForEachClusterCell([&box](CellView* c) { box.Encapsulate(c->transform()->position()); });
  const engine::Vector3 centre = box.center;
  engine::Vector3 result = centre;
  float best = std::numeric_limits<float>::max();
  bool any = false;
  match->ForEachClusterCell([&](CellView* c) {
    const engine::Vector3 p = c->transform()->position();
    const float d = (p - centre).sqrMagnitude();
    any = true;
    if (d < best) {
      best = d;
      result = p;
    }
  });
  // With no cluster cells to visit, the match's own position is the answer.
  return any ? result : match->transform()->position();
}

// ---- the released path ----

void LevelView::DestroyCurrentPath() {
  if (_path._currentItemsPath.empty()) return;
  const int n = CurrentPathCount();
  Item* first = _path._currentItemsPath.front().second.Get();
  // The least collapse delay handed to each destroyed piece: one step per path piece plus the
  // first piece's disappearing time. With 4 pieces, a step of 0.1 and a timing of 0.3 it is 0.7
  // seconds, counted from that piece's own destruction.
  const float minDelay = PathMinDelayToDestroy * static_cast<float>(n) + (first ? first->DisapearTiming() : 0.f);
  const int matchId = NextMatchId();
  GameManager* game = GameManager::Instance();
  // Copied: under instant play the path's own destructions run inside this loop.
  const auto path = _path._currentItemsPath;
  int k = 0;
  engine::Ref<LevelView> self(this);
  for (const auto& [cellRef, held] : path) {
    // Asked for every piece, each ask its own draw; only the last piece's is used.
    const std::optional<TileItem> earned = game ? game->GetPowerUpForMatchCount(n) : std::nullopt;
    Item* piece = held.Get();
    CellView* cell = cellRef.Get();
    // Another effect took this piece while the finger was down: it has no slot and no power-up.
    if (!piece || !cell || piece->Protected()) continue;
    // Skipped pieces do not advance k, so the effects follow each other without a gap: if the
    // second of three is skipped, the other two start at 0 and 1 step.
    const float delay = PathMinDelayToDestroy * static_cast<float>(k);
    ++k;
    engine::Ref<CellView> at(cell);
    // k has already been advanced, so it equals n at the n-th piece taken. With n = 5 that is the
    // fifth piece, whose delay is 4 steps.
    if (earned && k == n) {
      piece->ProtectTemporarily();
      cell->ReserveCell(piece);
      const TileItem kind = *earned;
      DelayedCall(delay, [self, at, held, kind, matchId] {
        if (LevelView* board = self.Get()) board->TransformPathPiece(at.Get(), held, kind, matchId);
      });
    } else {
      piece->ProtectForDestruction();
      cell->ReserveCell(piece);
      DelayedCall(delay, [self, at, held, minDelay, matchId] {
        if (LevelView* board = self.Get()) board->DestroyPathPiece(at.Get(), held, minDelay, matchId);
      });
    }
  }
  const Quests::Quest* quest = Quests() ? Quests()->CurrentQuest() : nullptr;
  UI::FlyToUIAnimations* flights = UI::FlyToUIAnimations::Instance();
  CellView* start = path.front().first.Get();
  // The popping text needs the path's kind to be the current quest's objective. It shows the
  // path's count at the centre of the first cell's cluster.
  if (quest && flights && start && quest->Objective.Item == _path._currentItem)
    flights->ShowPoppingText(n, quest->GetObjectivePicto(), GetMatchCenter(start));
}

void LevelView::TransformPathPiece(CellView* cell, const ItemHandle& held, TileItem earned, int matchId) {
  Item* piece = held.Get();
  if (!piece || !cell) return;
  // The old kind must be read before SetItem replaces it: the reports and the neighbours' colour
  // below both depend on it.
  const TileItem colour = piece->GetTileItem();
  const Objectives::ItemObjectiveReport consumed(1, colour);
  if (ObjectiveManager) ObjectiveManager->Report(consumed);
  if (QuestManager* quests = Quests()) quests->Report(&consumed);
  piece->SetMatchHighLighted(false);
  piece->SetHintHighLighted(false);
  cell->SetItem(piece, false);
  piece->SetItem(earned);
  piece->PowerUpAppear(1.f);
  piece->ResetProtection();
  // A level may ask for power-ups to be made: the one made here counts for it.
  if (ObjectiveManager) ObjectiveManager->Report(Objectives::ItemObjectiveReport(1, earned));
  cell->ApplySurfaceMatchEffect(matchId, 0);
  // Neighbours are hit with the colour that was consumed, not with the power-up now in the cell. A
  // kind that is not a definite colour is passed as no colour, because the cast would give a
  // meaningless one.
  ApplyMatchEffectToNeighbours(cell, matchId, 0, ExtensionMethods::IsNonRandomColor(colour)
                                                     ? std::optional<TileColor>(static_cast<TileColor>(colour))
                                                     : std::nullopt);
  ClearPathLineRenderer();
}

void LevelView::DestroyPathPiece(CellView* cell, const ItemHandle& held, float minDelay, int matchId) {
  // The line is eaten from its start as the pieces go.
  if (engine::LineRenderer* line = _path._lineRenderer.Get(); line && line->positionCount() > 0) {
    // Works on a copy of the points and writes it back. The count test above guarantees there is a
    // first point to erase.
    std::vector<engine::Vector3> points = line->positions();
    points.erase(points.begin());
    line->SetPositions(points);
  }
  Item* piece = held.Get();
  if (!piece) return;
  DestroyItemOnCell(piece, cell, minDelay, true, matchId, 0, std::nullopt);
}

// ---- operations for scripts ----

void LevelView::SpawnPowerUp(TileItem powerUp, CellView* match) {
  // Needs a piece on the match cell, as its kind and fly visual are read before any piece changes.
  if (!match || !match->CurrentItem) return;
  const int matchId = NextMatchId();
  if (ObjectiveManager) ObjectiveManager->Report(Objectives::ItemObjectiveReport(1, powerUp));
  Item* matched = match->CurrentItem;
  const TileItem matchKind = matched->GetTileItem();
  const std::optional<TileColor> matchColor =
      ExtensionMethods::IsNonRandomColor(matchKind) ? std::optional<TileColor>(static_cast<TileColor>(matchKind))
                                                    : std::nullopt;
  engine::Ref<engine::GameObject> flyTemplate(matched->FlyVisualTemplate());

  // The cells are copied out once, so the steps below work on the same set even if links change on
  // the way. A match without a cluster stands for itself.
  std::vector<CellView*> cells;
  match->ForEachClusterCell([&cells](CellView* c) { cells.push_back(c); });
  if (cells.empty()) cells.push_back(match);
  CellView* chosen = nullptr;
  for (CellView* c : cells) {
    if (!c->CurrentItem) continue;
    if (!chosen) {
      chosen = c;
      continue;
    }
    const int a = c->CurrentItem->MoveIndex, b = chosen->CurrentItem->MoveIndex;
    const engine::Vector2Int d = c->Cell->Position - chosen->Cell->Position;
    // The piece with the highest MoveIndex becomes the power-up; on a tie the lower y wins, then
    // the lower x. With equal indices, (3, 1) beats (2, 2), and (2, 1) beats (3, 1).
    if (a > b || (a == b && (d.y < 0 || (d.y == 0 && d.x < 0)))) chosen = c;
  }
  if (!chosen) return;
  Item* piece = chosen->CurrentItem;
  for (CellView* c : cells) {
    if (!c->CurrentItem) continue;
    if (c == chosen)
      c->CurrentItem->ProtectTemporarily();
    else
      c->CurrentItem->ProtectForDestruction();
  }
  chosen->ReserveCell(piece);
  const TileItem tileItem = piece->GetTileItem();
  piece->SetBright(0.5f, 0.6f, 1.f);
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->Play("Plop", false, 1.f, 1.05f);
    sound->Play("Merge", false, 0.5f, 0.8f);
  }
  // Asked once and captured, so that each delayed step agrees on the route: with an objective the
  // colour is reported as its flights land, without one it is reported directly.
  const bool hasObjective = ObjectiveManager && ObjectiveManager->HasObjectiveForItem(tileItem);
  engine::Ref<LevelView> self(this);
  const ItemHandle made = piece->Handle();
  // The change waits 0.4 seconds, the same time the other pieces take to slide in.
  DelayedCall(0.4f, [self, made, powerUp, tileItem, hasObjective] {
    LevelView* board = self.Get();
    Item* p = made.Get();
    if (!board || !p) return;
    if (!hasObjective && board->ObjectiveManager)
      board->ObjectiveManager->Report(Objectives::ItemObjectiveReport(1, tileItem));
    p->SetItem(powerUp);
    p->ResetProtection();
    p->PowerUpAppear(1.f);
    if (CellView* at = p->CurrentCellView) at->SetItem(p, false);
    if (GameManager* game = GameManager::Instance()) game->TriggerHaptics(HapticKind::SelectionChange, false);
    if (SoundManager* sound = SoundManager::Instance()) sound->Play("Bonus", false, 0.7f, 1.f);
    p->Bounce();
  });
  const Objectives::ItemObjectiveReport report(1, tileItem);
  if (QuestManager* quests = Quests()) quests->Report(&report);
  const engine::Vector3 target = chosen->transform()->position();
  for (CellView* c : cells) {
    c->ApplySurfaceMatchEffect(matchId, 0);
    ApplyMatchEffectToNeighbours(c, matchId, 0, matchColor);
    if (c == chosen) continue;
    // Surface and neighbour effects have just run, so the piece is looked up afresh; one that no
    // longer is the cell's current item may still hold its reservation.
    Item* other = c->CurrentItem ? c->CurrentItem : c->ReservedByItem;
    if (!other) continue;
    other->SetBright(0.5f, 0.6f, 1.f);
    if (InstantPlay) {
      RecycleItem(other);
      continue;
    }
    c->ReserveCell(other);
    const ItemHandle going = other->Handle();
    engine::TransformTweens::Move(other->transform(), target, 0.4f)
        .SetEase(engine::Ease::InBack)
        .SetId("Gameplay")
        .SetLink(other->gameObject())
        .OnComplete([self, going, hasObjective, tileItem] {
          Item* arrived = going.Get();
          LevelView* board = self.Get();
          if (!arrived || !board) return;
          const Objectives::ItemObjectiveReport r(1, tileItem);
          if (QuestManager* quests = Quests()) quests->Report(&r);
          // The cell is released before the piece, while the piece still knows which cell it is
          // on.
          if (CellView* from = arrived->CurrentCellView) from->ReleaseCell(arrived);
          if (!hasObjective && board->ObjectiveManager) board->ObjectiveManager->Report(r);
          arrived->Release();
        });
  }
  if (!matchColor) return;
  const TileItem colourKind = matchKind;
  GarageDoorBlocker* gate = nullptr;
  // The gate is asked only when no objective wants the colour, so one match never feeds both.
  const bool toGate = !hasObjective && HasGateObjective(colourKind, &gate);
  if (!hasObjective && !toGate) return;
  engine::Ref<GarageDoorBlocker> gateRef(gate);
  engine::Ref<CellView> root(match);
  // Flights leave one by one after the merge: for a match of 3 they start at 0.4, 0.55 and 0.7
  // seconds, each from where the new power-up is at that moment.
  for (int i = 0; i < match->MatchSize(); ++i) {
    DelayedCall(0.4f + 0.15f * static_cast<float>(i), [self, made, flyTemplate, colourKind, hasObjective, gateRef] {
      LevelView* board = self.Get();
      Item* p = made.Get();
      if (!board || !p || !flyTemplate) return;
      const engine::Vector3 from = p->transform()->position();
      if (hasObjective) {
        UIController* ui = UIController::Instance();
        UI::FlyToUIAnimations::FlyToUIWithPath(flyTemplate.Get(), from, ui ? ui->GetObjectiveRect(colourKind) : nullptr,
                                               [self, colourKind] {
                                                 LevelView* b = self.Get();
                                                 if (b && b->ObjectiveManager)
                                                   b->ObjectiveManager->Report(Objectives::ItemObjectiveReport(1, colourKind));
                                               });
      } else if (GarageDoorBlocker* g = gateRef.Get()) {
        UI::FlyToUIAnimations::FlyWithCurve(flyTemplate.Get(), from, g->transform()->position(),
                                            g->FlyingObjAnimationCurve(), [gateRef, from] {
                                              if (GarageDoorBlocker* arrived = gateRef.Get()) arrived->Report(1, from);
                                            });
      }
    });
  }
}

void LevelView::FadeOutPathHighlight() {
  if (!_path._pathHighlightMaterial) {
    ::TiledSurface* surface = PathHighlight.Get();
    auto* renderer = surface ? surface->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    _path._pathHighlightMaterial = renderer ? renderer->sharedMaterial() : nullptr;
  }
  // The material is looked up once and kept. It is the renderer's shared one, so the fade shows on
  // everything drawn with it.
  engine::Material* material = _path._pathHighlightMaterial;
  if (!material) return;
  // An earlier fade on the same material is stopped first, or two tweens would write its alpha at
  // once.
  engine::TweenManager::KillByTarget(material);
  engine::RenderTweens::Fade(material, 0.f, 0.2f);
}

// Unlike %, whose result takes the sign of x, this wraps into 0 to m - 1 for a positive m: Mod(-1,
// 5) has remainder -1 and returns 4.
int LevelView::Mod(int x, int m) {
  if (m == 0) throw std::invalid_argument("Mod by zero");
  const int r = x % m;
  return r < 0 ? r + m : r;
}

// The same wrap for fractions: Mod(-0.5, 4) gives 3.5. A zero m does not throw here; fmod yields
// NaN, which is returned.
float LevelView::Mod(float x, float m) {
  const float r = std::fmod(x, m);
  return r < 0.f ? r + m : r;
}

}  // namespace Grid
