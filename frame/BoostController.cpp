/*
 * Runs a boost from selection to use or cancellation and keeps its count in the save. Init must
 * come first: it fills the dictionary SelectBoost reads and hooks up the level events. SelectBoost
 * sets CurrentBoost and arms it after a short delay, then UseBoost or CancelBoost clears it. Three
 * flags guard the overlaps between these steps, while a fourth, raised by a level load and lowered
 * by its completion, decides whether lock events go out.
 */
#include "frame/BoostController.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/Console.h"
#include "engine/Log.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "frame/Save.h"
#include "frame/TrackingManager.h"
#include "gameplay/Boost.h"
#include "gameplay/ItemVisual.h"
#include "gameplay/LaserPistolBoost.h"
#include "gameplay/RocketBoost.h"
#include "gameplay/TornadoBoost.h"
#include "ui/IngameScreen.h"
#include "ui/UIController.h"

namespace {

constexpr const char* SPEND_CONTEXT = "InGame";

// The callers add in 64 bits, so two ints cannot overflow before the clamp: 2147483647 + 1 stays
// at 2147483647, and 2 - 5 gives 0.
int Clamped(long long count) { return static_cast<int>(std::clamp<long long>(count, 0, INT_MAX)); }

}  // namespace

void BoostController::Init() {
  // Dropping the earlier registrations first keeps a second Init from running the handlers twice.
  engine::Console::UnregisterOwner(this);
  Grid::LevelView* board = GameLevelView();
  if (board) {
    board->OnLevelCompleted.UnsubscribeOwner(this);
    board->OnLevelLoaded.UnsubscribeOwner(this);
  }

  BoostDic.clear();
  CurrentBoost.reset();
  BoostDic[::BoostName::Hammer] = std::make_shared<Boost>(_hammerVisual.Get(), ::BoostName::Hammer);
  BoostDic[::BoostName::LaserPistol] =
      std::make_shared<LaserPistolBoost>(_laserPistolVisual.Get(), ::BoostName::LaserPistol);
  BoostDic[::BoostName::Rocket] = std::make_shared<RocketBoost>(_rocketVisual.Get(), ::BoostName::Rocket);
  auto tornado = std::make_shared<TornadoBoost>(_shakerGO.Get(), ::BoostName::Shuffle);
  UIController* ui = UIController::Instance();
  UI::IngameScreen* screen = ui ? ui->InGameScreen() : nullptr;
  tornado->Init(screen ? screen->BoostPanel.Get() : nullptr);
  BoostDic[::BoostName::Shuffle] = tornado;

  for (auto& [name, boost] : BoostDic) {
    const BoostData* data = GetBoostData(name);
    // Thrown before the command and the level handlers are registered, so a failed Init leaves
    // neither behind.
    if (!data) throw std::logic_error("No boost record for " + ToString(name));
    boost->Image = data->Sprite;
  }
  // Called only for its side effect: a save with too few counts is completed now.
  Counts();

  RegisterCommands();
  if (board) {
    // The handlers look the controller up at each call and do nothing once it is gone.
    engine::Ref<BoostController> self(this);
    board->OnLevelCompleted.Subscribe([self] {
      if (BoostController* c = self.Get()) c->OnLevelCompleted();
    }, this);
    board->OnLevelLoaded.Subscribe([self] {
      if (BoostController* c = self.Get()) c->OnLevelLoaded();
    }, this);
  }
}

void BoostController::RegisterCommands() {
  engine::Console::RegisterEnum<::BoostName>("BoostName", BOOST_NAMES);
  engine::Console::Register("AddBoost", this, &BoostController::AddBoost);
}

void BoostController::OnLevelCompleted() {
  if (_canLockBoost) OnLockBoost.Invoke();
  // From here to the next level load, LockBoost does nothing and a use raises no lock or unlock
  // event.
  _canLockBoost = false;
}

void BoostController::OnLevelLoaded() {
  _canLockBoost = true;
  OnUnlockBoost.Invoke();
  _boostUsedCount = 0;
  _boostUsed.clear();
}

bool BoostController::BoostEnabled() const {
  GameManager* game = GameManager::Instance();
  Grid::LevelView* board = game ? game->LevelView.Get() : nullptr;
  if (!game || !game->Save() || !board) return false;
  // With the default unlock level of 10, a save at LevelIndex 9 gives false and one at 10 gives
  // true, provided the level has no tutorial.
  return game->Save()->LevelIndex >= game->ApparitionValues()->BoostEnableLevel && board->IsCurrentLevelWithoutTuto();
}

// The pointer leads into the save itself, so writing through it changes the saved counts. Callers
// must handle null, which means there is no save yet.
std::vector<int>* BoostController::Counts() {
  GameManager* game = GameManager::Instance();
  ::Save* save = game ? game->Save() : nullptr;
  if (!save) return nullptr;
  // An edited or damaged save may hold fewer counts: the missing ones are none left.
  std::optional<std::vector<int>>& counts = save->Boosts;
  if (!counts || static_cast<int>(counts->size()) < BOOST_COUNT) {
    engine::Log::Warning("The save held fewer than four boost counts; the missing ones start at 0");
    if (!counts) counts.emplace();
    counts->resize(BOOST_COUNT, 0);
  }
  return &*counts;
}

int BoostController::GetBoostNumber(::BoostName boostName) {
  std::vector<int>* counts = Counts();
  return counts ? std::max(0, (*counts)[static_cast<int>(boostName)]) : 0;
}

void BoostController::SetBoostNumber(::BoostName boostName, int number) {
  if (std::vector<int>* counts = Counts()) (*counts)[static_cast<int>(boostName)] = std::max(0, number);
}

void BoostController::AddBoost(::BoostName boostName, int number) {
  // A negative number lowers the count. The event below is raised even when the count did not
  // change or there was no save to write to.
  SetBoostNumber(boostName, Clamped(static_cast<long long>(GetBoostNumber(boostName)) + number));
  OnUpdateBoost.Invoke(boostName);
}

void BoostController::RemoveBoost(::BoostName boostName, int number) {
  SetBoostNumber(boostName, Clamped(static_cast<long long>(GetBoostNumber(boostName)) - number));
  OnUpdateBoost.Invoke(boostName);
}

void BoostController::SelectBoost(::BoostName boostName) {
  auto found = BoostDic.find(boostName);
  if (found == BoostDic.end()) {
    engine::Log::Error("The boosts are not set up: " + ToString(boostName) + " cannot be selected");
    return;
  }
  // Blocks CancelBoost until the delayed call runs, so the input that selected the boost cannot
  // also cancel it. On a first selection UseBoost is refused for the same time, as
  // _isBoostSelected is still false.
  _selectingBoost = true;
  engine::Ref<BoostController> self(this);
  engine::TweenManager::DelayedCall(SELECT_GUARD, [self] {
    BoostController* c = self.Get();
    if (!c) return;
    c->_selectingBoost = false;
    c->_isBoostSelected = true;
  }, true);
  CurrentBoost = found->second;
  CurrentBoost->Select();
  if (Grid::LevelView* board = GameLevelView()) {
    board->HintEnabled = false;
    board->ResetHint();
  }
  OnClick.Invoke();
}

void BoostController::UseBoost(Grid::CellView* cellView) {
  if (!CurrentBoost || _usingBoost || !_isBoostSelected) return;
  // Kept apart because CurrentBoost is cleared before the name is last needed.
  const ::BoostName name = CurrentBoost->BoostName;
  // Checked before the count is touched; the boost stays selected, so another cell can still be
  // chosen.
  if (CurrentBoost->UsesCell() && !cellView) {
    engine::Log::Warning("The " + ToString(name) + " boost needs a cell: nothing is spent");
    return;
  }
  if (GetBoostNumber(name) <= 0) {
    engine::Log::Warning("No " + ToString(name) + " boost left: the selection is cancelled");
    CancelBoost();
    return;
  }
  // Written directly, so a use does not raise OnUpdateBoost; listeners hear of it through
  // OnUseBoost.
  SetBoostNumber(name, GetBoostNumber(name) - 1);
  CurrentBoost->Use(cellView);
  if (TrackingManager* tracking = TrackingManager::Instance()) tracking->TrackResourceSpend(ToString(name), 1, SPEND_CONTEXT);
  _boostUsedCount += 1;
  // A Hammer followed by a Rocket gives "Hammer,Rocket", without a leading comma.
  if (!_boostUsed.empty()) _boostUsed += ",";
  _boostUsed += ToString(name);

  // Cleared before the events, so their listeners already find no boost selected.
  CurrentBoost.reset();
  OnUseBoost.Invoke(name);
  if (_canLockBoost) OnLockBoost.Invoke();

  engine::Ref<BoostController> self(this);
  engine::TweenManager::DelayedCall(USE_GUARD, [self] {
    BoostController* c = self.Get();
    if (!c) return;
    c->StopUseBoost();
    // The flag is read when the delay ends: if the level was completed meanwhile, the bar stays
    // locked.
    if (c->_canLockBoost) c->OnUnlockBoost.Invoke();
  }, true);
  // Refuses further uses and cancels until StopUseBoost clears it.
  _usingBoost = true;
  _isBoostSelected = false;
}

void BoostController::StopUseBoost() {
  if (Grid::LevelView* board = GameLevelView()) {
    board->HintEnabled = true;
    board->ResetHint();
  }
  _usingBoost = false;
}

void BoostController::CancelBoost() {
  // A use under way cannot be taken back, since its count is already spent.
  if (!CurrentBoost || _usingBoost || _selectingBoost) return;
  CurrentBoost->Cancel();
  CurrentBoost.reset();
  _isBoostSelected = false;
  OnCancelBoost.Invoke();
  // Turns back on the hints that SelectBoost switched off.
  StopUseBoost();
}

void BoostController::LockBoost(bool lockBoost) {
  // Requests before the first level load or after a completion are dropped.
  if (!_canLockBoost) return;
  if (lockBoost) {
    OnLockBoost.Invoke();
  } else {
    OnUnlockBoost.Invoke();
  }
}

const BoostController::BoostData* BoostController::GetBoostData(::BoostName boostName) const {
  for (const BoostData& data : _boostDatas) {
    // The first record wins if two name the same boost. The pointer leads into _boostDatas and
    // holds until that list changes.
    if (data.Boost == boostName) return &data;
  }
  return nullptr;
}

// The console command is bound to this object and must go with it.
void BoostController::OnDestroy() { engine::Console::UnregisterOwner(this); }

void BoostController::RemapReferences(const engine::CloneMap& map) {
  // A further scene reference added to the class needs its own line here to be remapped with
  // these.
  map.Remap(_hammerVisual);
  map.Remap(_laserPistolVisual);
  map.Remap(_rocketVisual);
  map.Remap(_shakerGO);
}
