// The level's road around the board: built off-screen, slid in when play starts, slid out
// before a retry; at rest, the one introduction or tutorial of the level; the progress kept in
// the save and the level's analytics events.
#include <algorithm>
#include <climits>

#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/AnalyticsService.h"
#include "frame/BoostController.h"
#include "frame/CurrencyManager.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "frame/TrackingManager.h"
#include "frame/VarnixParameter.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "ui/GridDisplay.h"
#include "ui/RuzizAdodedIvoriva.h"

namespace {

// Board x positions: at rest, parked to the right before play, slid out to the left.
constexpr float BOARD_PARKED_X = 12.f;
// The mirror of the parked position: a board leaves to the left and the next one comes in from the
// right.
constexpr float BOARD_OUT_X = -12.f;
constexpr float ENTER_DURATION = 0.3f;

}  // namespace

// Adds in 64 bits so that INT_MAX + 1 can't overflow before the clamp. Index 1 with delta -1 gives
// 0, clamped to 1; without a save, counting starts from 1.
int GameManager::LevelIndexPlus(int delta) const {
  const long long index = static_cast<long long>(_save ? _save->LevelIndex : 1) + delta;
  return static_cast<int>(std::clamp<long long>(index, 1, INT_MAX));
}

// The level stays not ready from here until OnAfterLevelScreen. The board is only built and
// parked; PlayLevel brings it in.
void GameManager::LoadLevel(bool nextLevel) {
  _isLevelReady = false;
  // build may run after the slide-out, so it holds a reference it can check again instead of a
  // bare this.
  engine::Ref<GameManager> self(this);
  auto build = [self] {
    GameManager* game = self.Get();
    if (!game || !game->_save) return;
    // Undoes the slide-out offset before building; the board is parked only once it is built.
    if (Grid::LevelView* board = game->LevelView.Get()) board->transform()->SetPosition(engine::Vector3::zero);
    // Builds the board, which raises its level-loaded event.
    game->SetLevelIndex(game->_save->LevelIndex);
    game->SetLevelOutOfScreen();
  };
  Grid::LevelView* board = LevelView.Get();
  // The first load, or a scene without a board, has nothing to slide out and builds within this
  // call.
  if (!nextLevel || !board) {
    build();
    return;
  }
  engine::Transform* t = board->transform();
  // A move still running on the same transform would compete with the slide-out for its position.
  engine::TweenManager::KillByTarget(t);
  engine::TransformTweens::MoveX(t, BOARD_OUT_X, NextLevelTransitionDuration)
      .SetEase(engine::Ease::InQuad)
      .OnComplete(build)
      .SetLink(board->gameObject());
}

void GameManager::SetLevelOutOfScreen() {
  if (Grid::LevelView* board = LevelView.Get()) board->transform()->SetPosition({BOARD_PARKED_X, 0.f, 0.f});
}

// After a level command the duration stays 0. TrackLevelStart is then skipped too, and with it the
// reset of the level's play time.
void GameManager::PlayLevel() {
  float duration = 0.f;
  if (!_editorChangeLevel) {
    TrackLevelStart();
    duration = ENTER_DURATION;
  }
  LevelEnterScreen(duration, 0.f);
}

// Parks the board, waits for the delay, tells the pieces, then slides to x = 0. OnAfterLevelScreen
// runs when that slide completes, so readiness and tutorials depend on the tween reaching its end.
void GameManager::LevelEnterScreen(float duration, float delay) {
  SetLevelOutOfScreen();
  engine::Ref<GameManager> self(this);
  engine::TweenManager::DelayedCall(delay, [self, duration] {
    GameManager* game = self.Get();
    // The manager and the board are looked up again because either may have gone during the delay.
    Grid::LevelView* board = game ? game->LevelView.Get() : nullptr;
    if (!board) return;
    game->OnLevelEnterOnScreen();
    engine::Transform* t = board->transform();
    engine::TweenManager::KillByTarget(t);
    engine::TransformTweens::MoveX(t, 0.f, duration)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
          if (GameManager* g = self.Get()) g->OnAfterLevelScreen();
        })
        .SetLink(board->gameObject());
    if (SoundManager* sound = SoundManager::Instance()) sound->Play("Swoosh", false, 0.33f, 1.f);
  }, true).SetLink(gameObject());
}

void GameManager::OnLevelEnterOnScreen() {
  Grid::LevelView* board = LevelView.Get();
  const Grid::Level* level = board ? board->Level().get() : nullptr;
  if (!level) return;
  // Column by column, top to bottom; a piece over several cells is told once, at its anchor.
  for (int x = 0; x < level->Width(); ++x) {
    for (int y = 0; y < level->Height(); ++y) {
      Grid::CellView* cell = board->GetCellView(x, y);
      Grid::Item* item = cell ? static_cast<Grid::Item*>(cell->CurrentItem) : nullptr;
      if (!item) continue;
      // A piece with no TopMostCell counts as its own anchor. One spanning several cells passes
      // this test at its anchor and is skipped at the others.
      if (item->TopMostCell == nullptr || item->TopMostCell == cell) item->OnLevelEnter();
    }
  }
}

// The else-if chain sets the priority: a boost introduction wins over a GPE one, which wins over a
// gameplay tutorial. The first two raise _inTuto and their closing callbacks lower it.
void GameManager::OnAfterLevelScreen() {
  _isLevelReady = true;
  // Drops the previous level's tutorial, so RefreshGamePlayTuto returns false unless this level
  // sets one.
  _tutoGameplay.reset();
  const ::ApparitionValues& apparition = *_apparitionValues;
  // These three are filled in by the lookups below; the pointers are dereferenced only in the
  // branch whose lookup succeeded.
  BoostName boost = BoostName::Hammer;
  const TutoGPEData* gpe = nullptr;
  const ::TutoGameplay* tutorial = nullptr;
  UI::RuzizAdodedIvoriva* overlay = RuzizAdodedIvoriva.Get();
  engine::Ref<GameManager> self(this);
  if (apparition.IsBoostApparitionLevel(_currentLevelFile, boost) && InFirstLoop()) {
    _inTuto = true;
    if (overlay) {
      overlay->ShowBoostMarieLouise(boost, [self](UI::UIMarieLouise*) {
        if (UI::GridDisplay* grid = UI::GridDisplay::Instance()) grid->Reset(0.2f);
        if (GameManager* game = self.Get()) game->_inTuto = false;
      });
    }
  } else if (apparition.IsGPETutoApparitionLevel(_currentLevelFile, gpe) && InFirstLoop()) {
    _inTuto = true;
    if (overlay) {
      overlay->ShowGPEMarieLouise(*gpe, [self](UI::UIMarieLouise*) {
        if (GameManager* game = self.Get()) game->_inTuto = false;
      });
    }
  } else if (apparition.IsGameplayTutoApparitionLevel(_currentLevelFile, 0, tutorial)) {
    // Stored as a copy, so the running tutorial doesn't depend on the table that
    // SetApparitionValues can replace.
    _tutoGameplay = *tutorial;
    if (Grid::LevelView* board = LevelView.Get()) StartRoutine(board->RefreshTutoAfterSeconds(0.f));
  }
  // Tests whether a choice was queued, not whether it holds anything: an empty list also takes the
  // level out of ready and goes through placement.
  if (_pregamePUs) {
    _isLevelReady = false;
    PlacePregamePUs();
  }
}

// The result tells whether the level has a gameplay tutorial, not whether a step was shown: a move
// without a step, or a level past the first loop, still gives true.
bool GameManager::RefreshGamePlayTuto(int moveIndex) {
  if (!_tutoGameplay) return false;
  const TutoStep* step = nullptr;
  Grid::LevelView* board = LevelView.Get();
  if (_tutoGameplay->GetTutoStep(moveIndex, step) && board && board->IsPlaying() && InFirstLoop()) {
    if (UI::RuzizAdodedIvoriva* overlay = RuzizAdodedIvoriva.Get()) overlay->ShowGamePlayTutoMarieLouise(*step);
  }
  return true;
}

// The end event goes first because it reads the moves and progress of the board about to be
// rebuilt. The objectives are kept in LastObjectives for the same reason. Attempts is not raised
// here; OnLevelFailed does that.
void GameManager::ReloadLevel() {
  TrackEndGame(false);
  if (Grid::LevelView* board = LevelView.Get()) {
    board->LastObjectives = board->ObjectiveManager ? board->ObjectiveManager->Objectives
                                                    : std::vector<std::shared_ptr<Objectives::ObjectiveBase>>{};
  }
  LoadLevel(true);
}

// The order matters: winning level 7 must report 7 with its attempts before the index becomes 8
// and Attempts returns to 1. The name and hash are refreshed after that, so they describe level 8.
void GameManager::OnLevelCompleted() {
  TrackEndGame(true);
  if (_save) {
    _save->LevelIndex = LevelIndexPlus(1);
    _save->Attempts = 1;
  }
  RefreshLevelNameAndHash();
  // Power-ups that found no place in the won level are not carried into the next.
  _leftoversPregamePUs.reset();
}

// Stops at INT_MAX rather than overflow.
void GameManager::OnLevelFailed() {
  if (_save && _save->Attempts < INT_MAX) _save->Attempts += 1;
}

// ---- analytics ----

void GameManager::TrackLevelStart() {
  // Reset ahead of the early return, so the play time restarts even without tracking or a save.
  _timeInLevel = 0;
  TrackingManager* tracking = TrackingManager::Instance();
  if (!tracking || !_save) return;
  AnalyticsParameters parameters;
  parameters.Set(AnalyticsService::PARAMETER_LEVEL, _save->LevelIndex);
  parameters.Set(AnalyticsService::PARAMETER_LEVEL_NAME, _currentLevelFile);
  parameters.Set(VarnixParameter::LevelHash(), _currentLevelHash);
  parameters.Set(VarnixParameter::TotalPlaytime(), _save->TotalPlayTime);
  parameters.Set(VarnixParameter::Panel(), _save->ABTestPanel);
  parameters.Set(VarnixParameter::StartingPUUse(), _quantityPreGamePUsCount);
  tracking->LogAppEvent(AnalyticsService::EVENT_LEVEL_START, std::move(parameters));
}

// Must run while the save and the board still describe the level that ended. A missing board,
// currency manager or boost controller is reported as zeros instead of cancelling the event.
void GameManager::TrackEndGame(bool success) {
  TrackingManager* tracking = TrackingManager::Instance();
  if (!tracking || !_save) return;
  const ::CurrencyManager* currency = CurrencyManager.Get();
  const int coins = success && currency ? currency->CurrentCurrencyWon() : 0;
  const Grid::LevelView* board = LevelView.Get();
  const int movesMade = board ? board->MovesMade() : 0;
  const ::BoostController* boosts = BoostController.Get();

  AnalyticsParameters parameters;
  parameters.Set(AnalyticsService::PARAMETER_LEVEL, _save->LevelIndex);
  parameters.Set(AnalyticsService::PARAMETER_SUCCESS, success ? 1 : 0);
  parameters.Set(VarnixParameter::Completion(), board ? board->PreciseProgress() : 0);
  parameters.Set(VarnixParameter::MovesMade(), movesMade);
  // Widened before multiplying: 50,000 moves squared is 2,500,000,000, beyond a 32-bit int.
  parameters.Set(VarnixParameter::MovesMadeSquared(), static_cast<int64_t>(movesMade) * movesMade);
  parameters.Set(VarnixParameter::Attempts(), _save->Attempts);
  parameters.Set(AnalyticsService::PARAMETER_LEVEL_NAME, _currentLevelFile);
  parameters.Set(VarnixParameter::LevelHash(), _currentLevelHash);
  parameters.Set(VarnixParameter::LevelPlaytime(), _timeInLevel);
  parameters.Set(VarnixParameter::BoostUse(), boosts ? boosts->BoostUsedCount() : 0);
  parameters.Set(VarnixParameter::StartingPUUse(), _quantityPreGamePUsCount);
  tracking->LogAppEvent(AnalyticsService::EVENT_LEVEL_END, std::move(parameters));

  tracking->LogAppEvent(AnalyticsService::EVENT_LEVEL_UP,
                        AnalyticsParameters{{AnalyticsService::PARAMETER_LEVEL, _save->LevelIndex}});
  tracking->TrackResourceGain("SoftCurrency", coins, "LevelComplete");
}

// Adds to the caller's parameters in two stages: the level's identity when a level file and a save
// exist, then the live figures when the board holds a level. Between levels an event may therefore
// carry just the first three keys.
void GameManager::AddLevelContext(AnalyticsParameters& parameters) const {
  if (_currentLevelFile.empty() || !_save) return;
  parameters.Set("level_id", _save->LevelIndex);
  parameters.Set("level_file", _currentLevelFile);
  parameters.Set("level_hash", _currentLevelHash);
  const Grid::LevelView* board = LevelView.Get();
  if (!board || !board->Level()) return;
  parameters.Set("max_level_moves", board->Level()->NbMoves);
  parameters.Set("moves_left", board->MovesLeft());
  parameters.Set("moves_made", board->MovesMade());
  parameters.Set("attempts", _save->Attempts);
  parameters.Set("duration", _timeInLevel);
  parameters.Set("seed", board->Seed());
  // The objectives add their own context once they report it.
}
