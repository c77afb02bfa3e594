/*
 * Emits objective items and counts each one when it arrives, not when it is thrown. Emit either
 * counts at once under instant play or goes through PlayAndFly, which waits, launches the flight
 * and hands it OnEmit as the arrival callback. OnEmit reports to the board's ObjectiveManager and
 * clears the board of the kind when that report completes the goal. ItemObjective supplies the
 * cached goal that OnEmit tests before and after reporting.
 */
#include "gameplay/GPEs/ObjectiveEmitterGPE.h"

#include <cmath>

#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/draw/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ItemObjectiveReport.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "engine/canvas/RectTransform.h"
#include "ui/FlyToUIAnimations.h"
#include "ui/UIController.h"

namespace GPEs {

void ObjectiveEmitterGPE::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_animator);
  map.Remap(_renderers);
  map.Remap(_uiFX);
  map.Remap(_emittingObjectTemplate);
}

std::shared_ptr<Objectives::ItemObjective> ObjectiveEmitterGPE::ItemObjective() {
  Grid::LevelView* board = GameLevelView();
  // Compares managers, not objectives, so a kind without a goal is looked up once per manager even
  // though the result is null. The weak pointer does not keep an old manager alive, and an expired
  // one locks to null and forces a new look-up.
  if (board && board->ObjectiveManager && _lookedUpIn.lock() != board->ObjectiveManager) {
    _itemObjective = board->ObjectiveManager->GetObjective(TileItemID);
    _lookedUpIn = board->ObjectiveManager;
  }
  return _itemObjective;
}

void ObjectiveEmitterGPE::Emit() {
  if (Grid::LevelView::InstantPlay) {
    OnEmit();
    return;
  }
  PlayAndFly(true);
}

void ObjectiveEmitterGPE::PlayAndFly(bool counted) {
  if (engine::Animator* animator = _animator.Get()) animator->Play("Emit", 0, 0.f);
  // The piece may be gone when the delay or the flight ends, so both callbacks go through this
  // reference and give up when it is null.
  engine::Ref<ObjectiveEmitterGPE> self(this);
  engine::TweenManager::DelayedCall(_emitDelay, [self, counted] {
    ObjectiveEmitterGPE* emitter = self.Get();
    if (!emitter) return;
    UIController* ui = UIController::Instance();
    const engine::GameObject* toast = emitter->_emittingObjectTemplate.Get();
    if (!ui || !toast) {
      // Nothing to fly with (tools without an interface): the toast arrives at once.
      if (counted) emitter->OnEmit();
      return;
    }
    const engine::Vector3 start = emitter->transform()->position() + engine::Vector3::up * emitter->_uiToastStartY;
    // An uncounted emission flies the same way but does nothing on arrival.
    std::function<void()> arrival = [] {};
    if (counted) {
      arrival = [self] {
        if (ObjectiveEmitterGPE* e = self.Get()) e->OnEmit();
      };
    }
    UI::FlyToUIAnimations::TweenTheEmission(toast, emitter->_uiFX.Get(), start, ui->GetObjectiveRect(emitter->TileItemID),
                                            emitter->_uiCurve, emitter->_toastStartScale, std::move(arrival));
  });
}

void ObjectiveEmitterGPE::OnEmit() {
  std::shared_ptr<Objectives::ItemObjective> objective = ItemObjective();
  // Toasts still in flight when the goal completes end here and report nothing more.
  if (!objective || objective->Completed) return;
  Grid::LevelView* board = GameLevelView();
  if (!board || !board->ObjectiveManager) return;
  board->ObjectiveManager->Report(Objectives::ItemObjectiveReport(1, TileItemID));
  // Completed was false before the report, so passing this line means this arrival finished the
  // goal.
  if (!objective->Completed) return;
  // Copied so the test below does not read this emitter while pieces of its kind, possibly its
  // own, are being destroyed.
  const Grid::Level::Cell::TileItem kind = TileItemID;
  board->DestroyAllCellItems([kind](Grid::Item* item) { return item->GetTileItem() == kind; });
}

void ObjectiveEmitterGPE::Update() {
  const engine::Vector3 p = transform()->position();
  // Height outweighs the horizontal place, so lower pieces draw in front: (3, -2) gives 203, (4,
  // -2) gives 204 and (3, -3) gives 303.
  const int order = static_cast<int>(std::floor(p.x - 100.f * p.y));
  for (size_t i = 0; i < _renderers.size(); ++i) {
    if (engine::Renderer* r = _renderers[i].Get()) r->sortingOrder = order + static_cast<int>(i);
  }
  // Developer tool: an emission that counts nothing.
  if (_debugKeyEnabled && engine::Input::GetKeyDown(engine::KeyCode::K)) PlayAndFly(false);
}

}  // namespace GPEs
