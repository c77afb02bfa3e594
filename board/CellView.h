#pragma once
// One cell of the board: its ground, its under-surface and its pipe; the piece resting on it and
// the piece moving into it; its flow index, its links to other cells, its locks, the scratch links
// of the match-cluster pass, and the level-editing keys that paint it.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "board/Item.h"
#include "board/Level.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/NotCopied.h"
#include "frame/ItemTypeData.h"
#include "frame/SurfaceTypeData.h"

namespace engine {
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace SnapshotSystem {
struct CellData;
}

namespace Grid {

class LevelView;
class PipeVisual;

class CellView : public engine::Component {
  ENGINE_COMPONENT(CellView)
  friend class LevelView;

 public:
  using SurfaceGPE = Level::Cell::SurfaceGPE;
  using PipeType = Level::Cell::PipeType;

  // A piece leaving `From` moving `InDir` arrives in `To` moving `OutDir`.
  struct CellConnector {
    CellView* From = nullptr;
    PipeType InDir = PipeType::None;
    CellView* To = nullptr;
    PipeType OutDir = PipeType::None;
    bool IsPipe = false;

    CellConnector() = default;
    CellConnector(CellView* from, PipeType inDir, CellView* to, PipeType outDir, bool isPipe)
        : From(from), InDir(inDir), To(to), OutDir(outDir), IsPipe(isPipe) {}
  };

  // The level cell shown; shared with the level so that edits reach both.
  engine::NotCopied<std::shared_ptr<Level::Cell>> Cell;
  engine::NotCopied<Item*> CurrentItem{nullptr};
  engine::NotCopied<Item*> ReservedByItem{nullptr};
  engine::NotCopied<int> FlowIndex{std::numeric_limits<int>::max()};
  engine::NotCopied<bool> GolfGoal{false};
  engine::NotCopied<bool> GolfBallDependency{false};
  // Never none on a cell: the record of the current surface, "None" included.
  engine::NotCopied<const SurfaceTypeData*> CurrentSurface{nullptr};
  engine::NotCopied<bool> FallingAbove{false};

  // ---- editor data ----
  engine::Ref<engine::Renderer> BgRendrer;
  engine::Ref<engine::SpriteRenderer> SurfaceRenderer;
  engine::Ref<engine::SpriteRenderer> SurfaceFrontRenderer;
  engine::Ref<engine::SpriteRenderer> SurfaceBackRenderer;
  engine::Ref<engine::SpriteRenderer> InArrow;
  engine::Ref<engine::SpriteRenderer> OutArrow;
  engine::Ref<engine::SpriteRenderer> StartItemPreview;
  engine::Ref<engine::SpriteRenderer> StartSurfacePreview;
  engine::Ref<::Grid::PipeVisual> PipeVisual;
  engine::Ref<engine::SpriteRenderer> OnpathGlow;

  engine::NotCopied<std::vector<CellConnector>> InBoundConnectors;
  engine::NotCopied<std::vector<CellConnector>> OutBoundConnectors;
  engine::NotCopied<bool> InvalidExit{false};
  engine::NotCopied<bool> InvalidReentry{false};

  CellView();
  CellView(const CellView& other) = default;

  void Awake() override;
  void LateUpdate() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;
  void OnDestroy() override;

  void Init(std::shared_ptr<Level::Cell> cell);
  // Rebuilds the cell from a snapshot's record: its piece (a larger one covers its cells
  // again), its surface and its drop alternance. Nothing is reported to the objectives.
  void Restore(const SnapshotSystem::CellData& data);

  // ---- occupancy ----
  void ReserveCell(Item* item);
  void SetItem(Item* item, bool instantScale);
  void ReleaseCell(Item* item);
  void ClearItem();

  // ---- tests ----
  bool HasAboveSurface() const { return _surfaceGPE == SurfaceGPE::Above || _surfaceGPE == SurfaceGPE::AboveIce; }
  // Inline: every settling pass asks it several times about every cell.
  bool IsItemUnCollapsable() const {
    if (CurrentItem && CurrentItem->Data() && !CurrentItem->Data()->Movable) return true;
    return CurrentSurface && !CurrentSurface->CollapseOn;
  }
  bool IsItemNotInteractable() const;
  bool IsItemPassThrough() const;
  bool HasInBoundConnectors() const { return !InBoundConnectors.empty(); }
  bool IsInside() const { return Cell && Cell->Type == Level::Cell::CellType::Inside; }

  // ---- locks ----
  bool AreaLocked() const { return _areaLocked; }
  void SetAreaLocked(bool value);
  bool OnPathLocked() const { return _onPathLocked; }
  void SetOnPathLocked(bool value);

  // ---- match clusters ----
  // The links are written by the board's cluster pass and may be written by scripts: every
  // write goes through these so that the board sees when its last linking no longer stands.
  CellView* NextInCluster() const { return _nextInCluster; }
  void SetNextInCluster(CellView* cell) {
    _nextInCluster = cell;
    ++_clusterLinksVersion;
  }
  CellView* FirstInCluster() const { return _firstInCluster; }
  void SetFirstInCluster(CellView* cell) {
    _firstInCluster = cell;
    ++_clusterLinksVersion;
  }
  bool Visited() const { return _visited; }
  void SetVisited(bool value) {
    _visited = value;
    ++_clusterLinksVersion;
  }
  int ClusterSize() const { return _clusterSize; }
  int MatchSize() const { return _firstInCluster ? int(_firstInCluster->_clusterSize) : 0; }
  void ForEachClusterCell(const std::function<void(CellView*)>& action);
  void ResetCluster(bool recursive);
  bool IsClusterLocked();
  void InsertInCluster(CellView* cell);

  // ---- connectors ----
  static bool FindActivableConnector(const std::vector<CellConnector>& connectors, CellConnector& connector);
  // Most cells have no connector: answered here, as the search would, without the call.
  bool HasInboundItem(CellConnector& connector) const {
    if (InBoundConnectors.empty()) {
      connector = CellConnector();
      return false;
    }
    return FindActivableConnector(InBoundConnectors, connector);
  }
  bool HasOutboundItem(CellConnector& connector) const {
    if (OutBoundConnectors.empty()) {
      connector = CellConnector();
      return false;
    }
    return FindActivableConnector(OutBoundConnectors, connector);
  }
  void DropReEntrance(const CellConnector& fromConnector);

  // ---- alternance ----
  bool DropAlternance() const { return true; }
  bool LookAlternanceState() const { return _dropAlternance; }
  bool SetAlternanceState(bool state) { return _dropAlternance = state; }

  // ---- surfaces ----
  SurfaceGPE GetSurfaceGPE() const { return _surfaceGPE; }
  void SetSurfaceGPE(SurfaceGPE value);
  void InitSurface();
  void ProtectSurface(float duration);
  void PrepareForSurface(engine::Vector3 fromPos);
  void ApplySurfaceMatchEffect(int matchId, int powerUpId);
  void ClearAboveSurface();
  void ClearSurfaceGPE();
  void ApplySideMatchEffect(int matchId, int powerUpId, std::optional<Level::Cell::TileColor> color);

  // ---- display ----
  void UpdateCellTypeDisplay(std::optional<SurfaceGPE> oldValue, bool instant);
  void CleanupSurfaceOverride();
  void CleanupSurfaceFrontOverride();
  void SurfaceFX(std::optional<SurfaceGPE> oldValue);
  void UpdateBackSurface();
  // 1 below a, falling to 0 at b, 0 until c, rising to 1 at d.
  static float pyramidRatio(float a, float b, float c, float d, float v);

  // ---- editing keys ----
  void OnPointerEnter();
  void OnPointerExit();
  void OnPointerUp();
  // The pipe a stroke draws through the cell, from where it entered and how it moved.
  static PipeType PipeFromStroke(engine::Vector2 entryOffset, engine::Vector2 movement);

  // For tests and tools.
  float surfaceProtectedUntil() const { return _surfaceProtectedUntil; }
  engine::GameObject* surfaceOverride() const { return _surfaceOverride.Get(); }

 private:
  // After a change made with the editing keys.
  void AfterEdit();
  void ReadEditingKeys();
  void ReactToNearbyPieces();
  engine::Vector3 MouseToWorld() const;
  const SurfaceTypeData* SurfaceDataOf(SurfaceGPE surface) const;
  // The board that built this cell, else the game's.
  LevelView* Board() const;

  engine::NotCopied<engine::Ref<LevelView>> _board;

  engine::NotCopied<float> _surfaceProtectedUntil{std::numeric_limits<float>::lowest()};
  engine::NotCopied<SurfaceGPE> _surfaceGPE{SurfaceGPE::None};
  engine::Vector3 _grassInitialScale{1.f, 1.f, 1.f};
  engine::Vector3 _grassInitialPosition{0.f, 0.f, 0.f};
  engine::NotCopied<float> _aboveGrassY{1.f};
  engine::NotCopied<engine::Ref<engine::GameObject>> _surfaceOverrideTemplate;
  engine::NotCopied<engine::Ref<engine::GameObject>> _surfaceOverride;
  engine::NotCopied<engine::Ref<engine::Renderer>> _rendererOverride;
  engine::NotCopied<engine::Ref<engine::GameObject>> _surfaceFrontOverrideTemplate;
  engine::NotCopied<engine::Ref<engine::GameObject>> _surfaceFrontOverride;
  engine::NotCopied<engine::Ref<engine::Renderer>> _rendererFrontOverride;
  engine::NotCopied<bool> _onPathLocked{false};
  engine::NotCopied<bool> _areaLocked{false};
  engine::NotCopied<int> _clusterSize{0};
  engine::NotCopied<CellView*> _nextInCluster{nullptr};
  engine::NotCopied<CellView*> _firstInCluster{nullptr};
  engine::NotCopied<bool> _visited{false};
  // Moves on every write of any cell's links, and when a cell is made or goes (its links start
  // empty or leave the board's chains).
  static inline uint64_t _clusterLinksVersion = 0;
  struct LinksStamp {
    LinksStamp() { ++_clusterLinksVersion; }
    LinksStamp(const LinksStamp&) { ++_clusterLinksVersion; }
    LinksStamp& operator=(const LinksStamp&) = default;
    ~LinksStamp() { ++_clusterLinksVersion; }
  } _linksStamp;
  std::optional<engine::Vector3> _enterPos;
  engine::NotCopied<bool> _dropAlternance{false};
};

}  // namespace Grid
