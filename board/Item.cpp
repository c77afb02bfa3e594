/*
 * Runs one board piece through its pooled life: kind and visual, hits, highlights, falls and
 * flights. A piece comes from New, gets its data and visual in SetItem, and goes back through
 * Release, which clears it for the next use. A move reserves the target cell, runs as a stepped
 * fall or as a tween, and ends in CompleteDrop, whose stored callback hands the piece to the cell.
 * Each reset raises the generation counter, so an ItemHandle held by a late callback no longer
 * resolves. With InstantPlay on, moves finish within the call.
 */
#include "board/Item.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <typeinfo>

#include "board/CellView.h"
#include "board/GridUtility.h"
#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/canvas/RectTransform.h"
#include "engine/draw/TextMesh.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/ExtensionMethods.h"
#include "frame/GameManager.h"
#include "frame/ItemTypeData.h"
#include "frame/SoundManager.h"
#include "gameplay/BlobGrid.h"
#include "gameplay/DiscoSubstitute.h"
#include "gameplay/FlyVisual.h"
#include "gameplay/GPEs/GPEBase.h"
#include "gameplay/SpriteVisual.h"
#include "ui/FlyToUIAnimations.h"
#include "ui/UIController.h"

namespace Grid {

namespace {

// Means "never moved" in the two motion times. It is below any real time, so the first OnMove
// starts a new run.
constexpr float LOWEST = std::numeric_limits<float>::lowest();

// None when no table knows the kind (tools and tests without the game's tables).
const ItemTypeData* ItemDataOf(Level::Cell::TileItem kind) {
  GameManager* game = GameManager::Instance();
  if (!game) return nullptr;
  const int index = static_cast<int>(kind);
  // Empty is let through without the range check and left to GetItemData; another kind must be an
  // index into Items.
  if (kind != Level::Cell::TileItem::Empty && (index < 0 || index >= static_cast<int>(game->Items.size())))
    return nullptr;
  return &game->GetItemData(kind);
}

void PlayOnce(const char* name, float volume, float pitch) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOnce(name, false, volume, pitch, 0.1f);
}

}  // namespace

// The piece's own board comes first, then the game's current one. The result can be null, so
// callers check it.
LevelView* Item::Board() const {
  if (LevelView* board = _board.Get()) return board;
  GameManager* game = GameManager::Instance();
  return game ? game->LevelView.Get() : nullptr;
}

// ---- handle ----

ItemHandle::ItemHandle(Item* item) : _item(item), _generation(item ? uint32_t(item->_generation) : 0u) {}

// A pooled piece is still a live object after Release, so the pointer alone proves nothing. The
// generation noted when the handle was made must still match: a handle from before a Release gives
// null even once the same piece is in play again.
Item* ItemHandle::Get() const {
  Item* item = _item.Get();
  return item && item->_generation == _generation ? item : nullptr;
}

// ---- construction ----

Item::Item() : _lastMove(LOWEST), _moveStart(LOWEST) {}

Item::~Item() = default;

// These references point at parts of the piece itself. Unmapped, a copy could go on driving the
// root and label of the piece it was copied from.
void Item::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_visualRoot);
  map.Remap(_lifepointsCounterRoot);
  map.Remap(_lifepointsCounter);
}

void Item::OnDestroy() {
  // A destroyed piece must not stay on the free list, nor its cells point at it.
  if (FirstInPool == this) FirstInPool = _nextInPool;
  // The list is singly linked, so taking a piece out of the middle means finding the one before
  // it. If the piece was the head, the walk finds nothing.
  for (Item* p = FirstInPool; p; p = p->_nextInPool) {
    if (p->_nextInPool == this) {
      p->_nextInPool = _nextInPool;
      break;
    }
  }
  _nextInPool = nullptr;
  ++_generation;
  if (CurrentCellView) CurrentCellView->ReleaseCell(this);
}

// ---- pool and kind ----

Item* Item::New(Item* itemTemplate, engine::Transform* parent) {
  // A reused piece ignores itemTemplate and has no kind yet, so the caller has to follow with
  // SetItem. Without a GameManager, pooling counts as on.
  GameManager* game = GameManager::Instance();
  const bool pools = !game || game->UseItemPools;
  if (pools && FirstInPool) {
    Item* item = FirstInPool;
    FirstInPool = item->_nextInPool;
    item->_nextInPool = nullptr;
    item->transform()->SetParent(parent, false);
    // Release switches the object off when it had no board to park it under.
    item->gameObject()->SetActive(true);
    return item;
  }
  // Tools and tests may build a board without templates: a bare piece then carries its visual.
  if (!itemTemplate) return engine::GameObject::Create("Item", parent)->AddComponent<Item>();
  Item* item = engine::Instantiate(itemTemplate, parent);
  item->gameObject()->SetActive(true);
  return item;
}

void Item::Release() {
  // Linking a piece twice would let New hand it to two owners.
  if (IsInPool()) return;
  GameManager* game = GameManager::Instance();
  if (game && !game->UseItemPools) {
    // Reset does not run on this path, so the handles, the cell and the visual are dealt with
    // here. The visual goes before Destroy, so that it is released rather than destroyed as a
    // child of the piece.
    ++_generation;
    if (CurrentCellView) CurrentCellView->ReleaseCell(this);
    RemoveVisualTemplate();
    engine::Destroy(gameObject());
    return;
  }
  // Cleared before it is linked, so a New called meanwhile cannot hand out a half-cleared piece.
  Reset();
  _nextInPool = FirstInPool;
  FirstInPool = this;
  LevelView* board = Board();
  engine::Transform* pool = board ? board->ItemInactivePool() : nullptr;
  transform()->SetParent(pool, false);
  // Without a board to park it under, a parked piece must still neither draw nor update.
  if (!pool) gameObject()->SetActive(false);
}

void Item::Reset() {
  // Raised first, so that tween callbacks holding a handle miss the piece while the rest is taken
  // apart.
  ++_generation;
  KillDrop();
  SetIsUnderAboveSurface(false, true);
  _matchTween.Kill();
  _matchTween = engine::Tween();
  _hintTween.Kill();
  _hintTween = engine::TweenBase();
  _bounceTween.Kill();
  _bounceTween = engine::Tween();
  _discoTween.Kill();
  _discoTween = engine::Tween();
  if (CurrentCellView) CurrentCellView->ReleaseCell(this);
  CurrentCellView = nullptr;
  MoveIndex = 0;
  Sliding = false;
  _above = false;
  _matchHighlighted = false;
  _hintHighlighted = false;
  _isUnderAboveSurface = false;
  _isDisco = false;
  _lifePoints = 0;
  _matches.clear();
  _protectionMode = ProtectionMode::NotProtected;
  _maskable = true;
  _gravity = 2.f;
  _lastMove = LOWEST;
  _moveStart = LOWEST;
  if (engine::GameObject* root = _visualRoot.Get()) root->transform()->SetLocalScale(engine::Vector3(1.f, 1.f, 1.f));
  transform()->SetLocalScale(engine::Vector3(1.f, 1.f, 1.f));
  _itemData = nullptr;
  _stable = false;
  _item = TileItem::Empty;
  TopMostCell = nullptr;
  // A parked piece shows no label: the next kind may have none.
  if (engine::Transform* holder = _lifepointsCounterRoot.Get()) holder->gameObject()->SetActive(false);
  // The clip plane is cleared while the visual is still attached; the next call lets go of it.
  ResetClipPlane();
  RemoveVisualTemplate();
}

void Item::SetItem(TileItem kind) {
  _item = kind;
  // The data must be set before PutVisual, which reads it for the fallback image and the label's
  // place.
  _itemData = ItemDataOf(kind);
  ItemVisual* visualTemplate = nullptr;
  if (_itemData && _itemData->Template) visualTemplate = _itemData->Template->GetComponent<ItemVisual>();
  PutVisual(visualTemplate, false);
  // A kind without data gets one life point and is not marked stable.
  _lifePoints = _itemData ? _itemData->LifePoints : 1;
  _stable = _itemData ? !_itemData->Movable : false;
  // The new visual's label was written before the kind's life points were known.
  RefreshLifePointsCounter();
}

void Item::Init(const Level::Cell& cell) {
  // PutVisual finds this component on the visual, so Init has an effect only after SetItem or
  // SetVisualTemplate.
  if (GPEs::GPEBase* gpe = _colorGPE.Get()) gpe->Init(cell);
}

void Item::SetVisualTemplate(ItemVisual* visualTemplate) { PutVisual(visualTemplate, true); }

// Releases the old visual, attaches the template's or the game's default one, and replays the
// piece's own settings on it. SetItem passes false for refreshLabel because it writes the label
// itself at the end.
void Item::PutVisual(ItemVisual* visualTemplate, bool refreshLabel) {
  RemoveVisualTemplate();
  engine::Transform* root = _visualRoot ? _visualRoot->transform() : transform();
  ItemVisual* visual = nullptr;
  if (visualTemplate) {
    visual = ItemVisual::New(visualTemplate, root);
  } else {
    GameManager* game = GameManager::Instance();
    ItemVisual* fallback =
        game && game->DefaultSpriteVisualTemplate ? game->DefaultSpriteVisualTemplate->GetComponent<ItemVisual>() : nullptr;
    if (!fallback) return;  // nothing to show this kind with
    visual = ItemVisual::New(fallback, root);
    // Only the default visual is given the kind's image; a kind with its own template keeps what
    // that template shows.
    if (auto* sprite = dynamic_cast<SpriteVisual*>(visual)) sprite->SetSprite(_itemData ? _itemData->Image : nullptr);
  }
  _itemVisual = visual;
  visual->transform()->SetLocalPosition(engine::Vector3(0.f, 0.f, 0.f));
  // SetOrder and SetMaskable skip values that have not changed, so a new visual has to be told the
  // current ones here.
  visual->SetOrder(_above);
  visual->SetMaskable(_maskable);
  visual->ResetClipPlane();
  if (refreshLabel) RefreshLifePointsCounter();
  // Placing the label measures the visual: worth it only for a kind whose label can show.
  const bool labelShown = _itemData && _itemData->ShowLifePoints && _itemData->LifePoints > 1;
  if (engine::Transform* holder = _lifepointsCounterRoot.Get(); holder && labelShown) {
    const engine::Bounds bounds = visual->GetBounds();
    // Moves the label toward the upper right corner: with the centre at (0, 0) and extents of
    // (0.5, 0.5) it lands at (0.35, 0.35).
    holder->SetPosition(bounds.center + bounds.extents * 0.7f);
  }
  _colorGPE = visual->gameObject()->GetComponent<GPEs::GPEBase>();
  if (auto* fly = visual->gameObject()->GetComponent<FlyVisual>()) fly->Init(this);
}

void Item::RemoveVisualTemplate() {
  ItemVisual* visual = _itemVisual.Get();
  engine::Transform* root = _visualRoot ? _visualRoot->transform() : transform();
  // A visual that left the piece (a guided power-up in flight) is its own owner now.
  if (visual && visual->transform()->parent() == root) visual->Release();
  // Forgotten in either case, even when the visual now belongs to someone else.
  _itemVisual.Reset();
  _colorGPE.Reset();
}

// The piece forgets its visual at once, while the visual lives on under the piece's parent until
// the delay ends. The piece can therefore take a new visual or go back to the pool in the
// meantime.
void Item::RemoveItemVisual(float delay) {
  ItemVisual* visual = _itemVisual.Get();
  _itemVisual.Reset();
  _colorGPE.Reset();
  if (!visual) return;
  engine::Transform* root = _visualRoot ? _visualRoot->transform() : transform();
  // A visual taken over by another owner (a flight, an effect) is theirs to release.
  if (visual->transform()->parent() != root) return;
  visual->transform()->SetParent(transform()->parent(), true);
  // A reference rather than a pointer: if the visual is destroyed during the delay, the call finds
  // null and does nothing.
  engine::Ref<ItemVisual> held(visual);
  LevelView::DelayedCall(delay, [held] {
    if (ItemVisual* v = held.Get()) v->Release();
  });
}

std::optional<ItemVisual::DestructionPattern> Item::GetDestructionPattern(CellView* startCell) {
  ItemVisual* visual = _itemVisual.Get();
  if (!visual) return std::nullopt;
  return visual->GetDestructionPattern(startCell);
}

std::optional<std::vector<ItemVisual*>> Item::GetDiscoSubstitutes() const {
  ItemVisual* visual = _itemVisual.Get();
  auto* substitute = visual ? visual->gameObject()->GetComponent<DiscoSubstitute>() : nullptr;
  // No value means the visual has no DiscoSubstitute; an empty list means it has one with no
  // usable entries.
  if (!substitute) return std::nullopt;
  std::vector<ItemVisual*> visuals;
  for (const auto& v : substitute->SubstituteItems)
    if (ItemVisual* t = v.Get()) visuals.push_back(t);
  return visuals;
}

// ---- life points and hits ----

void Item::TakeAHit(std::optional<TileColor> color) {
  // The count drops before the element and the visual hear of the hit, and the label follows last:
  // a kind with 3 life points goes from 3/3 to 2/3. The count reaching zero triggers nothing in
  // this method.
  _lifePoints -= 1;
  if (GPEs::GPEBase* gpe = _colorGPE.Get()) gpe->TakeAHit(color);
  if (ItemVisual* visual = _itemVisual.Get()) visual->TakeAHit(color);
  RefreshLifePointsCounter();
}

void Item::SetLifePoints(int n) {
  _lifePoints = n;
  RefreshLifePointsCounter();
}

void Item::RefreshLifePointsCounter() {
  // The label is left as it is for such kinds; Reset has already hidden its holder.
  if (!_itemData || !_itemData->ShowLifePoints) return;
  // Tests the kind's full count, not the piece's current one, so a piece down to 1/3 still shows
  // its label.
  const bool show = _itemData->LifePoints > 1;
  if (engine::Transform* holder = _lifepointsCounterRoot.Get()) holder->gameObject()->SetActive(show);
  if (engine::TextMesh* label = _lifepointsCounter.Get()) {
    // Every piece made or shown writes its label: plain conversions into one buffer.
    char text[32];
    // Twelve bytes hold any 32-bit int, whose longest form has 11 characters with the sign, so
    // there is room left for the slash and the second number.
    char* end = std::to_chars(text, text + 12, int(_lifePoints)).ptr;
    *end++ = '/';
    end = std::to_chars(end, text + sizeof text, _itemData->LifePoints).ptr;
    label->text.assign(text, end);
  }
}

bool Item::CanBeHitBy(int hitId, std::optional<TileColor> color, bool lookOnly) {
  // Zero or less means there was no hit of this sort, which lets DestroyableBy pass both ids
  // without checking them.
  if (hitId <= 0) return false;
  // Only a hit with a colour (a match) can be refused by the element; power-ups never are.
  if (color) {
    if (GPEs::GPEBase* gpe = _colorGPE.Get(); gpe && !gpe->CanBeHitByColor(*color)) return false;
  }
  if (!_itemData || !_itemData->SingleHit || lookOnly) return true;
  // A SingleHit kind accepts each id once: the first call with id 7 inserts it and gives true, a
  // second gives false until Reset empties the set. A lookOnly call returns earlier and records
  // nothing.
  return _matches.insert(hitId).second;
}

bool Item::DestroyableBy(int matchId, int powerUpId, std::optional<TileColor> color) {
  // A kind without data can be destroyed by matches and power-ups alike.
  const DestroyMode mode = _itemData ? _itemData->Destroyable : DestroyMode::All;
  switch (mode) {
    case DestroyMode::Undestructible: return false;
    // Asking can use up a hit, because CanBeHitBy records the id for SingleHit kinds. The power-up
    // id is tried, and recorded, only if the match was refused.
    case DestroyMode::All: return CanBeHitBy(matchId, color, false) || CanBeHitBy(powerUpId, std::nullopt, false);
    case DestroyMode::PowerUpsOnly: return CanBeHitBy(powerUpId, std::nullopt, false);
  }
  return false;
}

bool Item::DestroyableBy(std::optional<TileColor> matchColor) {
  if (_itemData && _itemData->Destroyable == DestroyMode::Undestructible) return false;
  // The id just has to be positive to pass the first check; lookOnly keeps it out of the recorded
  // hits.
  if (matchColor) return CanBeHitBy(1, matchColor, true);
  return true;
}

// ---- looks ----

void Item::SetMaskable(bool value) {
  if (_maskable == value) return;
  _maskable = value;
  if (ItemVisual* visual = _itemVisual.Get()) visual->SetMaskable(value);
}

void Item::SetOrder(bool above) {
  if (_above == above) return;
  _above = above;
  if (ItemVisual* visual = _itemVisual.Get()) visual->SetOrder(above);
}

void Item::SetMatchHighLighted(bool value) {
  if (_matchHighlighted == value) return;
  _matchHighlighted = value;
  _matchTween.Kill();
  if (ItemVisual* visual = _itemVisual.Get()) visual->MatchHighlight(value);
}

void Item::SetHighlightColor(engine::Color value) {
  if (_highlightColor == value) return;
  _highlightColor = value;
  if (ItemVisual* visual = _itemVisual.Get()) visual->SetHighLightColor(value);
}

void Item::SetHintHighLighted(bool value) {
  if (_hintHighlighted == value) return;
  _hintHighlighted = value;
  _hintTween.Kill();
  if (engine::GameObject* root = _visualRoot.Get()) {
    // Puts the root back at rest, whatever moved or scaled it, but keeps its z so that its depth
    // does not change.
    const engine::Vector3 p = root->transform()->localPosition();
    root->transform()->SetLocalPosition(engine::Vector3(0.f, 0.f, p.z));
    root->transform()->SetLocalScale(engine::Vector3(1.f, 1.f, 1.f));
  }
  ItemHandle self = Handle();
  // The tweens can call this after the piece has been recycled, so it goes through a handle and
  // not through this.
  auto store = [self](engine::Color c) {
    if (Item* item = self.Get()) {
      item->_hintHighlightColor = c;
      item->UpdateHighLightColor();
    }
  };
  if (!value) {
    // Fades from the colour reached so far, so a pulse stopped halfway does not jump.
    const engine::Color from = _hintHighlightColor;
    _hintTween = engine::TweenManager::Value(from, engine::Color(0.f, 0.f, 0.f, 0.f), 0.25f, store)
                     .SetLink(gameObject());
    return;
  }
  const engine::Color clear(0.f, 0.f, 0.f, 0.f), lit(0.15f, 0.15f, 0.15f, 0.f);
  // One pulse takes 1.5 seconds, 0.5 up and 1 down, and repeats until the tween is killed.
  _hintTween = engine::TweenManager::CreateSequence()
                   .Append(engine::TweenManager::Value(clear, lit, 0.5f, store))
                   .Append(engine::TweenManager::Value(lit, clear, 1.f, store))
                   .SetLoops(-1)
                   .SetLink(gameObject());
}

void Item::UpdateHighLightColor() {
  if (!gameObject() || !_visualRoot) return;
  // Hint and match colours are added, so both can show at once.
  SetHighlightColor(_hintHighlightColor + _matchHighlightColor);
}

void Item::SetIsDisco(bool value) {
  auto* sprite = dynamic_cast<SpriteVisual*>(_itemVisual.Get());
  // Starts on the change from off to on, so a repeated true does not stack a second endless shake.
  if (!_isDisco && value) {
    _discoTween = engine::TransformTweens::ShakePosition(transform(), 0.18f, 0.07f, 10, 90.f, true)
                      .SetLoops(-1, engine::LoopType::Restart)
                      .SetLink(gameObject());
    if (sprite) {
      sprite->PowerUpCreation(1.2f);
      sprite->ShowGlow(0.05f, false);
    }
  } else if (_isDisco && sprite) {
    sprite->HideGlow(0.05f);
  }
  _isDisco = value;
}

void Item::SetIsUnderAboveSurface(bool value, bool instant, bool smooth) {
  // With instant set, the scale is applied even if the flag has not changed. Reset relies on this
  // to stop a running tween and bring the root back to full size.
  if (value == _isUnderAboveSurface && !instant) return;
  _isUnderAboveSurface = value;
  _underSurfaceTween.Kill();
  engine::GameObject* root = _visualRoot.Get();
  if (!root) return;
  const float target = value ? 0.8f : 1.f;
  if (instant || LevelView::InstantPlay) {
    root->transform()->SetLocalScale(engine::Vector3(target, target, target));
    return;
  }
  // The smooth form takes 0.5 seconds either way. Otherwise covering takes 0.3 seconds, and
  // uncovering springs back over a full second.
  if (smooth) {
    _underSurfaceTween = engine::TransformTweens::Scale(root->transform(), target, 0.5f).SetEase(engine::Ease::InOutQuad);
  } else {
    _underSurfaceTween = engine::TransformTweens::Scale(root->transform(), target, value ? 0.3f : 1.f)
                             .SetEase(value ? engine::Ease::OutQuad : engine::Ease::OutElastic);
  }
  _underSurfaceTween.SetLink(gameObject());
  LevelView* board = Board();
  if (BlobGrid* blob = board ? board->AboveBlobGrid.Get() : nullptr) {
    const engine::Vector3 p = transform()->position() + engine::Vector3(engine::CosmeticRandom::insideUnitCircle() * 0.15f);
    const float r = engine::CosmeticRandom::Range(0.1f, 0.15f);
    // In the smooth form the sign follows the direction: r = 0.125 gives 0.1 when covered and -0.1
    // when uncovered. The other form uses -0.125 both ways.
    const float strength = smooth ? (value ? 0.8f * r : -0.8f * r) : -r;
    blob->Bounce(engine::Vector2(p.x, p.y), engine::CosmeticRandom::Range(0.8f, 1.6f), strength, 0.6f, 2, 0.7f, 0.7f, 4);
  }
}

float Item::MatchDisappear() {
  // Marked before any effect plays. Both highlights end next, or the endless hint pulse would go
  // on tinting a visual that is disappearing.
  _protectionMode = ProtectionMode::ProtectedBeforeDestruction;
  SetMatchHighLighted(false);
  SetHintHighLighted(false);
  float result = 0.f;
  if (ItemVisual* visual = _itemVisual.Get()) {
    float unused = 0.f;
    // The visual's result is passed on to the caller; without a visual it stays 0.
    result = visual->MatchDisappear(unused);
    if (visual->HapticFeedback != HapticKind::None) {
      if (GameManager* game = GameManager::Instance()) game->TriggerHaptics(visual->HapticFeedback, false);
    }
  }
  if (engine::Transform* holder = _lifepointsCounterRoot.Get()) holder->gameObject()->SetActive(false);
  return result;
}

void Item::PowerUpAppear(float duration) {
  if (LevelView::InstantPlay) return;
  if (auto* sprite = dynamic_cast<SpriteVisual*>(_itemVisual.Get())) sprite->PowerUpCreation(duration);
}

void Item::SetBright(float duration, float min, float max) {
  // The visual is given max before min and the duration last, the reverse of this method's own
  // order.
  if (auto* sprite = dynamic_cast<SpriteVisual*>(_itemVisual.Get())) sprite->SetBright(max, min, duration);
}

void Item::SetFront() {
  if (ItemVisual* visual = _itemVisual.Get()) visual->SetFront();
}

void Item::OnTransition() {
  if (ItemVisual* visual = _itemVisual.Get()) visual->OnTransition();
}

void Item::OnLevelEnter() {
  if (ItemVisual* visual = _itemVisual.Get()) visual->OnEnterLevel();
}

void Item::SetClipPlane(engine::Vector3 point, engine::Vector3 normal) {
  if (ItemVisual* visual = _itemVisual.Get()) visual->SetClipPlane(point, normal);
}

void Item::ResetClipPlane() {
  if (ItemVisual* visual = _itemVisual.Get()) visual->ResetClipPlane();
}

void Item::ShakePassThrough() {
  if (LevelView::InstantPlay) return;
  if (ItemVisual* visual = _itemVisual.Get()) visual->ShakePassThrough();
}

void Item::OnClickWiggle() {
  if (LevelView::InstantPlay) return;
  PlayOnce("Block", 0.5f, 1.f);
  if (ItemVisual* visual = _itemVisual.Get()) visual->OnClickWiggle();
}

// ---- properties ----

bool Item::WillDisapearEventually() const {
  // Without data, or with a DestroyInto other than RandomColor, the answer is false.
  return ScheduledForDestruction() && _itemData && _itemData->Destroyable != DestroyMode::Undestructible &&
         _itemData->DestroyInto == TileItem::RandomColor;
}

bool Item::IsColor() const { return ExtensionMethods::IsNonRandomColor(_item); }

bool Item::IsPowerUp() const { return ExtensionMethods::IsPowerUp(_item); }

// A stepped fall sets the flag, and a slide or diagonal has a tween; a callback still stored means
// the end has not run. CompleteDrop clears the three before it calls back, so the callback already
// sees the piece as landed.
bool Item::Dropping() const { return _falling || _dropTween.IsActive() || _dropOnComplete != nullptr; }

std::vector<ItemReport> Item::ItemReports() const {
  ItemVisual* visual = _itemVisual.Get();
  return visual ? visual->ItemReports : std::vector<ItemReport>();
}

engine::GameObject* Item::FlyVisualTemplate() const {
  ItemVisual* visual = _itemVisual.Get();
  return visual ? visual->FlyVisual.Get() : nullptr;
}

float Item::DisapearTiming() const {
  ItemVisual* visual = _itemVisual.Get();
  return visual ? visual->DisappearTiming() : 0.f;
}

// ---- motion ----

void Item::OnMove() {
  const float t = engine::Time::time();
  // Moves at most 3.5 seconds apart form one run. After moves at 10 and 13 seconds the run still
  // began at 10; a move at 17 starts a new one.
  if (t > _lastMove + 3.5f) _moveStart = t;
  _lastMove = t;
}

float Item::SpeedScale() const {
  const LevelView* board = Board();
  const float b = board && board->IsLastMoves() ? 2.5f : 1.f;
  // The run began at the lowest float when the piece never moved: no time has passed.
  const float elapsed = _moveStart == LOWEST ? 0.f : engine::Time::time() - _moveStart;
  // Holds the base value for the first 0.5 seconds of a run, then climbs to 4 over the next 2
  // seconds. With b = 1 and 1.5 seconds elapsed, the clamp gives 0.5 and the scale is 1 + 3 * 0.5
  // = 2.5.
  return b + (4.f - b) * std::clamp((elapsed - 0.5f) * 0.5f, 0.f, 1.f);
}

// Copies the run's times, so this piece continues with the other's speed scale. The fall speed in
// _gravity is not copied.
void Item::TransferSpeedFrom(const Item& other) {
  _lastMove = other._lastMove;
  _moveStart = other._moveStart;
}

void Item::CancelMomentum() {
  // With both times back at "never moved", the next OnMove begins a run at the base scale.
  _lastMove = LOWEST;
  _moveStart = LOWEST;
}

void Item::DropGravity(CellView* cell, std::function<void()> onComplete) {
  if (LevelView::InstantPlay) {
    transform()->SetLocalPosition(cell->transform()->localPosition());
    if (onComplete) onComplete();
    return;
  }
  // The callback, the floor and the flag must be in place before StepFall, because that first step
  // can already land and complete the drop.
  _dropOnComplete = std::move(onComplete);
  _fallFloor = cell->transform()->localPosition().y;
  _falling = true;
  // LateUpdate takes itself out of the frame loop when the piece rests, so each fall has to wake
  // it again.
  WakeCallback(LATE_UPDATE);
  StepFall();
}

void Item::LateUpdate() {
  // A resting piece leaves the frame loop until its next fall.
  if (!_falling) {
    IdleCallback(LATE_UPDATE);
    return;
  }
  StepFall();
}

// One step of the fall with the frame's time: the first when the fall starts, then one a frame
// (a per-frame step rather than a routine: a routine would allocate a frame for every fall).
void Item::StepFall() {
  OnMove();
  const float dt = engine::Time::deltaTime();
  // Despite its name, _gravity is the current fall speed. Landing does not reset it; Bounce sets
  // it to 1 and Reset to 2, so drops with neither in between keep gathering speed.
  const float v = _gravity;
  engine::Vector3 p = transform()->localPosition();
  // Moves with the speed from before this frame's gain. At speed 2, scale 1 and a frame of 0.02
  // seconds, the piece falls 0.04 and its speed becomes 2.8. The scale stretches the distance but
  // is not stored in the speed.
  const float next = p.y - v * dt * SpeedScale();
  _gravity = v + 40.f * dt;
  // A step that ends exactly on the floor does not count as landing; a later step completes the
  // drop.
  if (next < _fallFloor) {
    p.y = _fallFloor;
    transform()->SetLocalPosition(p);
    CompleteDrop();
    return;
  }
  p.y = next;
  transform()->SetLocalPosition(p);
}

void Item::CompleteDrop() {
  _falling = false;
  // The member is emptied before the kill, so a call back into the piece finds no tween to kill
  // again.
  engine::TweenBase tween = _dropTween;
  _dropTween = engine::TweenBase();
  tween.Kill();
  if (_dropOnComplete) {
    // Moved out before the call, because the callback may start another drop and store its own;
    // clearing afterwards would erase that one.
    std::function<void()> done = std::move(_dropOnComplete);
    _dropOnComplete = nullptr;
    done();
  }
  // Read after the callback, which may have changed the piece's cell.
  if (CurrentCellView) transform()->SetLocalPosition(CurrentCellView->transform()->localPosition());
}

// Stops a drop without finishing it: unlike CompleteDrop, it throws the callback away uncalled.
void Item::KillDrop() {
  _falling = false;
  _dropTween.Kill();
  _dropTween = engine::TweenBase();
  _dropOnComplete = nullptr;
}

void Item::DropTo(CellView* toCell) {
  _stable = false;
  LevelView* board = Board();
  MoveIndex = board ? board->MoveIndex() : 0;
  CellView* from = CurrentCellView;
  if (LevelView::InstantPlay) {
    transform()->SetPosition(toCell->transform()->position());
    if (from) from->ReleaseCell(this);
    toCell->SetItem(this, false);
    return;
  }
  OnMove();
  // Leaves the old cell before reserving the new one. The piece becomes the new cell's item only
  // on arrival, in the callback.
  if (from) from->ReleaseCell(this);
  toCell->ReserveCell(this);
  Sliding = false;
  // Read after OnMove, so a piece that rested for more than 3.5 seconds moves at the base scale
  // again.
  const float s = SpeedScale();
  const engine::Vector3 target = toCell->transform()->localPosition();
  // The end callbacks live in this piece and go with it (KillDrop, Reset): they hold it plainly.
  if (from && from->Cell && toCell->Cell && from->Cell->Position.x == toCell->Cell->Position.x) {
    // A drop within one column uses the accelerating fall; sideways and diagonal moves use the
    // tweens below.
    DropGravity(toCell, [this, toCell] {
      OnMove();
      toCell->SetItem(this, false);
    });
    return;
  }
  ItemHandle self = Handle();
  const bool sameRow = from && from->Cell && toCell->Cell && from->Cell->Position.y == toCell->Cell->Position.y;
  _dropOnComplete = [this, toCell] {
    OnMove();
    SetMaskable(true);
    SetOrder(false);
    toCell->SetItem(this, false);
  };
  SetOrder(true);
  if (sameRow) Sliding = true;
  // A sideways slide stays maskable, while a diagonal move is unmasked until the callback turns
  // masking back on.
  SetMaskable(sameRow);
  // Both tweens last equally long, so the y tween alone reports the end. On a diagonal x runs
  // ahead while y moves evenly, which curves the path.
  engine::Tween xMove = engine::TransformTweens::LocalMoveX(transform(), target.x, DROP_TIME / s)
                            .SetEase(sameRow ? engine::Ease::InOutQuad : engine::Ease::OutQuart);
  engine::Tween yMove = engine::TransformTweens::LocalMoveY(transform(), target.y, DROP_TIME / s)
                            .SetEase(engine::Ease::Linear)
                            .OnComplete([self] {
                              if (Item* item = self.Get()) item->CompleteDrop();
                            });
  _dropTween = engine::TweenManager::CreateSequence().Append(xMove).Join(yMove).SetLink(gameObject());
}

void Item::DropFromDirection(CellView* cell, PipeType direction) {
  LevelView* board = Board();
  MoveIndex = board ? board->MoveIndex() : 0;
  if (LevelView::InstantPlay) {
    transform()->SetPosition(cell->transform()->position());
    cell->SetItem(this, false);
    return;
  }
  // Releases no earlier cell, unlike DropTo, so it suits a piece that is not in a cell yet.
  cell->ReserveCell(this);
  const engine::Vector3 e = cell->transform()->position();
  const engine::Vector3 v = GridUtility::ToVector3(direction);
  _stable = false;
  // Starts one full step back along the direction, with the clip plane halfway. Moving down into
  // (3, 5), the piece starts at (3, 6) and the plane lies at y = 5.5.
  transform()->SetPosition(e - v);
  SetMaskable(true);
  SetClipPlane(e - v * 0.5f, v);
  OnMove();
  ItemHandle self = Handle();
  auto arrive = [this, cell] {
    PlayOnce("Drop", 0.3f, engine::Random::Range(0.7f, 0.9f));
    OnMove();
    SetOrder(false);
    cell->SetItem(this, false);
    ResetClipPlane();
  };
  // Downward entries share the accelerating fall and its speed; the other directions ease in with
  // a tween.
  if (direction == PipeType::Down) {
    DropGravity(cell, arrive);
    return;
  }
  _dropOnComplete = arrive;
  _dropTween = engine::TransformTweens::Move(transform(), e, DROP_TIME / SpeedScale())
                   .SetEase(engine::Ease::InQuad)
                   .OnComplete([self] {
                     if (Item* item = self.Get()) item->CompleteDrop();
                   })
                   .SetLink(gameObject());
}

void Item::Bounce() {
  if (_isUnderAboveSurface || LevelView::InstantPlay) return;
  _bounceTween.Kill();
  // A punch killed midway leaves the piece squashed, and the next one has to start from full size.
  transform()->SetLocalScale(engine::Vector3(1.f, 1.f, 1.f));
  // The next fall starts from this speed instead of the one the piece landed with.
  _gravity = 1.f;
  engine::Transform* t = transform();
  _bounceTween = engine::TransformTweens::PunchScale(t, engine::Vector3(0.2f, -0.2f, 0.f), 0.25f, 0, 1.5f)
                     .OnComplete([t] { t->SetLocalScale(engine::Vector3(1.f, 1.f, 1.f)); })
                     .SetLink(gameObject());
  if (ItemVisual* visual = _itemVisual.Get()) visual->OnBounce();
}

// ---- flights ----

void Item::FlyToUI(engine::RectTransform* target, std::function<void()> onComplete, bool path, bool curve,
                   bool disableItem, const engine::Curve* animCurve) {
  ItemVisual* visual = _itemVisual.Get();
  if (disableItem && visual) visual->gameObject()->SetActive(false);
  // With no visual or no FlyVisual nothing flies and onComplete is not called.
  if (!visual) return;
  engine::GameObject* fly = visual->FlyVisual.Get();
  if (!fly) {
    engine::Log::Error("Fly Visual is not set for " + visual->gameObject()->name);
    return;
  }
  const engine::Vector3 start = visual->transform()->position();
  // A path takes precedence over a curve, and curve without animCurve falls through to the plain
  // flight.
  if (path) {
    UI::FlyToUIAnimations::FlyToUIWithPath(fly, start, target, std::move(onComplete));
  } else if (curve && animCurve) {
    UI::FlyToUIAnimations::FlyToUIWithCurve(fly, start, target, *animCurve, std::move(onComplete));
  } else {
    UI::FlyToUIAnimations::FlyToUI(fly, start, target, std::move(onComplete));
  }
}

void Item::FlyToObjective(std::function<void()> onComplete, bool path) {
  if (LevelView::InstantPlay) {
    // Called at once, so whatever waits for the flight to end can go on.
    if (onComplete) onComplete();
    return;
  }
  UIController* ui = UIController::Instance();
  FlyToUI(ui ? ui->GetObjectiveRect(_item) : nullptr, std::move(onComplete), path, false, true, nullptr);
}

void Item::FlyToObjective(const engine::Curve& curve, std::function<void()> onComplete) {
  if (LevelView::InstantPlay) {
    if (onComplete) onComplete();
    return;
  }
  UIController* ui = UIController::Instance();
  // Passes false for disableItem, so the piece's own visual stays on during the flight, unlike in
  // the other overload.
  FlyToUI(ui ? ui->GetObjectiveRect(_item) : nullptr, std::move(onComplete), false, true, false, &curve);
}

void Item::FlyToWorldPos(engine::Vector3 point, std::function<void()> onComplete) {
  ItemVisual* visual = _itemVisual.Get();
  if (!visual) return;
  if (LevelView::InstantPlay) {
    if (onComplete) onComplete();
    return;
  }
  // The piece's visual is hidden while its FlyVisual makes the trip; its position still serves as
  // the starting point.
  visual->gameObject()->SetActive(false);
  engine::GameObject* fly = visual->FlyVisual.Get();
  if (!fly) {
    engine::Log::Error("Fly Visual is not set for " + visual->gameObject()->name);
    return;
  }
  UI::FlyToUIAnimations::FlyToWorldWithPath(fly, visual->transform()->position(), point, std::move(onComplete));
}

}  // namespace Grid
