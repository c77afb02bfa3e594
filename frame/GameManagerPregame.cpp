// Pre-level power-ups: the choice queued by the pre-level popup, and its flights onto the settled
// board. Each power-up shows up over the board's centre row, pops, backs off and flies onto a
// colour piece, which it turns into that power-up. What finds no piece waits and is placed later.
#include <algorithm>
#include <functional>

#include "board/CellView.h"
#include "board/Item.h"
#include "board/Level.h"
#include "board/LevelView.h"
#include "engine/Format.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "gameplay/Objectives/ItemObjectiveReport.h"
#include "gameplay/Objectives/ObjectiveManager.h"

namespace {

// The level waits this long for each power-up left over, as if it had flown.
constexpr float PU_LANDING_SECONDS = 0.4f;
// A power-up hangs this long over the board before it flies.
constexpr float PU_HOVER_SECONDS = 0.8f;
// Seconds of flight per unit of distance.
constexpr float PU_FLIGHT_PER_UNIT = 0.1f;
// In front of the board.
constexpr float PU_START_Z = -5.f;

}  // namespace

void GameManager::AddPregamePUs(const std::vector<TileItem>& powerUps, const std::string& names,
                                const std::string& modes, int count) {
  _pregamePUsNames = names;
  _pregamePUsModes = modes;
  _quantityPreGamePUsCount = count;
  if (!_pregamePUs) _pregamePUs.emplace();
  _pregamePUs->insert(_pregamePUs->end(), powerUps.begin(), powerUps.end());
  SaveImmediate();
}

void GameManager::PlacePregamePUs() {
  std::vector<TileItem> queue = _pregamePUs.value_or(std::vector<TileItem>{});
  PlacePregamePUsOnRandomCellsIfPossible(queue);
  const size_t left = queue.size();
  _leftoversPregamePUs = std::move(queue);
  _pregamePUs.reset();
  engine::Ref<GameManager> self(this);
  engine::TweenManager::DelayedCall(PU_LANDING_SECONDS * static_cast<float>(left), [self] {
    if (GameManager* game = self.Get()) game->_isLevelReady = true;
  }, true).SetLink(gameObject());
}

void GameManager::TryPlaceLeftoversPregamePUs() {
  if (_leftoversPregamePUs) PlacePregamePUsOnRandomCellsIfPossible(*_leftoversPregamePUs);
}

void GameManager::PlacePregamePUsOnRandomCellsIfPossible(std::vector<TileItem>& powerUps) {
  Grid::LevelView* board = LevelView.Get();
  if (powerUps.empty() || !board || !board->IsCurrentLevelWithoutTuto() || board->IsInTuto()) return;
  const std::vector<Grid::CellView*> cells =
      board->GetRandomReplaceableByPregamePUCellView(static_cast<int>(powerUps.size()));
  if (cells.empty()) return;
  BlockAllPlayerInputs();
  const int last = static_cast<int>(std::min(powerUps.size(), cells.size())) - 1;
  float longest = 0.f;
  // The last entry first, so that the entries left over are the first ones.
  for (int index = last; index >= 0; --index) {
    TileItem pu = powerUps[static_cast<size_t>(index)];
    if (pu == TileItem::FireworkHPU && !board->IsThereMoreBreakablesHorizontally(cells[static_cast<size_t>(index)]))
      pu = TileItem::FireworkVPU;
    powerUps.erase(powerUps.begin() + index);
    longest = std::max(longest, TweenPUToCell(pu, cells[static_cast<size_t>(index)], index, last));
  }
  engine::Ref<GameManager> self(this);
  engine::TweenManager::DelayedCall(longest, [self] {
    if (GameManager* game = self.Get()) game->UnblockAllPlayerInputs();
  }, true);
}

float GameManager::TweenPUToCell(TileItem pu, Grid::CellView* cell, int index, int max) {
  Grid::LevelView* board = LevelView.Get();
  if (!board || !cell || !board->Level()) return 0.f;
  Grid::Item* piece = board->CreateItem(pu);
  Grid::Item* target = cell->CurrentItem;
  const Grid::ItemHandle flying = piece->Handle();
  const Grid::ItemHandle replaced = target ? target->Handle() : Grid::ItemHandle();
  // Kept for its power-up: no hint, path or hit takes it while the power-up is on its way.
  if (target) target->ProtectTemporarily();

  const float width = static_cast<float>(board->Level()->Width());
  const float height = static_cast<float>(board->Level()->Height());
  // The power-ups of one placement start two units apart, centred on the board.
  const float spread = max == 0 ? 0.f : static_cast<float>(2 * index - max);
  const engine::Vector3 start = board->transform()->position() +
                                engine::Vector3(spread + width * 0.5f - 0.5f, 0.5f - height * 0.5f, PU_START_Z);
  const engine::Vector3 end = cell->transform()->position();
  engine::Transform* t = piece->transform();
  const engine::Vector3 normal = t->localScale();
  t->SetPosition(start);

  if (engine::GameObject* fx = board->FXPowerUpAppear.Get()) {
    engine::GameObject* shown = engine::Instantiate(fx, start, fx->transform()->rotation());
    shown->transform()->SetLocalScale(engine::Vector3(1.7f, 1.7f, 1.7f));
    shown->SetActive(true);
    engine::Destroy(shown, 2.f);
  }
  piece->SetFront();
  piece->SetMaskable(false);
  t->SetLocalScale(engine::Vector3(0.3f, 0.3f, 0.3f));
  engine::TransformTweens::Scale(t, normal * 1.7f, 0.35f).SetEase(engine::Ease::OutBack).SetLink(piece->gameObject());

  const float duration = (end - start).magnitude() * PU_FLIGHT_PER_UNIT;
  engine::Ref<Grid::LevelView> boardRef(board);
  auto land = [flying, replaced, pu, boardRef] {
    if (Grid::Item* p = flying.Get()) engine::Destroy(p->gameObject());
    Grid::Item* turned = replaced.Get();
    if (!turned) return;
    Grid::LevelView* b = boardRef.Get();
    if (b && b->ObjectiveManager)
      b->ObjectiveManager->Report(Objectives::ItemObjectiveReport(1, turned->GetTileItem()));
    turned->ResetProtection();
    turned->SetItem(pu);
    turned->PowerUpAppear(1.f);
  };
  engine::TweenManager::DelayedCall(PU_HOVER_SECONDS, [flying, normal, start, end, duration, land] {
    Grid::Item* p = flying.Get();
    if (!p) return;
    engine::TransformTweens::Scale(p->transform(), normal, duration).SetEase(engine::Ease::OutQuad).SetLink(p->gameObject());
    FlyWithPath(p->transform(), start, end, duration, land);
  }, false).SetLink(piece->gameObject());
  return duration + PU_HOVER_SECONDS;
}

void GameManager::FlyWithPath(engine::Transform* tr, engine::Vector3 start, engine::Vector3 end, float duration,
                              std::function<void()> onComplete) {
  if (!tr) return;
  // The piece backs off from its target before it dives onto it.
  const engine::Vector3 direction = (start - end).normalized();
  engine::Ref<engine::Transform> moved(tr);
  engine::TransformTweens::Move(tr, start + direction * 1.5f, duration * 0.3f)
      .SetEase(engine::Ease::OutQuad)
      .SetLink(tr->gameObject())
      .OnComplete([moved, end, duration, onComplete] {
        engine::Transform* t = moved.Get();
        if (!t) return;
        engine::TransformTweens::Move(t, end, duration * 0.7f)
            .SetEase(engine::Ease::InQuad)
            .SetLink(t->gameObject())
            .OnComplete([onComplete] {
              if (onComplete) onComplete();
            });
      });
}

float GameManager::GetMoveDurationWithConstantSpeed(engine::Vector3 start, engine::Vector3 end, float constantSpeed) {
  return (end - start).magnitude() * constantSpeed;
}
