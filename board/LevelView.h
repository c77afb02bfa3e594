#pragma once
// The board controller: one component on the board's object, holding the loaded level, the cell
// views, the player's path, the objectives and the board's events. Reached through
// GameManager::LevelView; it has no static instance.
//
// Defined by topic: LevelView.cpp (creation, events, lookups, delayed calls, the late step),
// LevelViewLoad.cpp (load, fill, replay, exit), LevelViewWiring.cpp (entrances, exits, pipes),
// LevelViewCamera.cpp (camera fit, border mesh), LevelViewGravity.cpp (the gravity pass, stability,
// spawn rolls), LevelViewFlow.cpp (flow index, pass-through search, golf balls, collapse),
// LevelViewClusters.cpp (match clusters, path destruction, match effects), LevelViewHints.cpp
// (hints, shuffles), LevelViewMoves.cpp (move scoring, longest path), LevelViewPath.cpp (the
// frame step, the player's path), LevelViewPowerUps.cpp
// (power-up activation, combinations, the disco ball, patterns), LevelViewEnd.cpp (win, loss, extra
// moves, progress, the last-moves bonus),
// LevelViewTuto.cpp (tutorial masks and steps), LevelViewSimulator.cpp (the simulator),
// LevelViewGates.cpp (gates), LevelViewQueries.cpp (board-wide effects), LevelViewDestruction.cpp
// (hits on cells, destroying one piece), LevelViewSnapshots.cpp (snapshots).
// The private state is grouped the same way, each group named after the file that owns it;
// rules that only read kinds are plain functions in BoardRules.h.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "board/BoardRules.h"
#include "board/CellView.h"
#include "board/DeterministicRandom.h"
#include "board/IMementoOriginator.h"
#include "board/Item.h"
#include "board/Level.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/NotCopied.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class LineRenderer;
class Material;
class MeshFilter;
class SortingGroup;
class TextLabel;
class Transform;
}  // namespace engine

namespace Objectives {
class ItemObjective;
class ObjectiveBase;
class ObjectiveManager;
}  // namespace Objectives

class ItemVisual;
class TiledSurface;

namespace SnapshotSystem {
class PimboLevelMemento;
template <class Originator, class Memento>
class Caretaker;
}  // namespace SnapshotSystem

class TutoStep;

namespace Grid {

class BlobGrid;
class CellView;
class SimulationState;
class DiscoTrail;
class GarageDoorBlocker;
class Hint;
class Item;
struct ItemTypeData;

class LevelView : public engine::Component,
                  public SnapshotSystem::IMementoOriginator<SnapshotSystem::PimboLevelMemento> {
  ENGINE_COMPONENT(LevelView)
  friend struct LevelViewTestAccess;
  friend struct GravityTestAccess;
  friend struct SnapshotTestAccess;
  friend struct BoardQueryTestAccess;
  // The scene sets the templates and parents, as an editor would.
  friend struct BoardSceneSetup;
  friend struct GameplaySceneSetup;

 public:
  using LevelViewEvent = engine::Event<>;
  using TileItem = Grid::Level::Cell::TileItem;
  using SurfaceGPE = Grid::Level::Cell::SurfaceGPE;
  using PipeType = Grid::Level::Cell::PipeType;

  static constexpr int MIN_CLUSTER_SIZE = 3;

  // ---- events (subscribers run in subscription order) ----
  // After the board is built and before it is filled; once per load, not on a replay.
  LevelViewEvent OnLevelLoaded;
  LevelViewEvent OnLevelCompleted;
  LevelViewEvent OnLevelFailed;
  // After the board is unloaded.
  LevelViewEvent OnLevelExited;
  // Once per attempt, when the last-moves bonus ends or is skipped.
  LevelViewEvent OnLastMovesCompleted;
  // The path's new length; 0 when it is released or cleared.
  engine::Event<int> OnPathCountChanged;

  // ---- public fields ----
  // Every board delay, tween and flight completes at once (simulator, stabilising).
  static inline bool InstantPlay = false;
  static inline bool BatchSimulationRunning = false;
  bool HintEnabled = true;
  engine::Ref<engine::GameObject> FXPowerUpAppear;
  engine::Ref<engine::MeshFilter> BGMeshFilter;
  engine::Ref<engine::MeshFilter> BorderMeshFilter;
  engine::Ref<BlobGrid> AboveBlobGrid;
  engine::Ref<::TiledSurface> AboveSurface;
  engine::Ref<::TiledSurface> AbovePUSurface;
  float PathMinDelayToDestroy = 0.05f;
  engine::Ref<::TiledSurface> PathHighlight;
  engine::Ref<::TiledSurface> BGSurface;
  engine::Ref<::TiledSurface> TutoMask;
  engine::Ref<engine::SortingGroup> TutoMaskSortingGroup;
  engine::Material* TutoMaskMaterial = nullptr;
  engine::Ref<engine::Transform> BGQuad;
  bool IsLevelFailed = false;
  // Losses since the load; a replay keeps it.
  int FailCount = 0;
  std::shared_ptr<Objectives::ObjectiveManager> ObjectiveManager;
  // The objectives of the previous attempt, set by the frame before a reload.
  std::vector<std::shared_ptr<Objectives::ObjectiveBase>> LastObjectives;
  // Level-creation copies of the loaded level's design values.
  int NBMoves = 20;
  bool TutoHand = false;
  bool SuperHints = false;
  std::vector<std::shared_ptr<Objectives::ItemObjective>> LevelCreationItemObjectives;
  std::vector<Grid::Level::EntrySetup> LevelCreationEntrySetups;
  std::vector<TileItem> LevelCreationAvailableItems{TileItem::Purple, TileItem::Blue, TileItem::Green,
                                                    TileItem::Yellow, TileItem::Pink, TileItem::Orange};

  LevelView();
  LevelView(const LevelView& other);
  ~LevelView() override;

  // ---- lifecycle ----
  void Awake() override;
  // The board's frame step; nothing until the game is initialised and the level is ready.
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // ---- properties ----
  int Seed() const { return _load._Seed; }
  const std::shared_ptr<Grid::Level>& Level() const { return _load._level; }
  // The level's moves minus the moves made, unclamped; 0 without a level.
  int MovesLeft() const;
  int MovesMade() const { return _load._movesMade; }
  engine::Transform* ItemInactivePool() const { return _scene._itemInactivePool.Get(); }
  engine::Transform* ItemVisualInactivePool() const { return _scene._itemVisualInactivePool.Get(); }
  bool IsPlaying() const { return _end._levelPlaying; }
  // Percent of the precise objective units cleared since the fill; 100 when there were none.
  int PreciseProgress() const;
  int MoveIndex() const { return _gravity._moveIndex; }
  bool IsCurrentLevelWithoutTuto();
  bool IsInTuto() const;
  // The level has an item objective for a power-up kind, done or not; cached until the next load.
  bool HasPUObjective();
  // More than 5 consecutive stable gravity passes.
  bool IsBoardStable() const { return _gravity._stableFrames > 5; }
  bool IsLevelWin() const { return _end._levelWin; }
  bool IsLastMoves() const { return _end._isLastMoves; }
  // The next match or hit identifier: 1 first in the process, never reset.
  static int NextMatchId() { return _matchId++; }
  bool HasHint() const { return _hints._bestHint != nullptr; }
  // The move found by the last search; none without one.
  const Hint* BestHint() const { return _hints._bestHint; }

  // ---- shared operations ----
  // Calls back after `delay` seconds of game time as a tween with the id "Gameplay", linked to
  // `linked` when given; under InstantPlay calls back at once and returns no tween.
  static engine::Tween DelayedCall(float delay, std::function<void()> callback, engine::GameObject* linked = nullptr);
  // The same for a plain callable: under InstantPlay it is called as it is, without being
  // wrapped first (the destruction chain asks for thousands of these a game).
  template <class F, std::enable_if_t<!std::is_same_v<std::decay_t<F>, std::function<void()>>, int> = 0>
  static engine::Tween DelayedCall(float delay, F&& callback, engine::GameObject* linked = nullptr) {
    if (InstantPlay) {
      callback();
      return engine::Tween();
    }
    return DelayedCall(delay, std::function<void()>(std::forward<F>(callback)), linked);
  }
  // None off the grid.
  CellView* GetCellView(int x, int y) const;
  CellView* GetCellView(engine::Vector2Int pos) const { return GetCellView(pos.x, pos.y); }
  CellView* GetCellAtPosition(int x, int y) const { return GetCellView(x, y); }
  // The cell under a world point, through the board's own frame.
  CellView* GetCellAtPosition(engine::Vector3 position) const;
  // The board-plane (z = 0) point under a screen point; (0, 0) when the ray misses the plane.
  engine::Vector2 MouseToWorld(engine::Vector2 mousePos) const;
  // No existing inside cell in the rectangle; positions off the grid count as empty.
  bool AreaIsEmpty(int x, int y, int width, int height) const;

  // ---- gates and board-wide effects ----
  // The level's gates in set-up order.
  const std::vector<engine::Ref<GarageDoorBlocker>>& GarageDoorBlockers() const { return _load._garageDoorBlockers; }
  // The first gate still waiting for pieces of that colour kind, in set-up order.
  bool HasGateObjective(TileItem tileItem, GarageDoorBlocker** blocker = nullptr) const;
  // Every piece on or moving into a cell that the test accepts loses all its life points and its
  // cell takes a power-up hit of its own (no colour, surfaces untouched).
  void DestroyAllCellItems(const std::function<bool(Item*)>& predicate);
  // One hit on one cell: damages its surface or destroys, transforms or wounds its piece.
  void HitCellItem(CellView* cell, float minCollapseDelay, bool applySideMatchEffects, int matchId, int powerUpId,
                   std::optional<Grid::Level::Cell::TileColor> matchColor, bool skipSurface);

  // ---- board queries (LevelViewQueries.cpp) ----
  // Worth a guided hit: any surface, a coin, a goal, a piece a gate or a golf ball waits for,
  // every colour during the last moves and anything once the level is won.
  bool IsValidAutoGuidedTarget(CellView* cell);
  // A target where the power-up's pattern covers most valid targets, drawn among the best.
  CellView* GetRandomAutoGuidedTarget(ItemVisual* powerUp);
  CellView* GetRandomAutoGuidedTarget();
  // Unprotected colour pieces that nothing blocks or covers: that many drawn at random, or all of
  // them in board order when there are no more.
  std::vector<CellView*> GetRandomReplaceableByPregamePUCellView(int desiredAmount) const;
  // The cell's row holds at least as many blockers and special pieces as its column.
  bool IsThereMoreBreakablesHorizontally(CellView* cell) const;
  bool LevelContainsPowerUp(CellView*& cellThatContainsPowerUp) const;
  // The current and the reserving piece of each cell of the 3 x 3 block around the cell.
  void SearchItemNearby(CellView* cellView, const std::function<void(Item*)>& callback) const;
  template <class F>
  void ForEachItemNearby(const CellView* cellView, F&& callback) const;
  // Lays a surface on a free cell that can take it; its objective needs one more clearing.
  void ExpandSurface(engine::Vector2Int from, int x, int y, SurfaceGPE surface, float protection);
  // The burst of a cleared surface, from its record.
  void CreateSurfaceFX(engine::Vector3 position, SurfaceGPE type);

  // ---- load, replay, exit ----
  void Load(std::shared_ptr<Grid::Level> level, int nbMoves = 0, int seed = -1,
            LevelDifficulty difficulty = LevelDifficulty::Easy);
  void CreateEmpty(int width, int height);
  void Resize(int newW, int newH);
  void ResetCurrentLevel(int seed = -1);
  void ExitLevel();
  void UnloadLevel();
  void LoadLDParamsToView();
  void SyncLDParamsToLevel();
  void InitEntrancesAndObjectives();
  void OnLevelViewLoaded();
  void CleanupCurrentLevel();
  void InitLevelBlockers();
  void InitLevelItems();
  void ClearItems(bool clearPools = true);
  void ClearPools();
  // A piece from the pool under the item parent, stamped with the move index.
  Item* CreateItem();
  Item* CreateItem(TileItem item);
  void AssignItemToCell(Item* item, CellView* cell);
  void SetSurfaceDirty() { MarkSurfacesDirty(true, true); }
  // Only the surface whose cells changed is read again at the frame's end.
  void MarkSurfacesDirty(bool above, bool aboveIce) {
    _load._aboveIsDirty = _load._aboveIsDirty || above;
    _load._aboveIceIsDirty = _load._aboveIceIsDirty || aboveIce;
  }
  // Presence tests of the tiled surfaces (the last two arguments are not used).
  bool IsTilePresent(int x, int y, int fromX, int fromY) const;
  bool IsAboveSurfacePresent(int x, int y, int fromX, int fromY) const;
  bool IsAbovePUSurfacePresent(int x, int y, int fromX, int fromY) const;
  bool IsGoalSurfacePresent(int x, int y, int fromX, int fromY) const;

  // ---- entrances, exits and pipes ----
  void WireEntriesAndExits();
  void UpdatePipeCaps(CellView* cellView, int x, int y);
  void ConnectPipe(CellView* cellView, Grid::Level::Cell::PipeType direction);
  // Follows a pipe away from its opening `dir` to the first cell without a pipe; none when the
  // pipe leads off the grid or loops.
  CellView* FindPipeExit(CellView* cellView, Grid::Level::Cell::PipeType dir, Grid::Level::Cell::PipeType& outDir) const;
  // The entrance cells in board order: row by row from the top, left to right.
  std::vector<CellView*> Entrances() const;

  // ---- camera ----
  void UpdateCamera();
  void UpdateCameraScreenshot();
  void UpdateBorderMesh();

  // ---- gravity pass and refill ----
  // One pass: starts at most one move into or out of each cell, marks resting pieces stable and
  // counts settled passes.
  void IntegrateCollapseAndFlow();
  // Missing, not inside, uncollapsable, under a surface pieces cannot slide on, on the path or
  // under a gate.
  bool IsOutsideOrBlocking(const CellView* cell) const;
  // Holds a resting piece that may move on.
  bool IsValidReplacement(const CellView* cell) const;
  // The same, with nothing falling above it in its column.
  bool IsValidSideReplacement(const CellView* cell) const;
  bool IsStableOrBlocking(const CellView* cell) const;
  bool IsSaturatedEntrance(const CellView* cell) const;
  // Something is on its way down the column into this cell.
  bool FallingItemAbove(const CellView* cell) const;
  // Clears the stable flags of the pieces from this cell up its column.
  void Destabilize(CellView* cell);
  // Recomputes every cell's FallingAbove; true when every piece rests.
  bool UpdateFallingAbove();
  void CancelMomentum();
  // A new piece of the entrance's next kind enters `c` moving `direction`.
  void DropNewItem(CellView* c, CellView* entranceCell, PipeType direction);
  void DropNewItem(CellView* c) { DropNewItem(c, c, PipeType::Down); }
  TileItem NextRandomItem(int entranceIdx);
  TileItem NextRandomColor(DeterministicRandom& rng);
  // The last pass found every piece resting.
  bool IsStable() const { return _gravity._isStable; }
  int StableFrames() const { return _gravity._stableFrames; }

  // ---- flow index, pass-through links, golf balls, collapse ----
  void ComputeFlow();
  void MarkFlow(CellView* cell, int flowIndex);
  // For the free `cell`, a piece that can reach it through pass-through pieces: the link to use and,
  // in `cells`, the source first and then the cells crossed.
  bool HasPathThroughConnection(CellView* cell, CellView::CellConnector& cellConnector, std::vector<CellView*>& cells);
  CellView* FindPathThroughConnection(CellView* c, int inFlowIndex, int startFlowIndex, PipeType direction,
                                      PipeType& inDirection, std::vector<CellView*>& visited,
                                      std::vector<CellView*>& passThroughCells);
  void EliminateGolfBalls();
  // At most once per engine frame.
  void UpdateGolfTargetDependencies();
  // Whether a ball on `cell` (none: off the grid) can reach a goal; marks the cells it can fall through.
  bool MarkGolfTargetDependencies(CellView* cell);
  bool IsCellBlockedByUndestructible(const CellView* cell) const;
  // The end of a destroyed piece: after the delay it leaves its cells, reports and goes back to the
  // pool. Nothing for a piece already back in the pool, or one released before the delay ends.
  void CollapseItem(Item* item, float collapseDelay, bool triggerObjectiveReport, bool showQuestPoppingText);
  void RecycleItem(Item* item);

  // ---- destruction ----
  // One piece destroyed by a hit: a colour piece as a match of `hitId`, any other as a power-up hit.
  void DestroyItemOnCell(Item* item, CellView* cell, int hitId);
  void DestroyItemOnCell(Item* item, CellView* cell, float minCollapseDelay, bool applySideMatchEffects, int matchId,
                         int powerUpId, std::optional<Grid::Level::Cell::TileColor> matchColor);
  // The match felt by the four cells around a matched piece.
  void ApplyMatchEffectToNeighbours(CellView* cellView, int matchId, int powerUpId,
                                    std::optional<Grid::Level::Cell::TileColor> color);

  // ---- power-ups ----
  using DestructionPattern = std::vector<std::pair<CellView*, float>>;
  // Fires the power-up on `cell`, merged with every power-up connected to it.
  void ActivatePowerUpWithCombo(CellView* cell);
  // The neighbour to combine with and the combination's visual; none when no pair has an entry.
  CellView* GetBestNeighbourPowerUp(CellView* cell, ItemVisual*& comboItem);
  // Adds every power-up connected to `cell` through orthogonal neighbours holding power-ups;
  // `first` leaves `cell`'s own piece out.
  void GetAllConnectedPUs(CellView* cell, std::vector<Item*>& powerUps, bool first);
  void ActivatePowerUpOnCell(Item* powerUpItem, CellView* cell, bool reserve, bool showPoppingText);
  TileItem GetColorWithMostItems();
  std::vector<CellView*> GetCellsWithItemForDiscoBall(TileItem item);
  // Schedules one hit per pattern cell; returns the moment the pattern is over.
  float DestroyPattern(CellView* cell, const std::optional<DestructionPattern>& pattern, int powerUpId,
                       float disapearTiming);

  // ---- match clusters, path destruction ----
  void UpdateMatchingClusters(bool throughLockedAreas);
  // Destroys the released path piece by piece; a long enough path leaves a power-up on its last cell.
  void DestroyCurrentPath();
  // The cluster cell nearest the middle of its cluster's box; the cell's own position without one.
  static engine::Vector3 GetMatchCenter(CellView* match);
  bool UpdateMatchHighlights();
  bool ContainsMatch() const;
  // Merges the whole cluster of `match` into one power-up on its newest piece.
  void SpawnPowerUp(TileItem powerUp, CellView* match);
  void FadeOutPathHighlight();
  // The remainder, made positive.
  static int Mod(int x, int m);
  static float Mod(float x, float m);

  // ---- end of level ----
  // The frame's end test: won once the objectives are met, lost a second after the moves ran out
  // on a settled board (a bonus level is won then).
  void CheckLevelComplete();
  void LevelCompleted();
  void LevelFailed();
  void CompleteLastMoves();
  void LastMovesAfterLevelComplete(engine::Vector3 movesPosition, engine::TextLabel* moveText);
  void AddMove(int moves);
  void ContinueLevel() { _end._levelPlaying = true; }
  int PreciseObjectiveCount(int& extraObjectives) const;
  void GetPreciseObjectives() const;
  // The hits a piece still needs: its kind's chain when it turns into another kind, else its life points.
  static int ComputeLifePoints(const Item* item);
  // 1 plus one per link of the kind's chain of transformations.
  static int ComputeLifePoints(const ItemTypeData& data);
  // A trail of a random hue flies from `start` to `end` in `duration` after `delay`.
  void ShowTrail(float delay, float duration, engine::Vector3 start, engine::Vector3 end,
                 std::function<void()> onComplete);

  // ---- frame step and path ----
  void OnMouseDown();
  void OnMouseUp();
  static bool AreCellsNeighbours(CellView* cell1, CellView* cell2);
  // Appends the cell and its current piece (the simulator builds its moves with it too).
  void AddToCurrentItemPath(CellView* cell);
  void RemoveLastFromCurrentItemPath();
  void UpdatePathLineRenderer();
  void ClearPathLineRenderer();
  void ClearPath();
  void OnMoveWasMade();
  int CurrentPathCount() const { return static_cast<int>(_path._currentItemsPath.size()); }
  std::vector<CellView*> CurrentPathCells() const;
  TileItem CurrentPathItem() const { return _path._currentItem; }
  engine::LineRenderer* PathLine() const { return _path._lineRenderer.Get(); }
  // A finger played over the coming frames once the board is at rest: pressed on the first cell,
  // moved through the others, released at the end unless told to hold.
  void DrawPath(const std::vector<engine::Vector2Int>& cells, bool release);

  // ---- stabilising, hints, shuffles ----
  bool Stabilize(int maxIterations);
  // A fresh hint search, revealed a second later when hints are on.
  void RefreshHint();
  void ResetRefreshHintTween();
  // The largest group of 3 or more, else the first tappable power-up; the thorough search also
  // weighs every tappable power-up by its value.
  void FindBestHint(bool superHint);
  void ResetHint();
  void UpdateHint();
  // Reports a board without moves and reshuffles it.
  void SolveStuckSituation();
  // Swaps pieces until the board offers a move (a disco ball when 21 passes give none); the
  // pieces fly to their new cells for 0.8 s, during which no press is taken.
  void ShuffleBoard();
  void ShuffleItems();
  // Inside, unlocked cells holding a colour piece or a power-up (any one-cell piece with
  // `includeGpes`) on no surface or one pieces slide on, in board order.
  std::vector<CellView*> GetCellsWithItems(bool includeGpes) const;
  void SpawnRecoveryAtom();
  bool IsShuffling() const { return _hints._shuffling; }
  void ListAllMoves();
  bool LevelHasColorItem() const;

  // ---- move scoring, longest path ----
  // The memory of one scoring computation: every cell, and every single-hit piece or power-up,
  // counts at most once. Cells are marked by their place on the board (a move's hits reach
  // dozens of them); the pieces are few, so a plain list searched in order.
  class ScoredCells {
   public:
    bool Has(int index) const {
      return index >= 0 && static_cast<size_t>(index >> 6) < _bits.size() &&
             ((_bits[static_cast<size_t>(index >> 6)] >> (index & 63)) & 1u) != 0;
    }
    void Add(int index) {
      if (index < 0) return;
      const size_t word = static_cast<size_t>(index >> 6);
      if (word >= _bits.size()) _bits.resize(word + 1, 0);
      _bits[word] |= uint64_t{1} << (index & 63);
    }
    void clear() { std::fill(_bits.begin(), _bits.end(), uint64_t{0}); }

   private:
    std::vector<uint64_t> _bits;
  };
  using ScoredItems = std::vector<Item*>;
  // The value of destroying the group whose first cell is `cluster`.
  int ComputeMoveScore(CellView* cluster);
  // The value of tapping the power-up on `cell`; none for a set starts an empty one.
  int ComputePowerUpScore(CellView* cell, ScoredCells* cells, ScoredItems* items);
  // The value of the visual `powerUp` fired at `cell`.
  int ComputePowerUpScore(CellView* cell, ItemVisual* powerUp, ScoredCells* cells, ScoredItems* items);
  // One hit on a cell: a power-up's without a colour, a match's with one.
  int CellHitScore(std::optional<Grid::Level::Cell::TileColor> matchColor, CellView* cell, ScoredCells& cells,
                   ScoredItems& items);
  int CellHitScore(std::optional<Grid::Level::Cell::TileColor> matchColor, int posX, int posY, ScoredCells& cells,
                   ScoredItems& items);
  // Every possible move with its value, best first; the caller releases the hints.
  std::vector<Hint*> GetAllHints();
  // A longest path through the group of `cluster`. The search is exhaustive below 12 cells; it
  // answers the first path of 12 or more, or one through the whole group, that it meets.
  std::vector<CellView*> GetLongestLinkThroughCluster(CellView* cluster);
  // The search's step from `cell`, the group's cells given as a set, after `previousPath`.
  std::vector<CellView*> GetLongestLinkThroughCluster(CellView* cell, const std::vector<CellView*>& clusterCells,
                                                      const std::vector<CellView*>* previousPath);
  // The first cell of the largest group in board order; none without a group.
  CellView* GetBiggestMatchingCluster() const;

  // ---- tutorials ----
  void SetItemsAbove(TileItem item, bool above);
  // Fades the mask in; each mask below calls it and then opens the mask's holes.
  void ShowGPETutoMask();
  void ShowSurfaceTutoMask(SurfaceGPE surface);
  void ShowItemTutoMask(TileItem item);
  void ShowCellsByCoords(const std::vector<engine::Vector2Int>& coords, TileItem highlitedItem);
  void HideGPETutoMask(bool instant);
  void SetUpTutoStep(const TutoStep& step);
  void ResetTutoHand();
  // Closes the step shown, waits `delay` real seconds and then for a settled board, and shows the
  // step of the moves made by then. Started on a component.
  engine::Routine RefreshTutoAfterSeconds(float delay);

  // ---- snapshots ----
  // Settles a moving board first. Throws without a board.
  std::shared_ptr<SnapshotSystem::PimboLevelMemento> Save() override;
  // Throws, changing nothing, when the snapshot was taken on another board.
  void Restore(std::shared_ptr<SnapshotSystem::PimboLevelMemento> memento) override;

  // ---- simulator ----
  // Plays the loaded level by itself `games` times and logs how many moves the wins took.
  // Speed mode 0 animates everything, 1 skips the animations, 2 also settles each move at once.
  void SimulateLevel(int speedMode, int games);
  // Simulates the levels of the level list from `batchStartIndex` to `batchEndIndex`, in speed mode 2.
  void SimulateBatch(int batchStartIndex, int batchEndIndex, int games);
  static void SetInstantPlay(bool instant) { InstantPlay = instant; }
  engine::Routine AutoPlayRoutine(int speedMode, int games);
  engine::Routine BatchAutoPlayRoutine(int batchStartIndex, int batchEndIndex, int games);
  // The `best` best moves and up to `random` others drawn among the rest.
  std::shared_ptr<SimulationState> CreateSimulationState(int best, int random, std::shared_ptr<SimulationState> parentState);
  // Plays one move: links the longest path through a group, or taps a power-up.
  void ApplyMove(CellView* cell);
  // The interpolated index by which `ratio` of the values' total is reached; not a number for
  // an empty total.
  static float computeQuantile(const std::vector<int>& values, float ratio);
  // How many best and random moves a game's next state holds at `progress` (0 to 1) towards
  // its objectives: more at random early, more of the best near the end.
  static std::pair<int, int> MoveChoiceCounts(float progress);
  bool IsRunningSimulation() const { return _simulator._runningSimulation; }

  static const std::vector<TileItem>& LastHurraPowerUps() { return _lastHurraPowerUps; }

 private:
  // A reset builds the interface's objective row once, at its end, so it skips it here.
  void SetUpEntrancesAndObjectives(bool buildObjectiveRow);

  // The cell views, indexed [x, y] like the level's cells.
  struct CellViewGrid {
    int width = 0;
    int height = 0;
    std::vector<engine::Ref<CellView>> cells;  // column-major
  };

  void RegisterCommands();
  // A colour piece destroyed during the last-moves bonus becomes a coin for the top bar.
  void DestroyAsLastMovesCoin(Item* item);
  // Before a snapshot is taken or put back: nothing moving, falling or waiting on the board.
  void SettleForSnapshot();
  // The frame step's last part: hints are reset while the board moves, else refreshed.
  void UpdateHintStep();
  // The end of a shuffle: every shuffled piece rests on its new cell; `recover` places the
  // disco ball when no pass gave a move. Also run when the level ends or the board goes.
  void SettleShuffle(bool recover);
  int ScoreMove(CellView* cluster, ScoredCells& cells, ScoredItems& items);
  void ExtendPath();
  engine::Routine PlayGesture(std::vector<engine::Vector2Int> cells, bool release);
  void WobbleJelly(CellView* cell);
  static bool TutoHandShowing();
  // The hammer takes an inside, unlocked cell with a piece it can break or a surface.
  static bool HammerCanHit(const CellView* cell);
  // The mask shown with holes on the cells the test accepts.
  void ShowTutoMaskOn(const std::function<bool(const CellView&)>& inFocus);
  // The cell under the pointer, through the cells' colliders.
  CellView* CellUnderPointer() const;
  // What the kind rules read of one cell, taken now.
  static Rules::CellKinds KindsOf(const CellView* cell);
  int CellIndex(const CellView* cell) const;
  // One piece of a released path, after its delay.
  void DestroyPathPiece(CellView* cell, const ItemHandle& piece, float minDelay, int matchId);
  // The last piece of a long enough path turning into the earned power-up.
  void TransformPathPiece(CellView* cell, const ItemHandle& piece, TileItem earned, int matchId);
  void DiscoBall(Item* disco, CellView* cell, float dt);
  // One disco line from the firing cell to a piece of the colour, `onArrival` when it gets there.
  void DiscoLine(CellView* from, CellView* to, const ItemHandle& item, engine::Color colour,
                 std::function<void()> onArrival);
  // The piece reached by a disco line turns into one of the substitutes.
  void DiscoHit(const ItemHandle& item, const std::vector<ItemVisual*>& substitutes, DeterministicRandom& rng);
  // The rules of the pass for a cell that holds and expects nothing: the first that applies.
  // False when none applies.
  bool FillFreeCell(CellView* c, int x, int y);
  // Lowers the flow index breadth first from the cells queued in _flow._flowQueue.
  void SpreadFlow();
  // A settled pass counted, the speed ramps restarting on the third in a row.
  void CountSettledPass();
  // One step of the golf marking, with the cells of the current route in _flow._golfRoute.
  bool MarkGolfRoute(CellView* c);
  // Parents made on the board's own object when the scene did not set them.
  void EnsureParents();
  void BindSurfaces();
  // What the cluster and hint rules read of the cells, taken now.
  const Rules::KindGrid& SnapshotKinds();
  // A gate over an area, from the gate template (a bare gate without one: tools and tests).
  void CreateGate(const Grid::Level::Cell::GateBlocker& blocker, CellView* anchor);
  void DestroyGates();

  static inline int _matchId = 1;
  static inline std::vector<TileItem> _lastHurraPowerUps{TileItem::BombPU, TileItem::BombPU, TileItem::FireworkHPU,
                                                         TileItem::FireworkVPU};

  // LevelView.cpp: the scene objects and templates the board builds with.
  struct SceneState {
    std::optional<CellViewGrid> _cells;
    engine::Ref<engine::Transform> _cellParent;
    engine::Ref<CellView> _cellTemplate;
    engine::Ref<engine::Transform> _itemParent;
    engine::Ref<engine::Transform> _itemInactivePool;
    engine::Ref<engine::Transform> _itemVisualInactivePool;
    engine::Ref<Item> _itemTemplate;
    engine::Ref<DiscoTrail> _discoPUFX;
    engine::Ref<engine::GameObject> _discoPUSelectionFX;
    engine::Ref<GarageDoorBlocker> _garageDoorBlockerTemplate;
  } _scene;

  // LevelViewLoad.cpp: the loaded level, its attempt and its spawn rules.
  struct LoadState {
    std::shared_ptr<Grid::Level> _level;
    int _Seed = 1;
    int _favoredColor = -1;
    int _favoredColorPercent = -1;
    int _movesMade = 0;
    std::vector<std::vector<std::pair<TileItem, int>>> _itemsToSpawn;
    std::vector<std::vector<std::pair<TileItem, int>>> _itemsProbability;
    std::vector<DeterministicRandom> _entranceGenerators;
    std::vector<engine::Ref<GarageDoorBlocker>> _garageDoorBlockers;
    bool _aboveIsDirty = false;
    bool _aboveIceIsDirty = false;
  } _load;

  // LevelViewWiring.cpp: how pieces enter the board.
  struct WiringState {
    std::vector<engine::Ref<CellView>> _entrances;
  } _wiring;

  // LevelViewGravity.cpp: the result of the last pass and the count of settled ones.
  struct GravityState {
    bool _isStable = false;
    int _stableFrames = 0;
    int _moveIndex = 0;
    // The current pass started, landed or destroyed a piece, or changed a stable or falling mark.
    bool _passActed = false;
    // The last pass was settled and did none of that.
    bool _quietPass = false;
  } _gravity;

  // LevelViewFlow.cpp: the scratch of the searches and the golf balls found by the cluster pass.
  // The scratch lists live within one search, while no cell can go: plain pointers, reused.
  struct FlowState {
    std::vector<CellView*> _cellViewsVisited;
    std::vector<CellView*> _passThroughCells;
    std::vector<engine::Ref<CellView>> _golfClusters;
    int _golfBallDependencyFrame = -1;
    // The cells on the current golf route, so that two cells reaching each other sideways end.
    std::vector<CellView*> _golfRoute;
    // Scratch of the flow marking.
    std::vector<CellView*> _flowQueue;
  } _flow;

  // LevelViewClusters.cpp: the snapshot the kind rules read and their last answer.
  struct ClusterState {
    Rules::KindGrid kinds;
    Rules::Clusters clusters;
    // The snapshot `clusters` was found on, so that a pass over an unchanged board reuses it.
    Rules::KindGrid clustersOf;
    bool clustersThroughLockedAreas = false;
    bool haveClusters = false;
    // The cells' link version right after the last linking.
    uint64_t linksVersion = ~uint64_t{0};
    // Set while the moves are scored: the board cannot change then, so `kinds` stays current.
    bool kindsHeld = false;
  } _clusters;
  // Holds the snapshot of kinds for one scoring pass.
  struct HeldKinds {
    explicit HeldKinds(ClusterState& state) : _state(state), _was(state.kindsHeld) { _state.kindsHeld = true; }
    ~HeldKinds() { _state.kindsHeld = _was; }
    HeldKinds(const HeldKinds&) = delete;
    HeldKinds& operator=(const HeldKinds&) = delete;
    ClusterState& _state;
    bool _was;
  };

  // LevelViewPath.cpp: the press and the player's path.
  struct PathState {
    bool _mouseDown = false;
    engine::Ref<CellView> _clickedCell;
    TileItem _currentItem = TileItem::RandomColor;
    // The piece's handle answers none once another effect destroyed it.
    std::vector<std::pair<engine::Ref<CellView>, ItemHandle>> _currentItemsPath;
    int _cellLayer = 0;
    bool _mouseDragged = false;
    engine::Vector2 _mouseDownPosition{0.f, 0.f};
    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Material* _pathHighlightMaterial = nullptr;
    // The scripted gestures of tools, played one after another.
    int _gesturesAsked = 0;
    int _gesturesDone = 0;
  } _path;

  // LevelViewHints.cpp: the hint shown and the shuffles.
  struct HintState {
    engine::Tween _refreshHintTween;
    // Released, not deleted: hints live on their own free list.
    Hint* _bestHint = nullptr;
    bool _hintsComputed = false;
    float _lastHintResetTime = 0.f;
    bool _shuffling = false;
    engine::Tween _hintRevealTween;
    // The pieces of the running shuffle, each on its way to its new cell.
    std::vector<std::pair<engine::Ref<CellView>, ItemHandle>> _shuffled;
  } _hints;

  // LevelViewMoves.cpp: the sets of the list of moves, kept between calls.
  struct MovesState {
    ScoredCells _cells;
    ScoredItems _items;
    // While moves are scored, whether each colour is still wanted by a goal or a gate (0 not
    // asked yet, 1 no, 2 yes): scoring changes nothing that a goal or a gate counts.
    std::array<int8_t, 16> _wantedColours{};
    int _wantedHeld = 0;
    // While moves are scored, each power-up visual's pattern at each cell it was asked at: a
    // pattern reads only the board's shape. Entries are kept (and reused) across passes; only
    // the first `_patternsUsed` belong to the running pass.
    struct HeldPattern {
      const ItemVisual* visual = nullptr;
      int cell = -1;
      std::optional<DestructionPattern> pattern;
    };
    engine::NotCopied<std::vector<std::unique_ptr<HeldPattern>>> _patterns;
    size_t _patternsUsed = 0;
  } _moves;
  // Holds the wanted colours for one scoring pass; the outermost pass starts them afresh.
  struct HeldWantedColours {
    explicit HeldWantedColours(MovesState& state) : _state(state) {
      if (_state._wantedHeld++ > 0) return;
      _state._wantedColours.fill(0);
      _state._patternsUsed = 0;
    }
    ~HeldWantedColours() { --_state._wantedHeld; }
    HeldWantedColours(const HeldWantedColours&) = delete;
    HeldWantedColours& operator=(const HeldWantedColours&) = delete;
    MovesState& _state;
  };
  // Whether a goal or a gate still wants pieces of colour `kind`; inline for the pass's answers.
  bool IsWantedColour(TileItem kind) {
    const auto k = static_cast<size_t>(static_cast<int>(kind));
    if (_moves._wantedHeld > 0 && k < _moves._wantedColours.size() && _moves._wantedColours[k] != 0)
      return _moves._wantedColours[k] == 2;
    return AskWantedColour(kind);
  }
  bool AskWantedColour(TileItem kind);
  // The pattern of `visual` fired at `cell`, kept for the scoring pass; none outside a pass.
  const std::optional<DestructionPattern>* HeldPatternOf(ItemVisual* visual, CellView* cell);
  // The place of (x, y) on the board, -1 off it.
  int ScoredIndex(int x, int y) const {
    const auto& grid = _scene._cells;
    if (!grid || x < 0 || y < 0 || x >= grid->width || y >= grid->height) return -1;
    return x * grid->height + y;
  }
  int ScoredIndex(const CellView* cell) const;

  // LevelViewEnd.cpp: the end of the attempt.
  struct EndState {
    bool _levelPlaying = false;
    bool _levelWin = false;
    bool _isLastMoves = false;
    bool _allowSkip = false;
    bool _lastMovesCompleted = false;
    int _initialPreciseObjectivesCount = 0;
  } _end;

  // LevelViewTuto.cpp: the tutorial mask and the tutorial tests.
  struct TutoState {
    engine::Tween _tutoMaskTween;
    std::optional<bool> _hasPUObjectiveCache;
  } _tuto;

  // LevelViewSimulator.cpp: the simulator and the snapshots it keeps.
  struct SimulatorState {
    bool _runningSimulation = false;
    std::shared_ptr<SnapshotSystem::PimboLevelMemento> _holdMemento;
    std::shared_ptr<SnapshotSystem::Caretaker<LevelView, SnapshotSystem::PimboLevelMemento>> _caretaker;
  } _simulator;
};

// Inline: the gravity pass asks for several cells per cell, every frame.
inline CellView* LevelView::GetCellView(int x, int y) const {
  const auto& grid = _scene._cells;
  if (!grid || x < 0 || y < 0 || x >= grid->width || y >= grid->height) return nullptr;
  return grid->cells[static_cast<size_t>(x) * static_cast<size_t>(grid->height) + static_cast<size_t>(y)].Get();
}

// Inline, as the gravity pass asks them about several cells per cell.
inline bool LevelView::IsOutsideOrBlocking(const CellView* cell) const {
  if (!cell || !cell->IsInside() || cell->IsItemUnCollapsable()) return true;
  if (cell->CurrentSurface && !cell->CurrentSurface->SlideableOn) return true;
  return cell->OnPathLocked() || cell->AreaLocked();
}

inline bool LevelView::IsValidReplacement(const CellView* cell) const {
  return cell && cell->CurrentItem && cell->CurrentItem->Stable() && !cell->IsItemUnCollapsable() &&
         !cell->OnPathLocked() && !cell->AreaLocked();
}

inline bool LevelView::IsValidSideReplacement(const CellView* cell) const {
  return IsValidReplacement(cell) && !cell->FallingAbove;
}

inline bool LevelView::IsStableOrBlocking(const CellView* cell) const {
  // A cell that does not block is neither uncollapsable nor locked: it is a valid replacement
  // when it holds a resting piece.
  if (IsOutsideOrBlocking(cell)) return true;
  return cell->CurrentItem && cell->CurrentItem->Stable();
}

// Inline and generic: the grass of every covered cell walks its neighbours every frame.
template <class F>
void LevelView::ForEachItemNearby(const CellView* cellView, F&& callback) const {
  if (!cellView || !cellView->Cell) return;
  const engine::Vector2Int at = cellView->Cell->Position;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const CellView* c = GetCellView(at.x + dx, at.y + dy);
      if (!c) continue;
      if (c->CurrentItem) callback(c->CurrentItem);
      if (c->ReservedByItem) callback(c->ReservedByItem);
    }
  }
}

}  // namespace Grid
