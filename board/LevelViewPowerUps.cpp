// Power-ups: a tapped one merging with the power-ups connected to it, one firing its visual's
// pattern, the disco ball clearing the most common colour, and the pattern's timed hits.
#include <algorithm>
#include <memory>
#include <string>

#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/canvas/RectTransform.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "frame/ComboItemData.h"
#include "frame/ExtensionMethods.h"
#include "frame/GameManager.h"
#include "frame/Quest.h"
#include "frame/QuestManager.h"
#include "frame/SoundManager.h"
#include "gameplay/DiscoTrail.h"
#include "gameplay/GarageDoorBlocker.h"
#include "gameplay/ItemVisual.h"
#include "gameplay/Objectives/ItemObjectiveReport.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "ui/FlyToUIAnimations.h"
#include "ui/UIController.h"

namespace Grid {

namespace {

// The disco ball's lines take this long to reach their pieces.
constexpr float DISCO_LINE_TIME = 0.5f;

// Null until a GameManager exists, so callers test the result before use.
QuestManager* Quests() {
  GameManager* game = GameManager::Instance();
  return game ? game->QuestManager.Get() : nullptr;
}

// Null both when there is no quest manager and when no quest is current; each caller checks it
// before reading Objective.
const Quests::Quest* CurrentQuest() {
  QuestManager* quests = Quests();
  return quests ? quests->CurrentQuest() : nullptr;
}

// Shows the amount next to the quest's picture at a world position. Without a FlyToUIAnimations
// instance nothing is shown, and quest counting is not touched here.
void PoppingText(int amount, const Quests::Quest& quest, engine::Vector3 at) {
  if (UI::FlyToUIAnimations* flights = UI::FlyToUIAnimations::Instance())
    flights->ShowPoppingText(amount, quest.GetObjectivePicto(), at);
}

void Haptic(HapticKind kind) {
  if (GameManager* game = GameManager::Instance()) game->TriggerHaptics(kind, false);
}

}  // namespace

// ---- a tap, merged with its neighbours ----

void LevelView::ActivatePowerUpWithCombo(CellView* cell) {
  // Fires the tapped piece alone, or first absorbs the connected power-ups and fires the
  // combination. The piece is protected and its cell reserved before the neighbour search, which
  // is why GetBestNeighbourPowerUp also accepts the cell's ReservedByItem as the tapped piece.
  Item* powerUpItem = cell ? static_cast<Item*>(cell->CurrentItem) : nullptr;
  if (!powerUpItem) return;
  powerUpItem->ProtectForDestruction();
  cell->ReserveCell(powerUpItem);
  ItemVisual* comboVisual = nullptr;
  CellView* neighbour = GetBestNeighbourPowerUp(cell, comboVisual);
  // A matching pair whose template gives no ItemVisual cannot be drawn as a combination, so it is
  // logged and the tapped piece fires alone through the branch below.
  if (neighbour && !comboVisual) {
    engine::Log::Error("The combination of " + ToString(powerUpItem->GetTileItem()) + " and " +
                       ToString(neighbour->CurrentItem->GetTileItem()) + " has no visual");
    neighbour = nullptr;
  }
  if (!neighbour) {
    // The cell was already reserved above, hence reserve is false.
    ActivatePowerUpOnCell(powerUpItem, cell, false, true);
    const Quests::Quest* quest = CurrentQuest();
    Item* fired = powerUpItem;
    if (quest && fired->GetTileItem() == quest->Objective.Item) PoppingText(1, *quest, fired->transform()->position());
    return;
  }
  // Copied now because the neighbour's piece is destroyed inside merge, before the combined kind
  // would be needed again.
  const TileItem comboKind = neighbour->CurrentItem->GetTileItem();
  std::vector<Item*> powerUps;
  GetAllConnectedPUs(cell, powerUps, true);
  std::vector<ItemHandle> merged;
  // The whole connected group is swallowed, but only the best neighbour's kind decides the
  // combination. With a tapped piece and three connected ones, three go into merged and one of
  // those supplies comboKind.
  for (Item* p : powerUps) {
    if (p == powerUpItem) continue;
    p->ProtectForDestruction();
    if (CellView* own = p->CurrentCellView) own->ReserveCell(p);
    merged.push_back(p->Handle());
  }
  // merge may run 0.2 seconds later, so it holds references and handles and asks each of them
  // again instead of keeping raw pointers.
  engine::Ref<LevelView> self(this);
  engine::Ref<CellView> at(cell);
  engine::Ref<ItemVisual> combo(comboVisual);
  const ItemHandle tapped = powerUpItem->Handle();
  auto merge = [self, at, combo, tapped, merged, comboKind] {
    LevelView* board = self.Get();
    Item* fired = tapped.Get();
    CellView* target = at.Get();
    if (!board || !fired || !target) return;
    for (const ItemHandle& h : merged) {
      Item* p = h.Get();
      if (!p) continue;
      // The cell is released while the piece still exists; after Destroy there would be no piece
      // left to release it for.
      if (CellView* own = p->CurrentCellView) own->ReleaseCell(p);
      // Gone for good, not back to the pool: it became part of the combination.
      engine::Destroy(p->gameObject());
    }
    // The kind has to change before ActivatePowerUpOnCell runs, since that method reads the kind
    // and the destruction pattern from the piece itself.
    fired->OverrideItem(Rules::CombinedKind(fired->GetTileItem(), comboKind));
    ItemVisual* visual = combo.Get();
    if (const Quests::Quest* quest = CurrentQuest(); quest && visual) {
      for (const ItemReport& r : visual->ItemReports)
        if (r.Item == quest->Objective.Item) PoppingText(r.Amount, *quest, target->transform()->position());
    }
    fired->SetVisualTemplate(visual);
    fired->Bounce();
    if (visual) visual->ReportItems();
    // The cell is still reserved from the tap and the popping text was shown just above with the
    // combined amounts, so both flags are false.
    board->ActivatePowerUpOnCell(fired, target, false, false);
  };
  // Instant play merges within this call, with no tween and no wait.
  if (InstantPlay) {
    merge();
    return;
  }
  const engine::Vector3 centre = cell->transform()->position();
  // The slide lasts 0.2 seconds, the same as the delay before merge, so the pieces reach the
  // tapped cell as they are destroyed. Change both numbers together.
  for (const ItemHandle& h : merged) {
    if (Item* p = h.Get())
      engine::TransformTweens::Move(p->transform(), centre, 0.2f)
          .SetEase(engine::Ease::OutBack)
          .SetId("Gameplay")
          .SetLink(powerUpItem->gameObject());
  }
  DelayedCall(0.2f, merge);
}

CellView* LevelView::GetBestNeighbourPowerUp(CellView* cell, ItemVisual*& comboItem) {
  // Returns the neighbour to combine with and, through comboItem, the visual of that combination.
  // A cell can come back with comboItem still null when the combination has no usable template;
  // the caller must handle that case.
  comboItem = nullptr;
  GameManager* game = GameManager::Instance();
  if (!cell || !cell->Cell || !game) return nullptr;
  Item* tapped = cell->CurrentItem ? cell->CurrentItem : cell->ReservedByItem;
  if (!tapped) return nullptr;
  const Rules::KindGrid& kinds = SnapshotKinds();
  int entry = -1;
  // The rule search works on a snapshot of kinds and calls back for each pair it wants to look up.
  // It answers with a cell index and sets entry, which is used as an index into game->Combos and
  // is therefore read only once best is known to be non-negative.
  const int best = Rules::BestNeighbourPowerUp(
      kinds, cell->Cell->Position, tapped->GetTileItem(),
      [game](TileItem a, TileItem b) {
        const ComboItemData* combo = nullptr;
        return game->GetCombo(a, b, combo);
      },
      entry);
  if (best < 0 || !_scene._cells) return nullptr;
  const ComboItemData& combo = game->Combos[static_cast<size_t>(entry)];
  if (engine::GameObject* t = combo.ComboTemplate.Get()) comboItem = t->GetComponent<ItemVisual>();
  const int height = _scene._cells->height;
  // Cells are numbered column by column, index = x * height + y. With a height of 9, index 31
  // gives x = 3 and y = 4.
  return GetCellView(best / height, best % height);
}

void LevelView::GetAllConnectedPUs(CellView* cell, std::vector<Item*>& powerUps, bool first) {
  // Appends the power-ups connected to the cell to the caller's list without clearing it. Passing
  // first as true skips the test and the adding of the start cell's own piece, which suits a
  // tapped cell that is already reserved.
  if (!cell || !cell->Cell || !_scene._cells) return;
  auto add = [&powerUps](Item* p) {
    // Drops nulls and duplicates, so a list that already has entries can be passed in and no piece
    // is merged twice.
    if (p && std::find(powerUps.begin(), powerUps.end(), p) == powerUps.end()) powerUps.push_back(p);
  };
  if (!first) {
    if (!cell->CurrentItem || !cell->CurrentItem->IsPowerUp()) return;
    add(cell->CurrentItem);
  }
  const int height = _scene._cells->height;
  for (int index : Rules::ConnectedPowerUps(SnapshotKinds(), CellIndex(cell)))
    if (CellView* c = GetCellView(index / height, index % height)) add(c->CurrentItem);
}

// ---- one power-up firing ----

void LevelView::ActivatePowerUpOnCell(Item* powerUpItem, CellView* cell, bool reserve, bool showPoppingText) {
  // Fires one power-up: reports it, schedules its pattern's hits and recycles the piece when the
  // last of them is due. The piece may already carry a combined kind from
  // ActivatePowerUpWithCombo.
  if (!powerUpItem || !cell) return;
  _gravity._isStable = false;
  powerUpItem->ProtectForDestruction();
  // Reserves only when the piece is still the current one of its cell, so a cell held by something
  // else is left alone.
  if (CellView* own = powerUpItem->CurrentCellView; reserve && own && own->CurrentItem == powerUpItem)
    own->ReserveCell(powerUpItem);
  // One id is shared by the surface effect and the pattern's hits, which marks them as a single
  // match.
  const int powerUpId = NextMatchId();
  cell->ApplySurfaceMatchEffect(0, powerUpId);
  // Pattern and kind are taken before MatchDisappear starts the piece's removal.
  const std::optional<DestructionPattern> pattern = powerUpItem->GetDestructionPattern(cell);
  const TileItem kind = powerUpItem->GetTileItem();
  // Quests count fired power-ups by kind.
  const Objectives::ItemObjectiveReport fired(1, kind);
  if (QuestManager* quests = Quests()) quests->Report(&fired);
  if (const Quests::Quest* quest = CurrentQuest(); showPoppingText && quest) {
    // The loop stops at the first matching report, so the text appears at most once here, with
    // amount 1.
    for (const ItemReport& r : powerUpItem->ItemReports()) {
      if (r.Item != quest->Objective.Item) continue;
      PoppingText(1, *quest, powerUpItem->transform()->position());
      break;
    }
  }
  const float dt = powerUpItem->DisapearTiming();
  if (kind == TileItem::DiscoBallPU) DiscoBall(powerUpItem, cell, dt);
  powerUpItem->MatchDisappear();
  // T is the moment the slowest part of the blast is over; the piece keeps its cell until then.
  const float T = DestroyPattern(cell, pattern, powerUpId, dt);
  // A piece without a cell has nothing to release, and no recycling is scheduled for it here.
  if (!powerUpItem->CurrentCellView) return;
  engine::Ref<LevelView> self(this);
  const ItemHandle held = powerUpItem->Handle();
  DelayedCall(
      T,
      [self, held] {
        LevelView* board = self.Get();
        Item* piece = held.Get();
        if (!board || !piece) return;
        // The cell is freed before the piece goes back for reuse, so that it does not keep
        // pointing at a recycled piece.
        if (CellView* own = piece->CurrentCellView) own->ReleaseCell(piece);
        board->RecycleItem(piece);
      },
      cell->gameObject());
}

float LevelView::DestroyPattern(CellView* cell, const std::optional<DestructionPattern>& pattern, int powerUpId,
                                float disapearTiming) {
  // Schedules a hit for each cell of the pattern and returns how long the whole blast takes, never
  // less than disapearTiming. Without a pattern that timing is the answer.
  if (!pattern) return disapearTiming;
  float T = disapearTiming;
  // The maximum has to be complete before the first hit is scheduled, because each hit's remaining
  // time is measured from it.
  for (const auto& hit : *pattern) T = std::max(T, hit.second);
  engine::Ref<LevelView> self(this);
  for (const auto& [target, delay] : *pattern) {
    // The power-up's own cell is left out; ActivatePowerUpOnCell releases that one at T.
    if (!target || target == cell) continue;
    engine::Ref<CellView> c(target);
    // Time left from this hit to the end of the blast. With disapearTiming 0.3 and hits at 0.1 and
    // 0.5, T is 0.5 and the hits get 0.4 and 0.
    const float least = T - delay;
    DelayedCall(delay, [self, c, least, powerUpId] {
      if (LevelView* board = self.Get()) board->HitCellItem(c.Get(), least, false, 0, powerUpId, std::nullopt, false);
    });
  }
  return T;
}

// ---- the disco ball ----

LevelView::TileItem LevelView::GetColorWithMostItems() {
  // Drawn every time, used only on a board without colour pieces.
  const std::vector<TileItem>& colours = _load._level ? _load._level->AvailableColors : LevelCreationAvailableItems;
  const TileItem drawn = ExtensionMethods::RandomItem(colours);
  // An empty result means the snapshot held no colour to count, and the drawn colour stands in.
  return Rules::ColorWithMostItems(SnapshotKinds()).value_or(drawn);
}

std::vector<CellView*> LevelView::GetCellsWithItemForDiscoBall(TileItem item) {
  std::vector<CellView*> cells;
  if (!_scene._cells) return cells;
  const int height = _scene._cells->height;
  // The rule returns column-by-column indices, decoded as in GetBestNeighbourPowerUp; indices
  // without a cell view are dropped.
  for (int index : Rules::CellsForDiscoBall(SnapshotKinds(), item))
    if (CellView* c = GetCellView(index / height, index % height)) cells.push_back(c);
  return cells;
}

void LevelView::DiscoBall(Item* disco, CellView* cell, float dt) {
  // Sends a line to each piece of the chosen colour, turns the pieces into bombs as the lines
  // land, then destroys them together shortly before dt.
  const TileItem colour = GetColorWithMostItems();
  std::vector<CellView*> cells = GetCellsWithItemForDiscoBall(colour);
  const std::vector<ItemVisual*> substitutes = disco->GetDiscoSubstitutes().value_or(std::vector<ItemVisual*>());
  // Also guards the division by cells.size() below.
  if (cells.empty()) return;
  // Seeded from the board seed and the move number, so the same move on the same board repeats its
  // order and substitutes: seed 1000 after 3 moves gives 1000 + 45 * 4 = 1180. It is shared
  // because the delayed calls outlive this method and must draw from one sequence.
  auto rng = std::make_shared<DeterministicRandom>(static_cast<int64_t>(Seed()) + 45LL * (MovesMade() + 1));
  ExtensionMethods::Shuffle(cells, *rng);
  // Spreads the line starts over 45% of the time before the destruction. With dt = 3.5 and 9
  // cells, step is 3 * 0.45 / 9 = 0.15: lines start from 1.0 to 2.2, the last lands at 2.7 and the
  // pieces go at 3.0. A much shorter dt would let the destruction overtake the late lines.
  const float step = (dt - DISCO_LINE_TIME) * 0.45f / static_cast<float>(cells.size());
  const int matchId = NextMatchId();
  float s = 0.f;
  engine::Ref<LevelView> self(this);
  for (CellView* c : cells) {
    if (c == cell) continue;
    Item* item = c->CurrentItem ? c->CurrentItem : c->ReservedByItem;
    // Under instant play an earlier substitute's blast may already have taken this piece.
    if (!item || item->Protected()) continue;
    // Protected and reserved now, although the line leaves later, so that IsValidAutoGuidedTarget
    // and another disco ball pass this piece over meanwhile.
    item->ProtectForDestruction();
    c->ReserveCell(item);
    // The random hue comes from the engine's generator, not from rng, so a purely visual draw does
    // not shift the seeded sequence.
    const engine::Color lineColour = engine::Color::HSVToRGB(engine::Random::value(), 1.f, 1.f);
    const ItemHandle held = item->Handle();
    engine::Ref<CellView> target(c);
    engine::Ref<CellView> from(cell);
    DelayedCall(s + 1.f, [self, held, target, from, lineColour, substitutes, rng] {
      LevelView* board = self.Get();
      if (!board) return;
      if (InstantPlay) {
        board->DiscoHit(held, substitutes, *rng);
        return;
      }
      board->DiscoLine(from.Get(), target.Get(), held, lineColour, [self, held, substitutes, rng] {
        if (LevelView* b = self.Get()) b->DiscoHit(held, substitutes, *rng);
      });
    });
    // Unlike the staggered lines, this delay is the same for each piece, and the shared matchId
    // joins them into one match.
    DelayedCall(dt - DISCO_LINE_TIME, [self, held, target, matchId] {
      LevelView* board = self.Get();
      if (board) board->DestroyItemOnCell(held.Get(), target.Get(), matchId);
    });
    // Skipped cells do not reach this line, so they leave no gap between the lines.
    s += step;
  }
}

void LevelView::DiscoLine(CellView* from, CellView* to, const ItemHandle& item, engine::Color colour,
                          std::function<void()> onArrival) {
  // Flies a trail from the disco ball to a piece and calls onArrival when it lands. Without a cell
  // or a trail template the callback runs at once, so the piece still gets its substitute.
  DiscoTrail* trailTemplate = _scene._discoPUFX.Get();
  if (!from || !to || !trailTemplate) {
    if (onArrival) onArrival();
    return;
  }
  const engine::Vector3 start = from->transform()->position(), end = to->transform()->position();
  // Two cells at the same position would give a zero vector, which has no direction to look along;
  // the identity rotation covers that.
  const engine::Vector3 forward = end - start;
  const engine::Quaternion turn = forward.sqrMagnitude() > 0.f
                                      ? engine::Quaternion::LookRotation(forward, engine::Vector3(0.f, 0.f, 1.f))
                                      : engine::Quaternion::identity;
  engine::GameObject* line = engine::Instantiate(trailTemplate->gameObject(), start, turn);
  line->SetActive(true);
  if (auto* trail = line->GetComponent<DiscoTrail>()) trail->Init(DISCO_LINE_TIME, colour);
  Haptic(HapticKind::ImpactLight);
  engine::Ref<LevelView> self(this);
  engine::Ref<engine::GameObject> held(line);
  engine::Ref<CellView> target(to);
  // The trail was initialised with the same duration, so its effect and its movement end together.
  // The callback copies the handle and onArrival, since the caller's references are gone by then.
  engine::TransformTweens::Move(line->transform(), end, DISCO_LINE_TIME)
      .SetEase(engine::Ease::OutQuad)
      .SetId("Gameplay")
      .SetLink(line)
      .OnComplete([self, held, target, item, onArrival] {
        // The trail is removed before the board is checked, so it disappears even when the board
        // no longer exists.
        if (engine::GameObject* l = held.Get()) engine::Destroy(l);
        LevelView* board = self.Get();
        if (!board) return;
        if (SoundManager* sound = SoundManager::Instance())
          sound->Play(engine::Format("Laser{0}", engine::Random::Range(1, 4)), false, 0.5f, 1.f);
        CellView* c = target.Get();
        if (engine::GameObject* fx = board->_scene._discoPUSelectionFX.Get(); fx && c) {
          engine::GameObject* shown = engine::Instantiate(fx, c->transform()->position(), fx->transform()->rotation());
          shown->SetActive(true);
          engine::Ref<engine::GameObject> shownRef(shown);
          DelayedCall(
              1.5f,
              [shownRef] {
                if (engine::GameObject* go = shownRef.Get()) engine::Destroy(go);
              },
              shown);
        }
        // The mark is set before onArrival, which leads to DiscoHit changing the piece's visual
        // and kind.
        if (Item* piece = item.Get()) piece->SetIsDisco(true);
        if (onArrival) onArrival();
      });
}

void LevelView::DiscoHit(const ItemHandle& held, const std::vector<ItemVisual*>& substitutes,
                         DeterministicRandom& rng) {
  // Credits the piece's original colour to an objective or a gate, then turns the piece into a
  // bomb with a randomly drawn substitute visual. Without substitutes the piece keeps its kind and
  // is simply destroyed later by DiscoBall.
  Item* item = held.Get();
  if (substitutes.empty() || !item) return;
  item->Bounce();
  ItemVisual* visual = ExtensionMethods::RandomItem(substitutes, rng);
  // Kind, position and fly template are read before the override below; afterwards the piece would
  // report as a bomb and its colour would be lost to the objective.
  const TileItem kind = item->GetTileItem();
  const engine::Vector3 from = item->transform()->position();
  engine::Ref<engine::GameObject> flyTemplate(item->FlyVisualTemplate());
  engine::Ref<LevelView> self(this);
  GarageDoorBlocker* gate = nullptr;
  // A level objective takes precedence; a gate is credited only when no objective wants this kind.
  // In both branches the report is handed to the flight, or made at once when there is no fly
  // template.
  if (ObjectiveManager && ObjectiveManager->HasObjectiveForItem(kind)) {
    UIController* ui = UIController::Instance();
    auto report = [self, kind] {
      LevelView* board = self.Get();
      if (board && board->ObjectiveManager) board->ObjectiveManager->Report(Objectives::ItemObjectiveReport(1, kind));
    };
    if (flyTemplate)
      UI::FlyToUIAnimations::FlyToUIWithPath(flyTemplate.Get(), from, ui ? ui->GetObjectiveRect(kind) : nullptr, report);
    else
      report();
  } else if (HasGateObjective(kind, &gate)) {
    // The gate may be gone by the time the flight reports, so the callback goes through a
    // reference.
    engine::Ref<GarageDoorBlocker> target(gate);
    auto report = [target, from] {
      if (GarageDoorBlocker* g = target.Get()) g->Report(1, from);
    };
    if (flyTemplate)
      UI::FlyToUIAnimations::FlyWithCurve(flyTemplate.Get(), from, gate->transform()->position(),
                                          gate->FlyingObjAnimationCurve(), report);
    else
      report();
  }
  item->SetVisualTemplate(visual);
  // The kind is a bomb whichever substitute was drawn; the substitutes differ in their visual and
  // in the items it reports.
  item->OverrideItem(TileItem::BombPU);
  if (const Quests::Quest* quest = CurrentQuest(); quest && visual) {
    for (const ItemReport& r : visual->ItemReports)
      if (r.Item == quest->Objective.Item) PoppingText(1, *quest, from);
  }
  if (visual) visual->ReportItems();
  Haptic(HapticKind::SelectionChange);
}

}  // namespace Grid
