/*
 * Runs one board cell: the piece that holds it, the surface under or over that piece, its locks,
 * its links in a match cluster and its drawing. A travelling piece reserves the cell and becomes
 * CurrentItem when it lands. Play changes the surface through SetSurfaceGPE, which tells the board
 * and the objectives and then redraws, while Restore writes it directly. LateUpdate bends the
 * grass around nearby pieces. Update turns held keys and pointer strokes into edits of the
 * Level::Cell, which AfterEdit then passes on to the board.
 */
#include "board/CellView.h"

#include <algorithm>
#include <cmath>

#include "board/CameraRig.h"
#include "board/CellData.h"
#include "board/EditorPalette.h"
#include "board/EditorPaletteTile.h"
#include "board/GridUtility.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "gameplay/BlobGrid.h"
#include "board/PipeVisual.h"
#include "engine/CloneMap.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Geometry.h"
#include "engine/draw/Material.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "frame/ItemTypeData.h"
#include "frame/SoundManager.h"
#include "frame/SurfaceTypeData.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "gameplay/Objectives/SurfaceObjectiveReport.h"

namespace Grid {

namespace {

using CellType = Level::Cell::CellType;
using CellAccess = Level::Cell::CellAccess;
using TileItem = Level::Cell::TileItem;

// A cell without a table still needs a record: every flag set, as a cell without surface has.
const SurfaceTypeData& NoSurfaceRecord() {
  // One instance lives as long as the program, so a pointer to it kept in CurrentSurface stays
  // valid.
  static const SurfaceTypeData record;
  return record;
}

// The board draws each above kind as a surface of its own: a change from a to b redraws those
// that either is.
void MarkSurfaces(LevelView* board, Level::Cell::SurfaceGPE a, Level::Cell::SurfaceGPE b) {
  using S = Level::Cell::SurfaceGPE;
  // A change from Above to AboveIce sets both flags. Passing one surface twice, as SetAreaLocked
  // does, asks for a redraw without a change.
  const bool above = a == S::Above || b == S::Above, ice = a == S::AboveIce || b == S::AboveIce;
  if (board && (above || ice)) board->MarkSurfacesDirty(above, ice);
}

// These kinds lie beneath the piece and are drawn by the cell's own renderers, unlike the above
// kinds.
bool IsUnderSurface(Level::Cell::SurfaceGPE s) {
  using S = Level::Cell::SurfaceGPE;
  return s == S::Under1 || s == S::Under2 || s == S::Under_Grow;
}

void SetShown(engine::Renderer* renderer, bool shown) {
  if (renderer) renderer->SetEnabled(shown);
}

// A missing renderer counts as hidden, so callers need no null test.
bool Shown(const engine::Renderer* renderer) { return renderer && renderer->enabled(); }

}  // namespace

// CurrentSurface starts on the empty record, so the rules can be read before a surface is set.
CellView::CellView() : CurrentSurface(&NoSurfaceRecord()) {}

// Falls back on the game's board when the cell has none of its own. The fallback is not stored,
// and the result can still be null.
LevelView* CellView::Board() const {
  if (LevelView* board = _board.Get()) return board;
  GameManager* game = GameManager::Instance();
  return game ? game->LevelView.Get() : nullptr;
}

// Points a cloned cell at its own children instead of the template's. A new reference to a child
// has to be added here as well, or the copy would go on using the template's object.
void CellView::RemapReferences(const engine::CloneMap& map) {
  map.Remap(BgRendrer);
  map.Remap(SurfaceRenderer);
  map.Remap(SurfaceFrontRenderer);
  map.Remap(SurfaceBackRenderer);
  map.Remap(InArrow);
  map.Remap(OutArrow);
  map.Remap(StartItemPreview);
  map.Remap(StartSurfacePreview);
  map.Remap(PipeVisual);
  map.Remap(OnpathGlow);
}

void CellView::Awake() {
  SetShown(OnpathGlow.Get(), false);
  for (engine::SpriteRenderer* preview : {InArrow.Get(), OutArrow.Get(), StartItemPreview.Get(), StartSurfacePreview.Get()})
    if (preview) preview->sortingOrder = -100001;
  if (engine::SpriteRenderer* front = SurfaceFrontRenderer.Get()) {
    // Taken once, before the grass is bent. ReactToNearbyPieces works from these values each
    // frame; starting from the bent state instead would shrink the grass further every time.
    _grassInitialScale = front->transform()->localScale();
    _grassInitialPosition = front->transform()->localPosition();
  }
  if (engine::SpriteRenderer* body = SurfaceRenderer.Get()) body->sortingOrder = -1000000;
}

void CellView::OnDestroy() {
  // Pieces may outlive their cell by a frame: they must not point at it.
  for (Item* item : {static_cast<Item*>(CurrentItem), static_cast<Item*>(ReservedByItem)})
    if (item && item->CurrentCellView == this) item->CurrentCellView = nullptr;
  CurrentItem = nullptr;
  ReservedByItem = nullptr;
  ++_clusterLinksVersion;
}

void CellView::Init(std::shared_ptr<Level::Cell> cell) {
  Cell = std::move(cell);
  UpdateCellTypeDisplay(std::nullopt, true);
  // A checkerboard: (2, 4) sums to 6 and gives true, (2, 5) gives false. Without a cell it is
  // false.
  _dropAlternance = Cell && (Cell->Position.x + Cell->Position.y) % 2 == 0;
}

// Rebuilds the cell from a snapshot record. A record without a piece leaves the occupancy as it
// is. Without a board no piece is made, yet surface and alternance still come back.
void CellView::Restore(const SnapshotSystem::CellData& data) {
  LevelView* board = Board();
  if (data.ItemData && board) {
    const SnapshotSystem::ItemData& record = *data.ItemData;
    Item* piece = board->CreateItem(record.Item);
    SetItem(piece, true);
    piece->MoveIndex = record.MoveIndex;
    piece->SetLifePoints(record.PVs);
    piece->SetStable(true);
    board->AssignItemToCell(piece, this);
    // After the placement, which sets the element up afresh: broken flasks stay broken.
    if (ItemVisual* visual = piece->GetItemVisual()) visual->RestoreState(record.State);
  }
  // The record and the drawing follow the surface, or the cell would slide and collapse by the
  // old one's rules; no report, the objectives come back from the snapshot.
  if (data.SurfaceData != _surfaceGPE) MarkSurfaces(board, _surfaceGPE, data.SurfaceData);
  _surfaceGPE = data.SurfaceData;
  CurrentSurface = SurfaceDataOf(_surfaceGPE);
  UpdateCellTypeDisplay(std::nullopt, true);
  // SetItem ran while the old surface still applied, so the piece is told again whether it is
  // covered.
  if (CurrentItem) CurrentItem->SetIsUnderAboveSurface(HasAboveSurface(), true, false);
  _dropAlternance = data.AlternanceState;
}

// Does not return null: without a game, or with an index outside the table, it gives the empty
// record, so callers can read the result at once.
const SurfaceTypeData* CellView::SurfaceDataOf(SurfaceGPE surface) const {
  GameManager* game = GameManager::Instance();
  const int index = static_cast<int>(surface);
  if (!game || index < 0 || index >= static_cast<int>(game->Surfaces.size())) return &NoSurfaceRecord();
  return &game->GetSurfaceData(surface);
}

// ---- occupancy ----

void CellView::ReserveCell(Item* item) {
  Item* other = ReservedByItem ? ReservedByItem : CurrentItem;
  if (other && other != item) {
    if (other->ScheduledForDestruction())
      engine::Log::Info("ReleaseCell: Item was not on cell anymore : ignored");
    else
      engine::Log::Error("Trying to release a cell that is not reserved by the item");
  }
  // A reserved cell has no CurrentItem until SetItem runs, so code that reads only CurrentItem
  // sees it as empty while the piece is on its way.
  CurrentItem = nullptr;
  ReservedByItem = item;
  if (item) item->CurrentCellView = this;
}

void CellView::SetItem(Item* item, bool instantScale) {
  // Placing the resting piece again changes nothing, and a piece due for destruction is refused.
  // Null passes this test and empties the cell.
  if (item && (item == CurrentItem || item->ScheduledForDestruction())) return;
  ReservedByItem = nullptr;
  CurrentItem = item;
  if (!item) return;
  item->CurrentCellView = this;
  item->SetIsUnderAboveSurface(HasAboveSurface(), instantScale, false);
}

// Frees the cell only if this piece rests on it or has reserved it, so a late release cannot push
// out a newer piece.
void CellView::ReleaseCell(Item* item) {
  if (item && (item == ReservedByItem || item == CurrentItem)) {
    ReservedByItem = nullptr;
    CurrentItem = nullptr;
  }
  // Cleared even if the piece no longer holds this cell. Release the old cell before the next one
  // is reserved, or the piece loses its new link.
  if (item) item->CurrentCellView = nullptr;
}

void CellView::ClearItem() {
  Item* current = CurrentItem;
  Item* reserved = ReservedByItem;
  // Both pointers are emptied before any release, so whatever Release calls finds the cell free.
  // The comparison below keeps a piece held by both from being released twice.
  CurrentItem = nullptr;
  ReservedByItem = nullptr;
  if (current) current->Release();
  if (reserved && reserved != current) reserved->Release();
}

// ---- tests ----

bool CellView::IsItemNotInteractable() const {
  if (CurrentItem && CurrentItem->Data() && !CurrentItem->Data()->Movable) return true;
  // Even a movable piece is ruled out when the surface does not allow sliding.
  return CurrentSurface && !CurrentSurface->SlideableOn;
}

bool CellView::IsItemPassThrough() const { return CurrentItem && CurrentItem->Data() && CurrentItem->Data()->PassThrough; }

// ---- locks ----

void CellView::SetAreaLocked(bool value) {
  if (_areaLocked == value) return;
  _areaLocked = value;
  // A locked area hides the above surfaces drawn over it.
  if (HasAboveSurface()) MarkSurfaces(Board(), _surfaceGPE, _surfaceGPE);
  UpdateCellTypeDisplay(std::nullopt, true);
}

void CellView::SetOnPathLocked(bool value) {
  if (_onPathLocked == value) return;
  _onPathLocked = value;
  if (!value) return;
  Item* item = ReservedByItem ? ReservedByItem : CurrentItem;
  // A piece still falling in is landed at once instead of finishing its drop under the lock.
  if (item && item->Dropping()) item->CompleteDrop();
}

// ---- match clusters ----

void CellView::ForEachClusterCell(const std::function<void(CellView*)>& action) {
  // The next link is read after the action returns, so an action that clears the links of its cell
  // ends the walk early.
  for (CellView* c = _firstInCluster; c; c = c->_nextInCluster) action(c);
}

// With recursive, clears this cell and those after it in the list. Cells before it keep their
// links, so start from the first cell to dissolve a whole cluster.
void CellView::ResetCluster(bool recursive) {
  ++_clusterLinksVersion;
  if (recursive) {
    CellView* next = _nextInCluster;
    while (next) {
      // Saved before the link is cleared, or the rest of the chain could not be reached.
      CellView* after = next->_nextInCluster;
      next->_nextInCluster = nullptr;
      next->_firstInCluster = nullptr;
      next->_clusterSize = 0;
      next = after;
    }
  }
  _nextInCluster = nullptr;
  _firstInCluster = nullptr;
  _clusterSize = 0;
}

// A cell in no cluster has no first cell and gives false, even if it is locked itself.
bool CellView::IsClusterLocked() {
  for (CellView* c = _firstInCluster; c; c = c->_nextInCluster)
    if (c->_onPathLocked || c->_areaLocked) return true;
  return false;
}

// Called on the cluster's first cell, which has to insert itself first so that walks can start
// from it. Later cells go right behind it: inserting A, B and C into A gives the order A, C, B and
// a size of 3, kept on A only.
void CellView::InsertInCluster(CellView* cell) {
  ++_clusterLinksVersion;
  _clusterSize += 1;
  if (cell != this) {
    cell->_nextInCluster = _nextInCluster;
    _nextInCluster = cell;
  }
  cell->_firstInCluster = this;
}

// ---- connectors ----

bool CellView::FindActivableConnector(const std::vector<CellConnector>& connectors, CellConnector& connector) {
  // The first link that passes every test wins, so the order of the list sets the priority.
  for (const CellConnector& link : connectors) {
    CellView* from = link.From;
    CellView* to = link.To;
    if (!from || !to) continue;
    if (from->_onPathLocked || from->_areaLocked || to->_onPathLocked || to->_areaLocked) continue;
    // A reserved target counts as taken, or two pieces could head for the same cell.
    if (to->CurrentItem || to->ReservedByItem) continue;
    Item* piece = from->CurrentItem;
    if (!piece || piece->ScheduledForDestruction()) continue;
    if (from->IsItemUnCollapsable()) continue;
    // A link entered downwards accepts a piece that has not settled, so a fall can run on through
    // it. The other directions wait until the piece is stable.
    if (link.InDir != PipeType::Down && !piece->Stable()) continue;
    connector = link;
    return true;
  }
  // Reset so that the caller does not keep a link from an earlier search.
  connector = CellConnector();
  return false;
}

// Runs on the target cell and brings the piece over from the connector's source. Instant play
// moves it at once, a source higher in the same column gives a plain drop, and otherwise the piece
// slides out at one end while a copy enters at the other.
void CellView::DropReEntrance(const CellConnector& fromConnector) {
  CellView* from = fromConnector.From;
  Item* piece = from ? static_cast<Item*>(from->CurrentItem) : nullptr;
  if (!piece) return;
  LevelView* board = Board();
  // Must come before this cell takes the piece, because ReleaseCell clears the piece's link to its
  // cell.
  from->ReleaseCell(piece);
  piece->MoveIndex = board ? board->MoveIndex() : 0;
  if (LevelView::InstantPlay) {
    piece->transform()->SetPosition(transform()->position());
    SetItem(piece, false);
    return;
  }
  piece->OnMove();
  // Rows count downwards, so a smaller y is higher: from (3, 2) to (3, 5) is a straight drop
  // unless the link is a pipe.
  const bool straightAbove = from->Cell && Cell && from->Cell->Position.x == Cell->Position.x &&
                             from->Cell->Position.y < Cell->Position.y && !fromConnector.IsPipe;
  if (straightAbove) {
    // Mask and order are changed for the flight only; the end callback sets both back.
    piece->SetMaskable(false);
    piece->SetOrder(true);
    ReserveCell(piece);
    // The end callback lives in the piece and goes with it: it holds the piece plainly.
    piece->DropGravity(this, [piece, this] {
      piece->OnMove();
      piece->SetMaskable(true);
      SetItem(piece, false);
      piece->SetOrder(false);
    });
    return;
  }
  piece->SetMaskable(true);
  const float s = piece->SpeedScale();
  piece->ProtectForDestruction();
  const engine::Vector3 v = GridUtility::ToVector3(fromConnector.InDir);
  // The plane lies half a unit from the source's centre and faces back into the cell, so the piece
  // is cut off as it crosses the edge.
  piece->SetClipPlane(from->transform()->position() + v * 0.5f, v * -1.f);
  engine::GameObject* leaving = piece->gameObject();
  engine::TransformTweens::LocalMove(piece->transform(), from->transform()->localPosition() + v, Item::DROP_TIME / s)
      .SetEase(engine::Ease::InQuad)
      .SetLink(leaving)
      .OnComplete([leaving] { engine::Destroy(leaving); });
  if (!board) return;
  // What arrives is a new piece of the same kind. Kind and speed are read now, while the original
  // still exists; its own tween destroys it at the end.
  Item* copy = board->CreateItem(piece->GetTileItem());
  copy->TransferSpeedFrom(*piece);
  copy->DropFromDirection(this, fromConnector.OutDir);
}

// ---- surfaces ----

void CellView::SetSurfaceGPE(SurfaceGPE value) {
  // Setting the same surface again sends no report and plays no effect.
  if (value == _surfaceGPE) return;
  LevelView* board = Board();
  MarkSurfaces(board, _surfaceGPE, value);
  const SurfaceGPE old = _surfaceGPE;
  // The objectives count the surface that goes away, so the report carries the old value.
  if (board && board->ObjectiveManager) board->ObjectiveManager->Report(Objectives::SurfaceObjectiveReport(1, old));
  _surfaceGPE = value;
  CurrentSurface = SurfaceDataOf(value);
  UpdateCellTypeDisplay(old, false);
}

void CellView::InitSurface() {
  if (Cell) SetSurfaceGPE(Cell->StartSurface);
  // SetSurfaceGPE returns early when the surface is already the start surface, so the cell is
  // redrawn here in either case.
  UpdateCellTypeDisplay(std::nullopt, true);
  if (CurrentItem && HasAboveSurface()) CurrentItem->SetIsUnderAboveSurface(true, true, false);
}

void CellView::ProtectSurface(float duration) {
  if (LevelView::InstantPlay) return;
  // ApplySurfaceMatchEffect ignores hits up to and including this time: 0.5 seconds of protection
  // given at time 10 lasts through 10.5.
  _surfaceProtectedUntil = engine::Time::time() + duration;
}

void CellView::PrepareForSurface(engine::Vector3 fromPos) {
  engine::SpriteRenderer* body = SurfaceRenderer.Get();
  if (!body) return;
  // A tween still running on the body would overwrite the new position at its next step.
  engine::TweenManager::KillByTarget(body->transform());
  body->transform()->SetPosition(fromPos);
}

// Each accepted hit takes the surface one step along DestroyInto, so a surface that turns into
// another kind needs more than one hit.
void CellView::ApplySurfaceMatchEffect(int matchId, int powerUpId) {
  if (_surfaceGPE == SurfaceGPE::None || !CurrentSurface) return;
  if (engine::Time::time() <= _surfaceProtectedUntil) return;
  if (!CurrentSurface->DestroyableBy(matchId, powerUpId)) return;
  // An above kind also has to uncover the piece and renew the flow, which ClearAboveSurface does.
  if (HasAboveSurface()) {
    ClearAboveSurface();
    return;
  }
  if (SoundManager* sound = SoundManager::Instance()) {
    // The sound is chosen before the change, while _surfaceGPE still names the surface that was
    // hit.
    if (_surfaceGPE == SurfaceGPE::Under_Grow)
      sound->PlayOnce("BubbleExplosion", true, 1.f, engine::Random::Range(0.7f, 1.3f), 0.1f);
    else
      sound->PlayOnce("Grass", false, 0.65f, engine::Random::Range(0.75f, 0.85f), 0.1f);
  }
  SetSurfaceGPE(CurrentSurface->DestroyInto);
}

void CellView::ClearAboveSurface() {
  if (CurrentItem) CurrentItem->SetIsUnderAboveSurface(false, false, false);
  if (!LevelView::InstantPlay) {
    // Read before SetSurfaceGPE replaces the value: blob, sound and effect all depend on the kind
    // that breaks.
    const bool jelly = _surfaceGPE == SurfaceGPE::Above;
    // Scatters the effect by up to 0.15 units around the cell's centre.
    const engine::Vector3 p = transform()->position() + engine::Vector3(engine::CosmeticRandom::insideUnitCircle() * 0.15f);
    LevelView* board = Board();
    if (BlobGrid* blob = jelly && board ? board->AboveBlobGrid.Get() : nullptr) {
      blob->Bounce(engine::Vector2(p.x, p.y), engine::CosmeticRandom::Range(0.8f, 1.2f),
                   engine::CosmeticRandom::Range(0.4f, 0.65f), 0.5f, 4, 0.7f, 0.7f, 16);
    }
    if (SoundManager* sound = SoundManager::Instance())
      sound->PlayOnce(jelly ? "Slime" : "IceHit", false, jelly ? 0.5f : 0.6f, 0.8f, 0.1f);
    if (board) board->CreateSurfaceFX(engine::Vector3(p.x, p.y, 0.f), _surfaceGPE);
  }
  SetSurfaceGPE(CurrentSurface ? CurrentSurface->DestroyInto : SurfaceGPE::None);
  // Comes after the change, so that the flow is computed with the new surface in place.
  if (LevelView* board = Board()) board->ComputeFlow();
}

void CellView::ClearSurfaceGPE() {
  SetSurfaceGPE(SurfaceGPE::None);
  CleanupSurfaceOverride();
  CleanupSurfaceFrontOverride();
  // PrepareForSurface may have left the body somewhere else, so it goes back to the cell's centre.
  if (engine::SpriteRenderer* body = SurfaceRenderer.Get())
    body->transform()->SetLocalPosition(engine::Vector3(0.f, 0.f, 0.f));
}

// A covering surface takes the hit in place of the piece, even when this hit cannot break it. On
// an uncovered cell coloured pieces and power-ups are left alone; other kinds go to the board's
// HitCellItem.
void CellView::ApplySideMatchEffect(int matchId, int powerUpId, std::optional<Level::Cell::TileColor> color) {
  if (_areaLocked) return;
  if (HasAboveSurface()) {
    if (CurrentSurface && CurrentSurface->DestroyableBy(matchId, powerUpId)) ClearAboveSurface();
    return;
  }
  if (CurrentItem && !CurrentItem->IsColor() && !CurrentItem->IsPowerUp()) {
    if (LevelView* board = Board()) board->HitCellItem(this, 0.f, false, matchId, powerUpId, color, false);
  }
}

// ---- display ----

void CellView::UpdateCellTypeDisplay(std::optional<SurfaceGPE> oldValue, bool instant) {
  // Brings the renderers in line with surface, area lock and pipe. With instant set, or without an
  // old value, no break effect plays.
  SetShown(BgRendrer.Get(), false);
  engine::SpriteRenderer* body = SurfaceRenderer.Get();
  engine::SpriteRenderer* front = SurfaceFrontRenderer.Get();
  engine::SpriteRenderer* back = SurfaceBackRenderer.Get();
  if (IsUnderSurface(_surfaceGPE)) {
    // Has to run before the body is shown or hidden, because SurfaceFX plays only if the body was
    // visible until now.
    if (!instant) SurfaceFX(oldValue);
    SetShown(body, !_areaLocked);
    SetShown(front, !_areaLocked);
    SetShown(back, false);
    // Asks whether the front is shown, so it has to follow the line that sets it.
    UpdateBackSurface();
    const SurfaceTypeData* record = SurfaceDataOf(_surfaceGPE);
    if (engine::GameObject* override = record->SurfaceOverride.Get()) {
      // While the template stays the same the existing copy is kept, and a redraw builds nothing.
      if (override != _surfaceOverrideTemplate.Get() && body) {
        // The cleanup forgets the template, so it has to run before the new one is stored.
        CleanupSurfaceOverride();
        _surfaceOverrideTemplate = override;
        engine::GameObject* copy = engine::Instantiate(override, body->transform());
        copy->transform()->SetLocalPosition(engine::Vector3(0.f, 0.f, 0.f));
        copy->transform()->SetLocalRotation(engine::Quaternion::identity);
        for (engine::Renderer* r : copy->GetComponentsInChildren<engine::Renderer>()) {
          r->sortingLayerName = body->sortingLayerName;
          r->sortingOrder = body->sortingOrder;
        }
        _surfaceOverride = copy;
        _rendererOverride = body;
        // Only the renderer is switched off. The copy is a child of this object and would vanish
        // if the object were deactivated.
        body->SetEnabled(false);
      }
    } else {
      if (body) {
        body->transform()->SetLocalPosition(engine::Vector3(0.f, 0.f, 0.f));
        body->sprite = record->Image;
      }
      CleanupSurfaceOverride();
    }
    if (engine::GameObject* frontOverride = record->SurfaceFrontOverride.Get()) {
      if (frontOverride != _surfaceFrontOverrideTemplate.Get() && front) {
        CleanupSurfaceFrontOverride();
        _surfaceFrontOverrideTemplate = frontOverride;
        engine::GameObject* copy = engine::Instantiate(frontOverride, front->transform());
        copy->transform()->SetLocalPosition(engine::Vector3(0.f, 0.f, 0.f));
        copy->transform()->SetLocalRotation(engine::Quaternion::identity);
        copy->transform()->SetLocalScale(engine::Vector3(1.f, 1.f, 1.f));
        // The order is not copied, because ReactToNearbyPieces sets it each frame.
        for (engine::Renderer* r : copy->GetComponentsInChildren<engine::Renderer>())
          r->sortingLayerName = front->sortingLayerName;
        _surfaceFrontOverride = copy;
        _rendererFrontOverride = front;
        front->SetEnabled(false);
        SetShown(back, false);
      }
    } else {
      if (front) front->sprite = record->Front;
      if (back) back->sprite = record->Front;
    }
  } else {
    if (engine::GameObject* o = _surfaceOverride.Get()) engine::Destroy(o);
    if (engine::GameObject* o = _surfaceFrontOverride.Get()) engine::Destroy(o);
    if (!instant) SurfaceFX(oldValue);
    SetShown(body, false);
    SetShown(front, false);
    SetShown(back, false);
    CleanupSurfaceOverride();
    CleanupSurfaceFrontOverride();
    // The cleanups switch replaced renderers back on, so both are hidden once more.
    SetShown(body, false);
    SetShown(front, false);
  }
  for (engine::SpriteRenderer* preview : {InArrow.Get(), OutArrow.Get(), StartItemPreview.Get(), StartSurfacePreview.Get()})
    SetShown(preview, false);
  if (CurrentItem && CurrentItem->GetItemVisual())
    CurrentItem->GetItemVisual()->gameObject()->SetActive(!_areaLocked);
  // Its life-point label hides with it under a gate.
  if (CurrentItem) {
    if (!_areaLocked) {
      CurrentItem->Refresh();
    } else if (engine::Transform* label = CurrentItem->_lifepointsCounterRoot.Get()) {
      label->gameObject()->SetActive(false);
    }
  }
  // The class keyword is needed because the member PipeVisual hides the type of the same name.
  if (class PipeVisual* pipe = PipeVisual.Get()) pipe->SetPipe(Cell ? Cell->Pipe : PipeType::None);
}

// Takes an override back: renderer on, copy destroyed, template forgotten so that the same
// override can be built again later. Without an override it changes nothing.
void CellView::CleanupSurfaceOverride() {
  if (engine::Renderer* r = _rendererOverride.Get()) r->SetEnabled(true);
  _surfaceOverrideTemplate.Reset();
  if (engine::GameObject* o = _surfaceOverride.Get()) engine::Destroy(o);
  _surfaceOverride.Reset();
  _rendererOverride.Reset();
}

void CellView::CleanupSurfaceFrontOverride() {
  if (engine::Renderer* r = _rendererFrontOverride.Get()) r->SetEnabled(true);
  _surfaceFrontOverrideTemplate.Reset();
  if (engine::GameObject* o = _surfaceFrontOverride.Get()) engine::Destroy(o);
  _surfaceFrontOverride.Reset();
  _rendererFrontOverride.Reset();
}

void CellView::SurfaceFX(std::optional<SurfaceGPE> oldValue) {
  if (LevelView::InstantPlay || !oldValue || !Shown(SurfaceRenderer.Get())) return;
  engine::GameObject* fx = SurfaceDataOf(*oldValue)->FXOnDestroy.Get();
  if (!fx) return;
  // Created at the scene root and not under the cell, so it plays on even if the cell is hidden or
  // destroyed. It is removed after 3 seconds.
  engine::GameObject* copy = engine::Instantiate(fx, static_cast<engine::Transform*>(nullptr));
  copy->transform()->SetPosition(transform()->position());
  copy->transform()->SetRotation(fx->transform()->rotation());
  copy->SetActive(true);
  engine::Destroy(copy, 3.f);
}

void CellView::UpdateBackSurface() {
  engine::SpriteRenderer* back = SurfaceBackRenderer.Get();
  if (!back) return;
  bool show = !_areaLocked && Shown(SurfaceFrontRenderer.Get()) &&
              (_surfaceGPE == SurfaceGPE::Under1 || _surfaceGPE == SurfaceGPE::Under2);
  if (show) {
    LevelView* board = Board();
    // Row y - 1 is the one above. The back edge shows only if that cell has a different surface,
    // so a connected patch has no seams inside; without a cell there the edge stays off.
    CellView* above = board && Cell ? board->GetCellView(Cell->Position.x, Cell->Position.y - 1) : nullptr;
    show = above && above->_surfaceGPE != _surfaceGPE;
  }
  back->SetEnabled(show);
}

// A dip: 1 outside a to d, 0 between b and c, straight slopes in between. With limits -0.5, -0.1,
// 0.1 and 0.5, a v of -0.3 gives 1 - 0.2 / 0.4 = 0.5, and 0.3 gives 0.5 as well. The limits must
// be in rising order.
float CellView::pyramidRatio(float a, float b, float c, float d, float v) {
  if (v < a) return 1.f;
  if (v < b) return 1.f - (v - a) / (b - a);
  if (v < c) return 0.f;
  if (v < d) return (v - c) / (d - c);
  return 1.f;
}

void CellView::LateUpdate() {
  if (IsUnderSurface(_surfaceGPE)) ReactToNearbyPieces();
}

void CellView::ReactToNearbyPieces() {
  LevelView* board = Board();
  if (!board || !Cell) return;
  // At 1 an edge has its full size and strength. Each nearby piece can only lower these values, so
  // the strongest effect wins.
  float fade = 1.f, scale = 1.f, backFade = 1.f, backScale = 1.f;
  const engine::Vector3 t = transform()->position();
  board->ForEachItemNearby(this, [&](const Item* piece) {
    const engine::Vector3 p = piece->transform()->position();
    if (std::fabs(p.x - t.x) > 0.25f) return;
    // The piece's height above the cell's top edge; adding 1 measures from the bottom edge, where
    // the front grass is. A piece 0.2 below the centre has a = -0.7: the front gets 0.3 and fades
    // to 0.5, while the back stays at 1.
    const float a = p.y - (t.y + 0.5f);
    fade = std::min(fade, pyramidRatio(-0.5f, -0.1f, 0.1f, 0.5f, a + 1.f));
    scale = std::min(scale, pyramidRatio(-0.1f, -0.05f, 0.1f, 0.5f, a + 1.f));
    backFade = std::min(backFade, pyramidRatio(-0.5f, -0.1f, 0.1f, 0.5f, a));
    backScale = std::min(backScale, pyramidRatio(-0.1f, -0.05f, 0.1f, 0.5f, a));
  });
  // Repeated each frame because a surface change in the cell above does not redraw this one.
  UpdateBackSurface();
  // A wide piece hides the edges inside its own rectangle.
  if (Item* piece = CurrentItem; piece && piece->TopMostCell && piece->Data() &&
                                 (piece->Data()->Width > 1 || piece->Data()->Height > 1)) {
    // The front edge survives only on the piece's bottom row and the back edge only on its top
    // row. For a piece 2 high anchored at y 3, those are rows 4 and 3.
    const engine::Vector2Int anchor = piece->TopMostCell->Cell->Position;
    if (Cell->Position.y != anchor.y + piece->Data()->Height - 1) fade = 0.f;
    if (Cell->Position.y != anchor.y) backFade = 0.f;
  }
  // One unit further down adds 100 and one unit to the right adds 1, so lower rows are drawn over
  // higher ones. The back edge, at d - 100, falls in with the row above.
  const int d = static_cast<int>(std::floor(t.x + (t.y - 0.6f) * -100.f));
  if (engine::SpriteRenderer* back = SurfaceBackRenderer.Get(); back && back->enabled()) {
    back->color = engine::Color(1.f, 1.f, 1.f, backFade);
    engine::Vector3 s = back->transform()->localScale();
    back->transform()->SetLocalScale(engine::Vector3(s.x, _grassInitialScale.y * backScale, s.z));
    back->sortingOrder = d - 100;
  }
  if (engine::SpriteRenderer* front = SurfaceFrontRenderer.Get()) {
    front->color = engine::Color(1.f, 1.f, 1.f, fade);
    front->transform()->SetLocalScale(engine::Vector3(_grassInitialScale.x, _grassInitialScale.y * scale, _grassInitialScale.z));
    // The grass sinks as it shrinks: a scale of 0.4 puts it 0.6 * 0.25 = 0.15 lower.
    front->transform()->SetLocalPosition(
        engine::Vector3(0.f, _grassInitialPosition.y + (1.f - scale) * -0.25f, 0.f));
    front->sortingOrder = d;
  }
  if (engine::GameObject* o = _surfaceFrontOverride.Get()) {
    for (engine::Renderer* r : o->GetComponentsInChildren<engine::Renderer>()) {
      if (engine::Material* m = r->sharedMaterial()) m->SetColor(engine::Color(1.f, 1.f, 1.f, fade));
      r->sortingOrder = d;
    }
  }
  // At d + 5 the body of Under2 is drawn over its own front edge, which has d.
  if (engine::SpriteRenderer* body = SurfaceRenderer.Get())
    body->sortingOrder = _surfaceGPE == SurfaceGPE::Under2 ? d + 5 : d;
}

// ---- editing keys ----

engine::Vector3 CellView::MouseToWorld() const {
  CameraRig* rig = CameraRig::Instance();
  engine::Camera* camera = rig ? rig->Camera.Get() : nullptr;
  // Without a camera, or when the ray misses the plane z = 0, the result is the origin. A caller
  // cannot tell that from a real hit there.
  if (!camera) return engine::Vector3(0.f, 0.f, 0.f);
  const engine::Vector3 mouse = engine::Input::mousePosition();
  const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(mouse.x, mouse.y, 0.f));
  const engine::Plane plane(engine::Vector3(0.f, 0.f, -1.f), engine::Vector3(0.f, 0.f, 0.f));
  float enter = 0.f;
  if (!plane.Raycast(ray, enter)) return engine::Vector3(0.f, 0.f, 0.f);
  return ray.GetPoint(enter);
}

// Takes two directions: e from the cell's centre to the entry point, m from entry to exit. A
// mostly level stroke joins left and right, a mostly upright one top and bottom, and the rest are
// bends.
CellView::PipeType CellView::PipeFromStroke(engine::Vector2 e, engine::Vector2 m) {
  if (std::fabs(m.x) > 0.8f) return PipeType::Left | PipeType::Right;
  if (std::fabs(m.x) < 0.2f) return PipeType::Up | PipeType::Down;
  // A bend needs the entry side to tell which corner it rounds. In at the left and out at the top
  // gives m = (0.7, 0.7) and e = (-1, 0), hence Up and Left. In at the top and out at the right
  // gives m = (0.7, -0.7) and e = (0, 1), hence Up and Right.
  const bool throughTopOrBottom = std::fabs(e.y) >= 0.7f;
  PipeType vertical, horizontal;
  if (throughTopOrBottom) {
    vertical = m.y > 0.f ? PipeType::Down : PipeType::Up;
    horizontal = m.x > 0.f ? PipeType::Right : PipeType::Left;
  } else {
    vertical = m.y > 0.f ? PipeType::Up : PipeType::Down;
    horizontal = m.x > 0.f ? PipeType::Left : PipeType::Right;
  }
  return vertical | horizontal;
}

void CellView::OnPointerEnter() {
  if (!engine::Input::GetKey(engine::KeyCode::P) || !Cell) return;
  _enterPos = MouseToWorld();
  Cell->Type = CellType::Inside;
}

void CellView::OnPointerExit() {
  if (engine::Input::GetKey(engine::KeyCode::P) && _enterPos && Cell) {
    const engine::Vector3 exit = MouseToWorld();
    engine::Vector3 m3 = exit - *_enterPos;
    engine::Vector3 e3 = *_enterPos - transform()->position();
    engine::Vector2 m(m3.x, m3.y), e(e3.x, e3.y);
    // Only directions count. A stroke without length stays zero instead of dividing by zero, and
    // PipeFromStroke then reads it as upright.
    if (m.magnitude() > 0.f) m = m * (1.f / m.magnitude());
    if (e.magnitude() > 0.f) e = e * (1.f / e.magnitude());
    Cell->Pipe = PipeFromStroke(e, m);
    // A pipe cell lies outside the playfield and holds no piece, hence the ClearItem that follows.
    Cell->Type = CellType::Outside;
    ClearItem();
    AfterEdit();
  }
  _enterPos.reset();
}

void CellView::OnPointerUp() {
  if (!engine::Input::GetKey(engine::KeyCode::P) || !Cell) return;
  Cell->Pipe = PipeType::None;
  Cell->Type = CellType::Inside;
  // With the entry point forgotten, leaving the cell afterwards does not draw a pipe over this
  // reset.
  _enterPos.reset();
  AfterEdit();
}

void CellView::AfterEdit() {
  // The cell redraws itself first; then the board tidies the level, wires entries and exits anew
  // and computes the flow from that wiring.
  UpdateCellTypeDisplay(std::nullopt, true);
  if (LevelView* board = Board()) {
    board->CleanupCurrentLevel();
    board->WireEntriesAndExits();
    board->ComputeFlow();
  }
}

void CellView::Update() {
  LevelView* board = Board();
  if (!board || !Cell) return;
  // One pointer test per frame for the whole board, shared by every cell.
  static int frame = -1;
  static CellView* hovered = nullptr;
  static CellView* lastHovered = nullptr;
  if (frame != engine::Time::frameCount()) {
    frame = engine::Time::frameCount();
    // The old and new hovered cells both stay available for the whole frame, so one cell sees the
    // exit and the other the entry, whichever updates first.
    lastHovered = hovered;
    hovered = board->GetCellAtPosition(MouseToWorld());
    // Without a rig MouseToWorld gives the origin, which could lie on a real cell.
    if (!CameraRig::Instance()) hovered = nullptr;
  }
  if (lastHovered == this && hovered != this) OnPointerExit();
  if (hovered != this) return;
  if (lastHovered != this) OnPointerEnter();
  if (engine::Input::GetMouseButtonUp(0)) OnPointerUp();
  ReadEditingKeys();
}

void CellView::ReadEditingKeys() {
  using engine::Input;
  using engine::KeyCode;
  // Most keys act for as long as they are held, so moving the pointer paints one cell after
  // another, and the edit repeats each frame.
  bool changed = false;
  if (Input::GetKey(KeyCode::I)) {
    Cell->Type = CellType::Inside;
    changed = true;
  }
  if (Input::GetKey(KeyCode::O)) {
    Cell->Type = CellType::Outside;
    // A cell that is later made Inside again thus starts with a random colour.
    Cell->StartItem = TileItem::RandomColor;
    ClearItem();
    changed = true;
  }
  if (Input::GetKey(KeyCode::Space)) {
    EditorPalette* palette = EditorPalette::Instance();
    // Without a palette or a selected tile nothing changes. A tile that is neither item nor
    // surface erases the start item.
    if (const EditorPaletteTile* tile = palette ? palette->SelectedTile() : nullptr) {
      if (tile->IsItem)
        Cell->StartItem = tile->TileItem;
      else if (tile->IsSurface)
        Cell->StartSurface = tile->Surface;
      else
        Cell->StartItem = TileItem::Empty;
      changed = true;
    }
  }
  const bool right = Input::GetMouseButton(1);
  if (Input::GetKey(KeyCode::S)) {
    if (right) {
      Cell->SetAccessFlag(CellAccess::Entrance, false);
    } else {
      Cell->SetAccessFlag(CellAccess::Entrance, true);
      Cell->SetAccessFlag(CellAccess::ReEntrance, false);
    }
    changed = true;
  } else if (Input::GetKey(KeyCode::E)) {
    // Holding the right button turns this key into an eraser for the flag.
    Cell->SetAccessFlag(CellAccess::Exit, !right);
    changed = true;
  } else if (Input::GetKey(KeyCode::R)) {
    if (!right) Cell->SetAccessFlag(CellAccess::Entrance, false);
    Cell->SetAccessFlag(CellAccess::ReEntrance, true);
    changed = true;
  } else if (Input::GetKey(KeyCode::C)) {
    Cell->Access = CellAccess::None;
    changed = true;
  } else if (Input::GetKey(KeyCode::KeypadMinus)) {
    Cell->StartItem = TileItem::Empty;
    changed = true;
  }
  int digit = -1;
  // Counting down lets the highest held digit win.
  for (int d = 9; d >= 0 && digit < 0; --d)
    if (Input::GetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + d))) digit = d;
  if (digit < 0) {
    // The keys a numeric pad sends with Num Lock off, indexed by digit, with KeypadDivide in the
    // place of 5. They are tried only if no keypad digit was found.
    static const KeyCode KEYS[] = {KeyCode::Insert,    KeyCode::End,          KeyCode::DownArrow, KeyCode::PageDown,
                                   KeyCode::LeftArrow, KeyCode::KeypadDivide, KeyCode::RightArrow, KeyCode::Home,
                                   KeyCode::UpArrow,   KeyCode::PageUp};
    for (int d = 9; d >= 0 && digit < 0; --d)
      if (Input::GetKey(KEYS[d])) digit = d;
  }
  if (digit >= 0) {
    const int kinds = Level::Cell::TILE_ITEM_MAX + 1;
    // Right shift reaches the kinds past the plain digits: 3 gives 10, and with right control 20.
    // A result above TILE_ITEM_MAX is not stored, and the digit goes on to the tests below.
    const int shifted = digit + 7 + (Input::GetKey(KeyCode::RightControl) ? 10 : 0);
    if (Input::GetKey(KeyCode::RightShift) && shifted < kinds) {
      Cell->StartItem = static_cast<TileItem>(shifted);
      changed = true;
    } else if (Input::GetKey(KeyCode::KeypadEnter) && digit <= 3) {
      Cell->StartSurface = static_cast<SurfaceGPE>(digit);
      changed = true;
    } else if (digit <= 6) {
      Cell->StartItem = static_cast<TileItem>(digit);
      changed = true;
    }
  }
  if (changed) AfterEdit();
}

}  // namespace Grid
