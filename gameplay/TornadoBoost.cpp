/*
 * Runs the shuffle boost from the bar's action button to the delayed reshuffle. Init wires the
 * button to the boost controller, Select and Cancel show and hide the panel, and Use hides it,
 * spawns the shaker and schedules two independent delayed calls: one shuffles the board, the other
 * destroys the shaker. The delayed calls hold only weak links, so each checks that its target
 * still exists before acting.
 */
#include "gameplay/TornadoBoost.h"

#include "board/Level.h"
#include "board/LevelView.h"
#include "engine/Scene.h"
#include "engine/canvas/Button.h"
#include "engine/tween/TweenManager.h"
#include "frame/BoostController.h"
#include "frame/GameManager.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "ui/BoostPanel.h"

TornadoBoost::TornadoBoost(engine::GameObject* shakerTemplate, ::BoostName boostName)
    : Boost(nullptr, boostName), _shakerGO(shakerTemplate) {}

void TornadoBoost::Init(UI::BoostPanel* boostPanel) {
  _boostPanel.Reset(boostPanel);
  engine::Button* action = boostPanel ? boostPanel->TornadoActionButton.Get() : nullptr;
  if (!action) return;
  // The handler captures nothing and looks up the game and its controller at each click. The null
  // argument is the cell, which this boost doesn't use; the bar is the subscription's owner.
  action->onClick.Subscribe([] {
    GameManager* game = GameManager::Instance();
    if (::BoostController* boosts = game ? game->BoostController.Get() : nullptr) boosts->UseBoost(nullptr);
  }, boostPanel);
}

void TornadoBoost::ShowTornadoPanel(bool show) const {
  UI::BoostPanel* bar = _boostPanel.Get();
  if (engine::GameObject* panel = bar ? bar->TornadoPanel.Get() : nullptr) panel->SetActive(show);
}

void TornadoBoost::Select() { ShowTornadoPanel(true); }

void TornadoBoost::Cancel() { ShowTornadoPanel(false); }

void TornadoBoost::Use(Grid::CellView* /*cellView*/) {
  ShowTornadoPanel(false);
  Grid::LevelView* board = GameLevelView();
  const std::shared_ptr<Grid::Level> level = board ? board->Level() : nullptr;
  engine::Ref<engine::GameObject> shaker;
  // On a 9 x 7 board the cells run from (0, 0) to (8, -6), so the shaker appears at (4, -3).
  // Without a template there is no shaker, but the shuffle is still scheduled.
  if (engine::GameObject* shakerTemplate = _shakerGO.Get(); shakerTemplate && level) {
    // The board's centre: cell (x, y) stands at (x, -y).
    const engine::Vector3 centre((static_cast<float>(level->Width()) - 1.f) * 0.5f,
                                 (1.f - static_cast<float>(level->Height())) * 0.5f, 0.f);
    shaker.Reset(engine::Instantiate(shakerTemplate, centre, engine::Quaternion::identity));
  }
  // Only the board the boost was used on is shuffled: not one unloaded, given another level or
  // refilled for a new attempt meanwhile (each attempt has objectives of its own).
  engine::Ref<Grid::LevelView> used(board);
  // Weak, so that the pending call doesn't keep a dropped level alive. With no level at the time
  // of use, the lock yields null and nothing is shuffled.
  const std::weak_ptr<Grid::Level> usedLevel = level;
  std::weak_ptr<Objectives::ObjectiveManager> attempt;
  if (board) attempt = board->ObjectiveManager;
  engine::TweenManager::DelayedCall(SHUFFLE_DELAY, [used, usedLevel, attempt] {
    Grid::LevelView* view = used.Get();
    const std::shared_ptr<Grid::Level> now = usedLevel.lock();
    const std::shared_ptr<Objectives::ObjectiveManager> objectives = attempt.lock();
    if (view && now && view->Level() == now && objectives && view->ObjectiveManager == objectives) view->ShuffleBoard();
  }, false);
  // Runs 1.1 seconds after the shuffle call, whatever that one decided, so the shaker goes even
  // when the board has changed.
  engine::TweenManager::DelayedCall(SHAKER_LIFETIME, [shaker] {
    if (engine::GameObject* go = shaker.Get()) engine::Destroy(go);
  }, false);
}
