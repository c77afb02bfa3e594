/*
 * Runs the tutorial hand as a chain of clips, delayed calls and tweens on one transform. Each
 * activation goes through Show, which cancels the steps carrying TWEEN_ID before new ones start. A
 * tap is kept in place by Update; a path goes through FollowPath, OnPathDone and RestartPath; a
 * swipe cycles through Drag, Stroke and OnStrokeDone. The callbacks hold a Ref to the hand and do
 * nothing if it is gone.
 */
#include "ui/TutoHand.h"

#include <stdexcept>

#include "board/CameraRig.h"
#include "board/CellView.h"
#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/anim/Animation.h"
#include "engine/draw/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"

namespace UI {

namespace {

using engine::LinkBehaviour;
using engine::TweenManager;
using engine::Vector3;
using CellRefs = std::vector<engine::Ref<Grid::CellView>>;

Vector3 CellPosition(const Grid::CellView* cell) { return cell->transform()->position(); }

}  // namespace

// Without a rig or a camera the world point comes back unprojected, so callers need no failure
// case.
Vector3 TutoHand::ScreenPoint(const Vector3& world) const {
  CameraRig* rig = CameraRig::Instance();
  engine::Camera* camera = rig ? rig->Camera.Get() : nullptr;
  return camera ? camera->WorldToScreenPoint(world) : world;
}

void TutoHand::Play(const std::string& clip) {
  if (engine::Animation* anim = Anim.Get()) anim->Play(clip);
}

void TutoHand::Show() {
  // Comes before activation so that steps of an earlier loop cannot move the newly shown hand, and
  // so that a hand Hide shrank to 0 has its full scale again.
  Reset();
  gameObject()->SetActive(true);
}

void TutoHand::ShowTap(Grid::CellView* startCell) {
  if (!startCell) throw std::invalid_argument("The hand has no cell to tap");
  ActivateHand(CellPosition(startCell), true);
}

void TutoHand::ShowPath(const std::vector<Grid::CellView*>& path) {
  // Only this entry point has the check. RestartPath calls ActivateHand directly, so a loop's own
  // repeat is not refused.
  if (IsActive()) return;
  ActivateHand(path);
}

void TutoHand::ShowSwipe(Grid::CellView* startCell, Grid::CellView* endCell) {
  if (!startCell || !endCell) throw std::invalid_argument("The hand has no cell to swipe between");
  // The offset is added in the world, before projection, and equally to both ends, so the stroke
  // keeps its direction and length.
  ActivateHand(CellPosition(startCell) + handOffset, CellPosition(endCell) + handOffset);
}

void TutoHand::ActivateHand(Vector3 startPos, bool worldPos) {
  Show();
  _startPos = startPos;
  // A tap on a point follows no earlier target.
  _target = engine::Ref<engine::Transform>();
  transform()->SetPosition(worldPos ? ScreenPoint(startPos) : startPos);
  _worldPos = worldPos;
  _intent = Intent::Tap;
  Play("UIHand_Tap");
}

void TutoHand::ActivateHand(engine::Transform* target) {
  if (!target) throw std::invalid_argument("The hand has no target to tap");
  Show();
  _target = engine::Ref<engine::Transform>(target);
  transform()->SetPosition(target->position());
  // False sends Update to its target branch, which copies the target's position without projecting
  // it.
  _worldPos = false;
  _intent = Intent::Tap;
  Play("UIHand_Tap");
}

void TutoHand::ActivateHand(const std::vector<Grid::CellView*>& path) {
  // The checks come before Show, so a throw leaves the current display as it was. The call to
  // front() further down also relies on at least one cell.
  if (path.empty()) throw std::invalid_argument("The hand's path has no cell");
  CellRefs cells;
  std::vector<Vector3> positions;
  for (Grid::CellView* cell : path) {
    if (!cell) throw std::invalid_argument("The hand's path holds no cell");
    cells.emplace_back(cell);
    // Projected once per loop; a camera move during the stroke shows only when the path restarts.
    positions.push_back(ScreenPoint(CellPosition(cell)));
  }
  Show();
  // Hold makes Update return early, which leaves the hand's position to the tweens.
  _intent = Intent::Hold;
  Play("UIHand_HandDown");
  transform()->SetPosition(positions.front());
  engine::Ref<TutoHand> self(this);
  // Carries the id, so a Clear during the press cancels the stroke that would bring the hand back.
  TweenManager::DelayedCall(PRESS_DELAY, [self, cells, positions] {
    if (TutoHand* hand = self.Get()) hand->FollowPath(cells, positions);
  }).SetId(TWEEN_ID);
}

void TutoHand::FollowPath(const CellRefs& cells, const std::vector<Vector3>& positions) {
  engine::Ref<TutoHand> self(this);
  // The time counts cells, not the gaps between them: 4 cells take 4 * 0.33 = 1.32 s, and a single
  // cell still takes 0.33 s.
  engine::TransformTweens::Path(transform(), positions, SECONDS_PER_CELL * static_cast<float>(positions.size()))
      .SetId(TWEEN_ID)
      .SetLink(gameObject(), LinkBehaviour::KillOnDisable)
      .OnComplete([self, cells] {
        if (TutoHand* hand = self.Get()) hand->OnPathDone(cells);
      });
}

// After the 0.25 s lift the hand shrinks for 0.25 s. The restart is timed from the start of the
// shrink, so the hand stays hidden for about 1.75 of the 2 seconds.
void TutoHand::OnPathDone(const CellRefs& cells) {
  Play("UIHand_HandUp");
  engine::Ref<TutoHand> self(this);
  TweenManager::DelayedCall(PRESS_DELAY, [self, cells] {
    TutoHand* hand = self.Get();
    if (!hand) return;
    hand->Hide();
    // Has the id but no link to the object: Hide deactivates the hand during this wait, and a link
    // that kills on disable would end the loop there.
    TweenManager::DelayedCall(LOOP_DELAY, [self, cells] {
      if (TutoHand* again = self.Get()) again->RestartPath(cells);
    }).SetId(TWEEN_ID);
  })
      .SetId(TWEEN_ID)
      .SetLink(gameObject(), LinkBehaviour::CompleteOnDisable);
}

void TutoHand::RestartPath(const CellRefs& cells) {
  std::vector<Grid::CellView*> path;
  for (const auto& cell : cells) {
    // The board was unloaded meanwhile: no path left to show.
    if (!cell) return;
    path.push_back(cell.Get());
  }
  ActivateHand(path);
}

void TutoHand::ActivateHand(Vector3 startPos, Vector3 endPos) {
  Show();
  _startPos = startPos;
  _endPos = endPos;
  _intent = Intent::Hold;
  Drag();
}

// Also the start of each repeat: OnStrokeDone calls it without Show, so the end points and the
// active state carry over.
void TutoHand::Drag() {
  Play("UIHand_HandDown");
  transform()->SetPosition(ScreenPoint(_startPos));
  engine::Ref<TutoHand> self(this);
  TweenManager::DelayedCall(PRESS_DELAY, [self] {
    if (TutoHand* hand = self.Get()) hand->Stroke();
  }).SetId(TWEEN_ID);
}

void TutoHand::Stroke() {
  engine::Ref<TutoHand> self(this);
  TweenManager::Value(0.f, 1.f, Duration, [self](float v) {
    TutoHand* hand = self.Get();
    if (!hand) return;
    // Keeps the hand between the two points even if the tween hands over a value outside 0 to 1.
    const float t = engine::Mathf::Clamp01(v);
    // Interpolated in the world, so the stroke follows the board if the camera moves.
    const Vector3 start = hand->_startPos;
    const Vector3 end = hand->_endPos;
    hand->transform()->SetPosition(hand->ScreenPoint(start + (end - start) * t));
  })
      .SetDelay(STROKE_DELAY)
      .SetEase(engine::Ease::InOutSine)
      .SetId(TWEEN_ID)
      .SetLink(gameObject(), LinkBehaviour::KillOnDisable)
      .OnComplete([self] {
        if (TutoHand* hand = self.Get()) hand->OnStrokeDone();
      });
}

void TutoHand::OnStrokeDone() {
  Play("UIHand_HandUp");
  engine::Ref<TutoHand> self(this);
  // Rests on the end point; the way back, made later, is applied after it in each frame and
  // takes over for the last quarter second.
  TweenManager::DelayedCall(STROKE_HOLD, [self] {
    if (TutoHand* hand = self.Get()) hand->Drag();
  })
      .SetId(TWEEN_ID)
      .SetLink(gameObject(), LinkBehaviour::KillOnDisable)
      .OnUpdate([self] {
        if (TutoHand* hand = self.Get()) hand->transform()->SetPosition(hand->ScreenPoint(hand->_endPos));
      });
  // Timed against the hold above: 0.5 s of delay plus 0.25 s of movement ends at 0.75 s, just when
  // Drag begins the next stroke. Change the three constants together.
  TweenManager::DelayedCall(STROKE_RETURN_DELAY, [self] {
    TutoHand* hand = self.Get();
    if (!hand) return;
    engine::TransformTweens::Move(hand->transform(), hand->ScreenPoint(hand->_startPos), STROKE_RETURN)
        .SetEase(engine::Ease::InOutSine)
        .SetId(TWEEN_ID);
  }).SetId(TWEEN_ID);
}

void TutoHand::Reset() {
  // The id belongs to the class, not to one hand, so this call does not tell apart steps started
  // by different hands.
  TweenManager::KillById(TWEEN_ID);
  transform()->SetLocalScale(Vector3::one);
}

void TutoHand::Clear() {
  Reset();
  gameObject()->SetActive(false);
}

void TutoHand::Hide() {
  engine::Ref<TutoHand> self(this);
  engine::TransformTweens::Scale(transform(), 0.f, HIDE_DURATION).OnComplete([self] {
    if (TutoHand* hand = self.Get()) hand->gameObject()->SetActive(false);
  });
}

bool TutoHand::IsActive() const { return gameObject()->activeInHierarchy(); }

void TutoHand::Start() {
  Grid::LevelView* board = GameLevelView();
  if (!board) return;
  engine::Ref<TutoHand> self(this);
  auto hide = [self] {
    if (TutoHand* hand = self.Get()) hand->Hide();
  };
  board->OnLevelLoaded.Subscribe(hide, this);
  board->OnLevelExited.Subscribe(hide, this);
}

void TutoHand::Update() {
  // Switched on again each frame, so the visuals cannot stay hidden by themselves; deactivate the
  // hand's own object instead.
  if (engine::GameObject* visuals = VisualRoot.Get()) visuals->SetActive(true);
  if (_intent != Intent::Tap) return;
  // A world point is projected anew each frame and so follows the camera. With neither a world
  // point nor a target, the hand stays where ActivateHand put it.
  if (_worldPos) {
    transform()->SetPosition(ScreenPoint(_startPos));
  } else if (engine::Transform* target = _target.Get()) {
    transform()->SetPosition(target->position());
  }
}

// Only the references set up with the object are remapped; the running state is wrapped in
// NotCopied.
void TutoHand::RemapReferences(const engine::CloneMap& map) {
  map.Remap(Anim);
  map.Remap(VisualRoot);
}

}  // namespace UI
