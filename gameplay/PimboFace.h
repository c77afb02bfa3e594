#pragma once
// The face of a coloured piece: one cell of an 8 x 4 expression atlas (columns are faces; rows 3
// eyes open, 2 half closed, 1 closed, 0 highlighted), bent and squashed by two springs when the
// piece moves or lands, blinking at random, and dancing in a wave once the level is won.

#include "engine/Component.h"
#include "engine/NotCopied.h"
#include "engine/tween/Sequence.h"
#include "gameplay/SpringFloat.h"

namespace engine {
class Renderer;
}

class SpriteVisual;

class PimboFace : public engine::Component {
  ENGINE_COMPONENT(PimboFace)
  friend class SpriteVisualBuilder;

 public:
  static constexpr int ROW_HIGHLIGHTED = 0;
  static constexpr int ROW_CLOSED = 1;
  static constexpr int ROW_HALF_CLOSED = 2;
  static constexpr int ROW_OPEN = 3;

  SpringFloat BendSpring;
  SpringFloat SquashSpring;
  float Sensitivity = 2.f;
  float SquashSensitivity = 2.f;
  engine::NotCopied<engine::Sequence> blink;

  PimboFace() = default;

  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;
  void RemapReferences(const engine::CloneMap& map) override;

  void UpdateFace(int index);
  void TriggerBlink();
  // Kills a running blink and holds the next one back, after a highlight change.
  void ResetBlink();
  void InjectGiggleForce(float bend, float squash);
  // Writes the material only for a change above 0.01.
  void SetBendSquash(float bend, float squash);
  void ResetDance();

  int id() const { return _id; }
  int spriteColumn() const { return _spriteColumn; }
  float nextDelay() const { return _nextDelay; }
  float timeCounter() const { return _timeCounter; }
  bool willDance() const { return _willDance; }
  bool isDancing() const { return _isDancing; }
  float distFromStartPos() const { return _distFromStartPos; }
  engine::Renderer* renderer() const { return _renderer.Get(); }

  static const int MAIN_TEX_ST;
  static const int BEND;
  static const int SQUASH;

 private:
  engine::Ref<engine::Renderer> _renderer;
  int _spriteColumn = 0;
  engine::NotCopied<float> _prevX{0.f};
  engine::NotCopied<float> _prevY{0.f};
  engine::NotCopied<float> _nextDelay{-1.f};
  engine::NotCopied<float> _timeCounter{0.f};
  engine::NotCopied<engine::Ref<SpriteVisual>> _spriteVisual;
  engine::NotCopied<float> _distFromStartPos{0.f};
  engine::NotCopied<bool> _willDance{false};
  engine::NotCopied<bool> _isDancing{false};
  engine::NotCopied<int> _id{ROW_OPEN};
  engine::NotCopied<float> _bend{0.f};
  engine::NotCopied<float> _squash{0.f};
};
