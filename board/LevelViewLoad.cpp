// Building the board from a level, replaying it and leaving it.
#include <algorithm>
#include <stdexcept>

#include "board/CellView.h"
#include "board/LevelView.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "frame/GameManager.h"
#include "gameplay/ItemVisual.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "ui/UIController.h"

namespace Grid {

namespace {

void DestroyChildren(engine::Transform* parent) {
  if (!parent) return;
  for (engine::Transform* child : std::vector<engine::Transform*>(parent->children())) engine::Destroy(child->gameObject());
}

std::vector<std::shared_ptr<Objectives::ItemObjective>> CopyObjectives(
    const std::vector<std::shared_ptr<Objectives::ItemObjective>>& objectives) {
  std::vector<std::shared_ptr<Objectives::ItemObjective>> copies;
  for (const auto& objective : objectives)
    if (objective) copies.push_back(std::make_shared<Objectives::ItemObjective>(*objective));
  return copies;
}

}  // namespace

void LevelView::Load(std::shared_ptr<Grid::Level> level, int nbMoves, int seed, LevelDifficulty difficulty) {
  if (!level) throw std::invalid_argument("No level to load");
  ResetHint();
  if (_level) UnloadLevel();
  ClearPools();
  _level = std::move(level);

  if (seed <= 0) seed = engine::Random::Range(1, 30);
  _Seed = seed;

  GameManager* game = GameManager::Instance();
  const int attempts = game && game->Save() ? game->Save()->Attempts : 1;
  const std::vector<int> noTable;
  const std::vector<int>& table = game ? game->FavoredColorAddedPercent : noTable;
  const int p = table.empty() ? 0 : table[static_cast<size_t>(std::clamp(attempts - 1, 0, static_cast<int>(table.size()) - 1))];
  _favoredColorPercent = p;
  // A level without colours has nothing to favour.
  if (p < 1 || _level->AvailableColors.empty()) {
    _favoredColor = -1;
  } else {
    _favoredColor = _Seed % static_cast<int>(_level->AvailableColors.size());
    engine::Log::Info(engine::Format("Attempt {0} - Favored color: {1} +{2}%", attempts,
                                     ToString(_level->AvailableColors[static_cast<size_t>(_favoredColor)]), p));
  }

  if (nbMoves > 0) _level->NbMoves = nbMoves;
  _level->Difficulty = difficulty;
  _movesMade = 0;

  EnsureParents();
  const int width = _level->Width(), height = _level->Height();
  _cells = CellViewGrid{width, height, std::vector<engine::Ref<CellView>>(static_cast<size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      CellView* cell = _cellTemplate ? engine::Instantiate(_cellTemplate.Get(), _cellParent.Get())
                                     : engine::GameObject::Create("", _cellParent.Get())->AddComponent<CellView>();
      _cells->cells[static_cast<size_t>(x) * height + y] = cell;
      cell->transform()->SetPosition(engine::Vector3(static_cast<float>(x), static_cast<float>(-y), 0.f));
      cell->Init(_level->Cells.Get(x, y));
      cell->gameObject()->name = engine::Format("{0}_{1}", x, y);
    }
  }

  LoadLDParamsToView();
  InitEntrancesAndObjectives();
  OnLevelViewLoaded();
  UpdateCamera();
  _lastMovesCompleted = false;
  _isLastMoves = false;
}

void LevelView::CreateEmpty(int width, int height) {
  Load(std::make_shared<Grid::Level>(width, height), 0, -1, LevelDifficulty::Easy);
}

void LevelView::Resize(int newW, int newH) {
  if (!_level || (newW == _level->Width() && newH == _level->Height())) return;
  std::shared_ptr<Grid::Level> level = _level;
  level->Resize(newW, newH);
  Load(level, 0, -1, LevelDifficulty::Easy);
}

void LevelView::ResetCurrentLevel(int seed) {
  if (!_level) return;
  if (seed != -1) _Seed = seed;
  SyncLDParamsToLevel();
  ClearItems(true);
  InitEntrancesAndObjectives();
  // Taken from the fresh objectives: the previous attempt's progress must not count.
  int extra = 0;
  _initialPreciseObjectivesCount = PreciseObjectiveCount(extra);
  _movesMade = 0;
  _levelPlaying = true;
  _levelWin = false;
  _lastMovesCompleted = false;
  _isLastMoves = false;
  if (GameManager* game = GameManager::Instance()) game->HideBlur();
}

void LevelView::ExitLevel() {
  UnloadLevel();
  if (GameManager* game = GameManager::Instance()) game->SetEditorChangeLevel(false);
  OnLevelExited.Invoke();
}

void LevelView::UnloadLevel() {
  DestroyChildren(_cellParent.Get());
  ClearItems(true);
  _level.reset();
  _cells.reset();
}

void LevelView::ClearItems(bool clearPools) {
  DestroyChildren(_itemParent.Get());
  _currentItemsPath.clear();
  if (clearPools) ClearPools();
}

void LevelView::ClearPools() {
  DestroyChildren(_itemInactivePool.Get());
  DestroyChildren(_itemVisualInactivePool.Get());
  ItemVisual::ClearPools();
}

void LevelView::LoadLDParamsToView() {
  NBMoves = _level->NbMoves;
  TutoHand = _level->TutoHand;
  SuperHints = _level->SuperHints;
  LevelCreationAvailableItems = _level->AvailableColors;
  LevelCreationItemObjectives = CopyObjectives(_level->SerializedItemObjectives);
  LevelCreationEntrySetups = _level->SerializedEntrySetups;
}

void LevelView::SyncLDParamsToLevel() {
  _level->NbMoves = NBMoves;
  _level->TutoHand = TutoHand;
  _level->SuperHints = SuperHints;
  _level->AvailableColors = LevelCreationAvailableItems;
  _level->SerializedItemObjectives = CopyObjectives(LevelCreationItemObjectives);
  _level->SerializedEntrySetups = LevelCreationEntrySetups;
}

void LevelView::InitEntrancesAndObjectives() {
  _itemsToSpawn.clear();
  _itemsProbability.clear();
  _entranceGenerators.clear();
  for (size_t i = 0; i < _entrances.size(); ++i) {
    std::vector<std::pair<TileItem, int>> first, probability;
    if (i < _level->SerializedEntrySetups.size()) {
      for (const Grid::Level::EntryItems& rule : _level->SerializedEntrySetups[i].Items) {
        (rule.Policy == Grid::Level::EntryItemsPolicy::FirstItemsAmount ? first : probability)
            .emplace_back(rule.Item, rule.Amount);
      }
    }
    _itemsToSpawn.push_back(std::move(first));
    _itemsProbability.push_back(std::move(probability));
    _entranceGenerators.emplace_back(static_cast<int64_t>(_Seed) + 452 * static_cast<int64_t>(i + 1));
  }
  ObjectiveManager = std::make_shared<Objectives::ObjectiveManager>(std::vector<std::shared_ptr<Objectives::ObjectiveBase>>());
  ObjectiveManager->IsBonusLevel = _level->IsBonusLevel();
  for (auto& objective : _level->ComputeObjectives(false)) ObjectiveManager->Objectives.push_back(std::move(objective));
  if (UIController* ui = UIController::Instance()) ui->RefreshObjectives();
}

void LevelView::OnLevelViewLoaded() {
  OnLevelLoaded.Invoke();
  // The fill's last step; the pieces themselves come with the fill.
  int extra = 0;
  _initialPreciseObjectivesCount = PreciseObjectiveCount(extra);
  _levelWin = false;
  FailCount = 0;
  _levelPlaying = true;
  _hasPUObjectiveCache.reset();
}

}  // namespace Grid
