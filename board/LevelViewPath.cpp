// The frame step's input half and the player's path: the press on a piece, the drag through
// same-kind neighbours, the step back, the drawn line, and the release that destroys the path,
// fires a tapped power-up or gives up.
#include <algorithm>

#include "board/CameraRig.h"
#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/LineRenderer.h"
#include "engine/tween/TweenManager.h"
#include "frame/BoostController.h"
#include "frame/ExtensionMethods.h"
#include "frame/ItemTypeData.h"
#include "frame/GameManager.h"
#include "frame/Save.h"
#include "frame/SoundManager.h"
#include "frame/SurfaceTypeData.h"
#include "gameplay/AutoGuidedPowerUp.h"
#include "gameplay/BlobGrid.h"
#include "gameplay/Boost.h"
#include "ui/RuzizAdodedIvoriva.h"
#include "ui/TutoHand.h"
#include "ui/UIController.h"

namespace Grid {

namespace {

// Beyond this distance from the press, in world units, the pointer has dragged.
constexpr float DRAG_DISTANCE = 0.1f;
// After a move, the next tutorial step waits this long at least (real seconds).
constexpr float TUTO_REFRESH_DELAY = 0.2f;

engine::Vector2 Pointer() {
  const engine::Vector3 p = engine::Input::mousePosition();
  return engine::Vector2(p.x, p.y);
}

// Without a game manager the call is dropped, so path code may ask for haptics at any time.
void Haptic(HapticKind kind) {
  if (GameManager* game = GameManager::Instance()) game->TriggerHaptics(kind, false);
}

}  // namespace

// ---- the frame step ----

void LevelView::Update() {
  if (!GameManager::IsInitialized || !_load._level) return;
  GameManager* game = GameManager::Instance();
  // The simulator plays a level built from the menu as well.
  if (!game || (!game->IsLevelReady() && !_simulator._runningSimulation)) return;
  // The board step comes before the input checks, so pieces go on falling and the level can still
  // complete while inputs are blocked or the screen is blurred.
  IntegrateCollapseAndFlow();
  if (!_simulator._runningSimulation) CheckLevelComplete();
  // A button let go during this pause is not lost: the press flag stays set, and the first frame
  // that reads input again finds the button up and calls OnMouseUp.
  if (game->BlockInputs() || game->BlurEnabled || engine::Input::GetKey(engine::KeyCode::P)) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    OnMouseDown();
  } else if (engine::Input::GetMouseButtonUp(0) || (_path._mouseDown && !engine::Input::GetMouseButton(0))) {
    // A release in the frame of its press is handled at the next frame: dropped, it would leave
    // the path's cells locked until the next press.
    OnMouseUp();
    // Cleared only after OnMouseUp, which reads the flag to tell a tap from a drag.
    _path._mouseDragged = false;
  }
  // Also runs in the frame of the press itself, right after OnMouseDown has put the first cell on
  // the path.
  if (_path._mouseDown) ExtendPath();
  UpdateHintStep();
}

// Any unrest on the board, a flying power-up, a tutorial or a level not in play resets the hint
// each frame. Otherwise one refresh is made per latch: _hintsComputed stops a second one until
// something clears it.
void LevelView::UpdateHintStep() {
  GameManager* game = GameManager::Instance();
  if (!_gravity._isStable || _hints._shuffling || _gravity._stableFrames < 10 || AutoGuidedPowerUp::CurrentlyFlying() ||
      !game || !game->IsLevelReady() || game->InTuto() || !_end._levelPlaying) {
    ResetHint();
    return;
  }
  if (!_hints._hintsComputed && engine::Time::time() - _hints._lastHintResetTime > 0.5f) {
    RefreshHint();
    _hints._hintsComputed = true;
  }
}

// Answers none when there is no rig, camera or collider under the pointer, or when the collider's
// object carries no CellView. The layer mask limits the ray to the cell layer.
CellView* LevelView::CellUnderPointer() const {
  CameraRig* rig = CameraRig::Instance();
  engine::Camera* camera = rig ? rig->Camera.Get() : nullptr;
  if (!camera) return nullptr;
  const engine::Vector2 screen = Pointer();
  const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(screen.x, screen.y, 0.f));
  const engine::RaycastHit2D hit =
      engine::Physics2D::Raycast(engine::Vector2(ray.origin.x, ray.origin.y),
                                 engine::Vector2(ray.direction.x, ray.direction.y), engine::Mathf::Infinity, _path._cellLayer);
  return hit ? hit.collider->gameObject()->GetComponent<CellView>() : nullptr;
}

// ---- press, drag, release ----

void LevelView::OnMouseDown() {
  // The simulator has the board to itself.
  if (!_end._levelPlaying || _hints._shuffling || _simulator._runningSimulation || MovesLeft() < 1 ||
      (!_gravity._isStable && IsInTuto()))
    return;
  UIController* ui = UIController::Instance();
  if (UI::TutoHand* hand = ui ? ui->TutoHand() : nullptr) hand->Clear();
  // Set before the cell is looked up, so a press beside the board is still followed by a full
  // OnMouseUp, which can cancel a selected boost.
  _path._mouseDown = true;
  _path._mouseDownPosition = MouseToWorld(Pointer());
  _path._currentItemsPath.clear();
  CellView* cell = CellUnderPointer();
  if (!cell) return;
  // When no path can start, _currentItem is not set here. ClearPath leaves it at RandomColor,
  // which makes ExtendPath ignore the drag. The branch reads CurrentItem unchecked, so
  // CanStartPath must refuse a cell without a piece.
  if (Rules::CanStartPath(KindsOf(cell))) {
    AddToCurrentItemPath(cell);
    _path._currentItem = cell->CurrentItem->GetTileItem();
  }
  // Kept even when no path can start, because boosts and the jelly wobble act on the pressed cell
  // at release.
  _path._clickedCell = cell;
}

// Called every frame while the button is held; it adds or takes back at most one cell per call.
// The target must touch the last cell of the path, so cells the pointer jumped over are not filled
// in.
void LevelView::ExtendPath() {
  ResetRefreshHintTween();
  // The flag is only ever raised here, so dragging away and back does not count as a tap. An
  // offset of (0.06, 0.09) has length about 0.108 and already passes the 0.1 limit.
  if ((MouseToWorld(Pointer()) - _path._mouseDownPosition).magnitude() > DRAG_DISTANCE) _path._mouseDragged = true;
  CellView* clicked = _path._clickedCell.Get();
  if (!clicked || !clicked->CurrentItem || _path._currentItem == TileItem::RandomColor ||
      _path._currentItemsPath.empty() || clicked->CurrentItem->IsPowerUp())
    return;
  CellView* target = CellUnderPointer();
  CellView* last = _path._currentItemsPath.back().first.Get();
  if (!target || target == last || !last || !AreCellsNeighbours(target, last)) return;
  if (!Rules::CanExtendPath(KindsOf(target), _path._currentItem)) return;
  std::vector<int> path;
  for (const auto& step : _path._currentItemsPath) {
    const CellView* c = step.first.Get();
    // A cell that is gone keeps its place as -1, so the indices still match the steps of the path
    // one for one.
    path.push_back(c && c->Cell ? CellIndex(c) : -1);
  }
  // CellIndex can be asked of the target here because AreCellsNeighbours has already refused a
  // target without a Cell.
  switch (Rules::NextPathStep(path, CellIndex(target))) {
    case Rules::PathStep::Add: AddToCurrentItemPath(target); break;
    case Rules::PathStep::StepBack: RemoveLastFromCurrentItemPath(); break;
    case Rules::PathStep::Ignore: break;
  }
}

// One release has one outcome, tried in this order: skipping the last moves, a selected boost, a
// long enough path, a tapped power-up, and otherwise giving up, which only schedules a new hint.
void LevelView::OnMouseUp() {
  // Tested before the press flag, since OnMouseDown refuses presses once the level is no longer
  // playing and the skipping release then has no press of its own.
  if (_end._allowSkip) {
    _end._allowSkip = false;
    CompleteLastMoves();
    return;
  }
  if (!_path._mouseDown) return;
  // Cleared first; while it is set and the button is up, Update would call this again every frame.
  _path._mouseDown = false;
  CellView* clicked = _path._clickedCell.Get();
  GameManager* game = GameManager::Instance();
  // A selected boost takes the whole release: the path is dropped even if it was long enough, and
  // OnMoveWasMade is not called here. A hammer on a cell it cannot hit ends in CancelBoost, while
  // the pistol and the rocket accept any pressed cell.
  if (::BoostController* boosts = game ? game->BoostController.Get() : nullptr; boosts && boosts->CurrentBoost) {
    const ::BoostName boost = boosts->CurrentBoost->BoostName;
    if (boost == ::BoostName::Hammer && HammerCanHit(clicked)) {
      boosts->UseBoost(clicked);
    } else if (clicked && (boost == ::BoostName::LaserPistol || boost == ::BoostName::Rocket)) {
      boosts->UseBoost(clicked);
    } else {
      boosts->CancelBoost();
    }
    _path._clickedCell.Reset();
    ClearPath();
    return;
  }
  UI::RuzizAdodedIvoriva* tuto = UI::RuzizAdodedIvoriva::Instance();
  // With no tutorial the minimum is -1, so MIN_CLUSTER_SIZE alone decides.
  const int tutoMin = tuto ? tuto->TutoMinClusterSize() : -1;
  const int n = CurrentPathCount();
  if (n >= MIN_CLUSTER_SIZE && n >= tutoMin) {
    DestroyCurrentPath();
    OnMoveWasMade();
  } else {
    Item* piece = clicked ? static_cast<Item*>(clicked->CurrentItem) : nullptr;
    // A surface lying under the piece does not stop the tap; any other surface does.
    const bool surfaceAllows = clicked && (clicked->GetSurfaceGPE() == SurfaceGPE::None ||
                                           (clicked->CurrentSurface && clicked->CurrentSurface->Under));
    if (ExtensionMethods::IsPowerUp(_path._currentItem) && !_path._mouseDragged && piece && !piece->Protected() &&
        surfaceAllows && (!UIController::IsPointerOverUIObject() || (tuto && tuto->InGameplayTuto()))) {
      ActivatePowerUpWithCombo(clicked);
      OnMoveWasMade();
    } else if (!TutoHandShowing()) {
      ResetRefreshHintTween();
      // Setting the latch holds hints back although none was computed. The delayed call clears it
      // after 2 seconds and restarts the 0.5 second wait in UpdateHintStep, so the next hint comes
      // after about 2.5 seconds if nothing else resets it.
      _hints._hintsComputed = true;
      // The callback runs much later, so it holds a Ref and checks it instead of capturing this.
      engine::Ref<LevelView> self(this);
      _hints._refreshHintTween = engine::TweenManager::DelayedCall(2.f, [self] {
        if (LevelView* board = self.Get()) {
          board->_hints._hintsComputed = false;
          board->_hints._lastHintResetTime = engine::Time::time();
        }
      });
      _hints._refreshHintTween.SetLink(gameObject());
    }
    ClearPathLineRenderer();
  }
  if (clicked && clicked->GetSurfaceGPE() == SurfaceGPE::Above) WobbleJelly(clicked);
  _path._clickedCell.Reset();
  // Last, because the branches above still read the path and _currentItem.
  ClearPath();
}

// A cell without a piece can still be hit if it has a surface. A piece without data counts as
// breakable unless it is an UnbreakableBlocker.
bool LevelView::HammerCanHit(const CellView* cell) {
  if (!cell || !cell->IsInside() || cell->AreaLocked()) return false;
  const Item* piece = cell->CurrentItem;
  if (!piece && cell->GetSurfaceGPE() == SurfaceGPE::None) return false;
  if (piece && piece->GetTileItem() == TileItem::UnbreakableBlocker) return false;
  return !(piece && piece->Data() && piece->Data()->Destroyable == DestroyMode::Undestructible);
}

bool LevelView::TutoHandShowing() {
  UIController* ui = UIController::Instance();
  UI::TutoHand* hand = ui ? ui->TutoHand() : nullptr;
  return hand && hand->IsActive();
}

void LevelView::WobbleJelly(CellView* cell) {
  if (BlobGrid* blob = AboveBlobGrid.Get()) {
    const engine::Vector3 at = cell->transform()->position();
    const engine::Vector3 jitter = engine::Random::insideUnitSphere() * 0.1f;
    const float radius = engine::Random::Range(1.f, 2.f);
    // Strength is negative, between -0.2 and -0.1.
    const float strength = -engine::Random::Range(0.1f, 0.2f);
    blob->Bounce(engine::Vector2(at.x + jitter.x, at.y + jitter.y), radius, strength, 0.5f, 4, 0.7f, 0.7f, 6);
  }
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->PlayOnce("Slime", false, 0.2f, engine::Random::Range(0.5f, 0.8f), 0.1f);
    sound->PlayOnce("Block", false, 0.5f, 1.f, 0.1f);
  }
}

// ---- the path ----

bool LevelView::AreCellsNeighbours(CellView* cell1, CellView* cell2) {
  if (!cell1 || !cell2 || !cell1->Cell || !cell2->Cell) return false;
  return Rules::AreCellsNeighbours(cell1->Cell->Position, cell2->Cell->Position);
}

void LevelView::AddToCurrentItemPath(CellView* cell) {
  if (!cell) return;
  Item* piece = cell->CurrentItem;
  // The piece's handle is stored beside the cell, so the highlight is later taken off the same
  // piece even if the cell holds another by then.
  _path._currentItemsPath.emplace_back(engine::Ref<CellView>(cell), piece ? piece->Handle() : ItemHandle());
  if (piece) {
    piece->SetMatchHighLighted(true);
    piece->SetOrder(true);
    piece->Bounce();
  }
  cell->SetOnPathLocked(true);
  // Sent after the cell is appended, so listeners get the new length.
  OnPathCountChanged.Invoke(CurrentPathCount());
  UpdatePathLineRenderer();
  if (SoundManager* sound = SoundManager::Instance()) sound->Play("Click", false, 0.2f, 1.f);
  Haptic(HapticKind::ImpactMedium);
}

void LevelView::RemoveLastFromCurrentItemPath() {
  if (_path._currentItemsPath.empty()) return;
  // Copied, not referenced: pop_back below destroys the entry while the piece is still needed.
  auto [cellRef, held] = _path._currentItemsPath.back();
  // A piece another effect destroyed meanwhile answers none.
  Item* piece = held.Get();
  if (piece) {
    piece->Bounce();
    piece->SetOrder(false);
  }
  if (CellView* cell = cellRef.Get()) cell->SetOnPathLocked(false);
  _path._currentItemsPath.pop_back();
  if (piece) piece->SetMatchHighLighted(false);
  OnPathCountChanged.Invoke(CurrentPathCount());
  UpdatePathLineRenderer();
  Haptic(HapticKind::SelectionChange);
}

void LevelView::UpdatePathLineRenderer() {
  engine::LineRenderer* line = _path._lineRenderer.Get();
  if (!line) return;
  // One point per step, including a step whose cell is gone; that point is then left without a new
  // position.
  line->SetPositionCount(CurrentPathCount());
  for (int i = 0; i < CurrentPathCount(); ++i) {
    const CellView* cell = _path._currentItemsPath[static_cast<size_t>(i)].first.Get();
    if (cell) line->SetPosition(i, cell->transform()->position());
  }
}

void LevelView::ClearPathLineRenderer() {
  if (engine::LineRenderer* line = _path._lineRenderer.Get()) line->SetPositionCount(0);
}

void LevelView::ClearPath() {
  for (const auto& [cellRef, held] : _path._currentItemsPath) {
    // The lock comes off whatever became of the piece; otherwise the cell would stay locked after
    // the path is forgotten.
    if (CellView* cell = cellRef.Get()) cell->SetOnPathLocked(false);
    // Pieces already taken for destruction or a transformation keep their look.
    Item* piece = held.Get();
    if (piece && !piece->Protected()) {
      piece->SetOrder(false);
      piece->SetMatchHighLighted(false);
    }
  }
  _path._currentItemsPath.clear();
  // RandomColor stands for no path kind, and ExtendPath stops on it.
  _path._currentItem = TileItem::RandomColor;
  OnPathCountChanged.Invoke(0);
}

std::vector<CellView*> LevelView::CurrentPathCells() const {
  std::vector<CellView*> cells;
  // Entries may be null when a cell is gone, so callers must check each one.
  for (const auto& step : _path._currentItemsPath) cells.push_back(step.first.Get());
  return cells;
}

void LevelView::OnMoveWasMade() {
  _load._movesMade += 1;
  StartRoutine(RefreshTutoAfterSeconds(TUTO_REFRESH_DELAY));
  if (UIController* ui = UIController::Instance()) ui->Refresh(true);
}

// ---- the scripted finger of tools ----

void LevelView::DrawPath(const std::vector<engine::Vector2Int>& cells, bool release) {
  // PlayGesture reads the first cell unchecked, so an empty list must stop here.
  if (cells.empty()) return;
  StartRoutine(PlayGesture(cells, release));
}

// The cells are taken by value because the routine outlives the call that started it. Gestures
// queue by number: the second one asked gets turn 1 and waits until _gesturesDone reaches 1.
engine::Routine LevelView::PlayGesture(std::vector<engine::Vector2Int> cells, bool release) {
  // Waits for the gestures asked before and for a board in play and at rest, as a player would.
  const int turn = _path._gesturesAsked++;
  engine::WaitUntil ready{[this, turn] {
    GameManager* game = GameManager::Instance();
    return _path._gesturesDone == turn && game && game->IsLevelReady() && _end._levelPlaying && IsBoardStable() &&
           !game->BlockInputs() && !UIController::IsPopupOpened();
  }};
  co_await ready;
  CameraRig* rig = CameraRig::Instance();
  engine::Camera* camera = rig ? rig->Camera.Get() : nullptr;
  if (!camera) {
    // Every way out must count the turn as done, or all later gestures would wait forever.
    ++_path._gesturesDone;
    co_return;
  }
  auto screenOf = [this, camera](engine::Vector2Int at) {
    const CellView* cell = GetCellView(at);
    // A place without a cell is aimed at the world origin.
    const engine::Vector3 p = camera->WorldToScreenPoint(cell ? cell->transform()->position() : engine::Vector3());
    return engine::Vector2(p.x, p.y);
  };
  engine::Vector2 at = screenOf(cells.front());
  engine::Input::FeedMouse(at, 0, true);
  // Gives Update a frame to see the press before the pointer moves.
  co_await engine::NextFrame{};
  for (size_t i = 1; i < cells.size(); ++i) {
    const engine::Vector2 from = at, to = screenOf(cells[i]);
    // A few frames per cell, as a finger crosses the cells between.
    for (int step = 1; step <= 3; ++step) {
      // The third step has t = 1 and lands exactly on the cell, where the next stretch starts. A
      // path of 4 cells therefore moves for 3 * 3 = 9 frames.
      at = engine::Vector2::Lerp(from, to, static_cast<float>(step) / 3.f);
      engine::Input::FeedMousePosition(at);
      co_await engine::NextFrame{};
    }
  }
  // Without release the button stays down and the path stays held, but the turn still ends.
  if (release) engine::Input::FeedMouse(at, 0, false);
  // The release is seen at the next frame and its effects by the gravity pass of the one after:
  // the next gesture then waits for the board to rest again.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  ++_path._gesturesDone;
}

}  // namespace Grid
