#pragma once
// One piece on the board: its kind and the kind's data, one pooled visual, life points, the hit
// ids that already struck it, its protection, and every motion it makes (falls, slides, entries,
// the landing bounce, flights to the interface). It never chooses where it goes: the board does.
//
// Pieces are recycled through one free list shared by every piece. Code that holds a piece across
// frames (tweens, delayed calls) holds an ItemHandle, which answers none once the piece went back
// to the pool, even after the pool handed the same object out again.

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "board/Level.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/NotCopied.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"
#include "gameplay/ItemVisual.h"

namespace engine {
class RectTransform;
class TextMesh;
class Transform;
}  // namespace engine

namespace GPEs {
class GPEBase;
}

namespace Grid {

class CellView;
class Item;
class LevelView;
struct ItemTypeData;

// A piece as it was when the handle was taken: none once that piece was released.
class ItemHandle {
 public:
  ItemHandle() = default;
  explicit ItemHandle(Item* item);
  Item* Get() const;
  explicit operator bool() const { return Get() != nullptr; }

 private:
  engine::Ref<Item> _item;
  uint32_t _generation = 0;
};

class Item : public engine::Component {
  ENGINE_COMPONENT(Item)
  friend class ItemHandle;
  friend class LevelView;

 public:
  using TileItem = Level::Cell::TileItem;
  using TileColor = Level::Cell::TileColor;
  using PipeType = Level::Cell::PipeType;

  enum class ProtectionMode : int { NotProtected = 0, ProtectedTemporarily = 1, ProtectedBeforeDestruction = 2 };

  static constexpr float DROP_TIME = 0.12f;

  // ---- editor data ----
  engine::Ref<engine::GameObject> _visualRoot;
  engine::Ref<engine::Transform> _lifepointsCounterRoot;
  engine::Ref<engine::TextMesh> _lifepointsCounter;

  static inline Item* FirstInPool = nullptr;

  engine::NotCopied<int> MoveIndex{0};
  // A sideways slide within one row is running; the landing test skips the bounce once.
  engine::NotCopied<bool> Sliding{false};
  engine::NotCopied<CellView*> CurrentCellView{nullptr};
  // Anchor of a piece wider or taller than one cell; none for one-cell pieces.
  engine::NotCopied<CellView*> TopMostCell{nullptr};

  Item();
  // A copy takes the editor data only: the run state (pool links, tweens, the visual) is marked.
  Item(const Item& other) = default;
  ~Item() override;

  void RemapReferences(const engine::CloneMap& map) override;
  void OnDestroy() override;
  void LateUpdate() override;

  // ---- pool and kind ----
  static Item* New(Item* itemTemplate, engine::Transform* parent);
  void Release();
  void Reset();
  void SetItem(TileItem kind);
  void OverrideItem(TileItem kind) { _item = kind; }
  void Init(const Level::Cell& cell);
  void SetVisualTemplate(ItemVisual* visualTemplate);
  void RemoveVisualTemplate();
  void RemoveItemVisual(float delay);
  std::optional<ItemVisual::DestructionPattern> GetDestructionPattern(CellView* startCell);
  // The visual's disco substitutes; none when the visual has no such component.
  std::optional<std::vector<ItemVisual*>> GetDiscoSubstitutes() const;
  ItemHandle Handle() { return ItemHandle(this); }

  // ---- life points and hits ----
  virtual void TakeAHit(std::optional<TileColor> color);
  void SetLifePoints(int n);
  void Terminates() { _lifePoints = 0; }
  void Refresh() { RefreshLifePointsCounter(); }
  void RefreshLifePointsCounter();
  bool CanBeHitBy(int hitId, std::optional<TileColor> color, bool lookOnly);
  bool DestroyableBy(int matchId, int powerUpId, std::optional<TileColor> color);
  bool DestroyableBy(std::optional<TileColor> matchColor);

  // ---- protection ----
  void ProtectTemporarily() { _protectionMode = ProtectionMode::ProtectedTemporarily; }
  void ProtectForDestruction() { _protectionMode = ProtectionMode::ProtectedBeforeDestruction; }
  void ResetProtection() { _protectionMode = ProtectionMode::NotProtected; }

  // ---- looks ----
  bool Maskable() const { return _maskable; }
  void SetMaskable(bool value);
  void SetOrder(bool above);
  bool MatchHighLighted() const { return _matchHighlighted; }
  void SetMatchHighLighted(bool value);
  engine::Color HighlightColor() const { return _highlightColor; }
  void SetHighlightColor(engine::Color value);
  bool HintHighLighted() const { return _hintHighlighted; }
  void SetHintHighLighted(bool value);
  void UpdateHighLightColor();
  bool IsDisco() const { return _isDisco; }
  void SetIsDisco(bool value);
  void SetIsUnderAboveSurface(bool value, bool instant, bool smooth = false);
  float MatchDisappear();
  void PowerUpAppear(float duration);
  void SetBright(float duration, float min, float max);
  void SetFront();
  void OnTransition();
  void OnLevelEnter();
  void SetClipPlane(engine::Vector3 point, engine::Vector3 normal);
  void ResetClipPlane();
  void ShakePassThrough();
  void OnClickWiggle();

  // ---- motion ----
  void OnMove();
  float SpeedScale() const;
  void TransferSpeedFrom(const Item& other);
  void CancelMomentum();
  void DropGravity(CellView* cell, std::function<void()> onComplete);
  void CompleteDrop();
  void KillDrop();
  void DropTo(CellView* toCell);
  void DropFromDirection(CellView* cell, PipeType direction);
  void Bounce();

  // ---- flights ----
  void FlyToUI(engine::RectTransform* target, std::function<void()> onComplete, bool path, bool curve,
               bool disableItem, const engine::Curve* animCurve);
  void FlyToObjective(std::function<void()> onComplete, bool path);
  void FlyToObjective(const engine::Curve& curve, std::function<void()> onComplete);
  void FlyToWorldPos(engine::Vector3 point, std::function<void()> onComplete);

  // ---- properties ----
  bool Protected() const { return _protectionMode != ProtectionMode::NotProtected; }
  bool ScheduledForDestruction() const { return _protectionMode == ProtectionMode::ProtectedBeforeDestruction; }
  bool WillDisapearEventually() const;
  bool Stable() const { return _stable && !Protected(); }
  void SetStable(bool value) { _stable = value; }
  bool IsColor() const;
  bool IsPowerUp() const;
  bool IsBreakableGPE() const { return static_cast<int>(GetTileItem()) > 11; }
  bool Dropping() const;
  const ItemTypeData* Data() const { return _itemData; }
  TileItem GetTileItem() const { return _item; }
  ItemVisual* GetItemVisual() const { return _itemVisual.Get(); }
  GPEs::GPEBase* ColorGPE() const { return _colorGPE.Get(); }
  std::vector<ItemReport> ItemReports() const;
  engine::GameObject* FlyVisualTemplate() const;
  bool IsInPool() const { return _nextInPool != nullptr || FirstInPool == this; }
  int Lifepoints() const { return _lifePoints; }
  float DisapearTiming() const;
  ProtectionMode GetProtectionMode() const { return _protectionMode; }
  bool IsUnderAboveSurface() const { return _isUnderAboveSurface; }
  float Gravity() const { return _gravity; }

  // Forgets the free list without touching its pieces (their objects are being destroyed).
  static void ClearPool() { FirstInPool = nullptr; }

 private:
  void StepFall();
  // SetItem writes the label once it knows the kind's life points, so it skips the write here.
  void PutVisual(ItemVisual* visualTemplate, bool refreshLabel);
  // The board that made this piece, else the game's.
  LevelView* Board() const;

  engine::NotCopied<engine::Ref<LevelView>> _board;

  engine::NotCopied<engine::Ref<ItemVisual>> _itemVisual;
  engine::NotCopied<std::unordered_set<int>> _matches;
  // The gameplay element on the current visual, if any.
  engine::NotCopied<engine::Ref<GPEs::GPEBase>> _colorGPE;
  engine::NotCopied<Item*> _nextInPool{nullptr};
  engine::NotCopied<ProtectionMode> _protectionMode{ProtectionMode::NotProtected};
  engine::NotCopied<bool> _maskable{true};
  engine::NotCopied<bool> _matchHighlighted{false};
  engine::NotCopied<engine::Tween> _matchTween;
  engine::NotCopied<bool> _hintHighlighted{false};
  engine::NotCopied<engine::TweenBase> _hintTween;
  engine::NotCopied<engine::Tween> _discoTween;
  engine::NotCopied<bool> _isDisco{false};
  engine::NotCopied<engine::Color> _hintHighlightColor{engine::Color(0.f, 0.f, 0.f, 0.f)};
  engine::NotCopied<engine::Color> _matchHighlightColor{engine::Color(0.f, 0.f, 0.f, 0.f)};
  engine::NotCopied<engine::Color> _highlightColor{engine::Color(0.f, 0.f, 0.f, 0.f)};
  engine::NotCopied<const ItemTypeData*> _itemData{nullptr};
  engine::NotCopied<TileItem> _item{TileItem::RandomColor};
  engine::NotCopied<bool> _stable{false};
  engine::NotCopied<engine::Tween> _bounceTween;
  engine::NotCopied<bool> _isUnderAboveSurface{false};
  engine::NotCopied<engine::Tween> _underSurfaceTween;
  engine::NotCopied<float> _gravity{2.f};
  engine::NotCopied<float> _lastMove;
  engine::NotCopied<float> _moveStart;
  // The fall in progress: stepped once a frame until it reaches the floor (the target's local y).
  engine::NotCopied<bool> _falling{false};
  engine::NotCopied<float> _fallFloor{0.f};
  engine::NotCopied<engine::TweenBase> _dropTween;
  engine::NotCopied<std::function<void()>> _dropOnComplete;
  engine::NotCopied<bool> _above{false};
  engine::NotCopied<int> _lifePoints{0};
  // Moves on at every release, so handles taken before it answer none.
  engine::NotCopied<uint32_t> _generation{1};
};

}  // namespace Grid
