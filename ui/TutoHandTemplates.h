#pragma once
// The tutorial hand and the capture finger as an editor would have laid them out: each on a
// canvas of its own, the hand with its three clips.

namespace engine {
class Transform;
}

namespace UI {

class TutoHand;
class UAHandScript;

class TutoHandTemplates {
 public:
  // Height of the hand picture in canvas units.
  static constexpr float HAND_HEIGHT = 200.f;

  // The hand under `canvas`, inactive until shown.
  static TutoHand* BuildHand(engine::Transform* canvas);
  // The finger on the canvas object itself, which it switches off at its first frame.
  static UAHandScript* BuildFinger(engine::Transform* canvas);
};

}  // namespace UI
