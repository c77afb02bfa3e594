#pragma once
// The tutorial hand: taps a cell or a point, draws a path through cells or swipes from one
// point to another, and repeats until it is cleared. It lives in screen space; world points go
// through the game camera each time they are used, so the hand follows the board.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/NotCopied.h"
#include "engine/Object.h"

namespace engine {
class Animation;
class GameObject;
class Transform;
}  // namespace engine

namespace Grid {
class CellView;
}

namespace UI {

class TutoHand : public engine::Component {
  ENGINE_COMPONENT(TutoHand)

 public:
  enum class Intent : int { None = 0, Tap = 1, Hold = 2 };

  // Added to the cells of a swipe: the finger rests a little below each cell's centre.
  static inline engine::Vector3 handOffset = engine::Vector3(0.f, -1.f, 0.f) * 0.25f;
  // Every step of a loop carries it, so Reset cancels a loop whatever its phase.
  static inline const std::string TWEEN_ID = "TutoHandTweens";
  static constexpr float PRESS_DELAY = 0.25f;
  static constexpr float SECONDS_PER_CELL = 0.33f;
  static constexpr float HIDE_DURATION = 0.25f;
  static constexpr float LOOP_DELAY = 2.f;
  static constexpr float STROKE_DELAY = 0.3f;
  static constexpr float STROKE_HOLD = 0.75f;
  static constexpr float STROKE_RETURN_DELAY = 0.5f;
  static constexpr float STROKE_RETURN = 0.25f;

  engine::Ref<engine::Animation> Anim;
  engine::Ref<engine::GameObject> VisualRoot;
  // Seconds of one swipe stroke.
  float Duration = 1.f;

  void ShowTap(Grid::CellView* startCell);
  // Ignored while the hand is shown: a running loop is only replaced by another activation.
  void ShowPath(const std::vector<Grid::CellView*>& path);
  void ShowSwipe(Grid::CellView* startCell, Grid::CellView* endCell);

  // A tap on a world point followed on screen (worldPos), or on a fixed screen point.
  void ActivateHand(engine::Vector3 startPos, bool worldPos);
  void ActivateHand(engine::Transform* target);
  void ActivateHand(const std::vector<Grid::CellView*>& path);
  void ActivateHand(engine::Vector3 startPos, engine::Vector3 endPos);
  void Drag();

  void Reset();
  void Clear();
  // Shrinks, then deactivates; a Reset meanwhile does not stop it.
  void Hide();

  bool IsActive() const;
  Intent HandIntent() const { return _intent; }

  // Once: every level load and exit hides the hand from then on.
  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Vector3 ScreenPoint(const engine::Vector3& world) const;
  void Play(const std::string& clip);
  void Show();
  void FollowPath(const std::vector<engine::Ref<Grid::CellView>>& cells, const std::vector<engine::Vector3>& positions);
  void OnPathDone(const std::vector<engine::Ref<Grid::CellView>>& cells);
  void RestartPath(const std::vector<engine::Ref<Grid::CellView>>& cells);
  void Stroke();
  void OnStrokeDone();

  engine::NotCopied<Intent> _intent{Intent::None};
  engine::NotCopied<bool> _worldPos{true};
  engine::NotCopied<engine::Vector3> _startPos;
  engine::NotCopied<engine::Vector3> _endPos;
  engine::NotCopied<engine::Ref<engine::Transform>> _target;
};

}  // namespace UI
