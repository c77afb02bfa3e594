/*
 * Animates a piece's face by choosing an atlas cell and feeding two spring values to the shader.
 * LateUpdate drives it: it starts the win dance, steps the springs, turns the movement since the
 * last frame into forces, writes the result and schedules blinks. OnEnable sets the starting
 * position and blink clock that LateUpdate relies on. Blinks and the dance start run later as
 * tween callbacks, which look the face up again through a Ref.
 */
#include "gameplay/PimboFace.h"

#include <algorithm>
#include <cmath>

#include "board/CellView.h"
#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Shader.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "gameplay/SpriteVisual.h"

const int PimboFace::MAIN_TEX_ST = engine::Shader::PropertyToID("_MainTex_ST");
const int PimboFace::BEND = engine::Shader::PropertyToID("_Bend");
const int PimboFace::SQUASH = engine::Shader::PropertyToID("_Squash");

void PimboFace::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_renderer);
  map.Remap(_spriteVisual);
}

void PimboFace::Start() {
  // Each face wobbles a little differently.
  BendSpring.damping *= engine::CosmeticRandom::Range(0.7f, 1.2f);
  // The factors multiply the configured values, so this must run once per face; repeating it would
  // drift the springs away from their settings.
  BendSpring.stifness *= engine::CosmeticRandom::Range(0.7f, 1.2f);
  SquashSpring.damping *= engine::CosmeticRandom::Range(0.7f, 1.2f);
  SquashSpring.stifness *= engine::CosmeticRandom::Range(0.7f, 1.2f);
  _spriteVisual = GetComponent<SpriteVisual>();
}

void PimboFace::OnEnable() {
  const engine::Vector3 p = transform()->position();
  // Taking the current position as the previous one keeps a face enabled in a new place from
  // getting a jolt for the whole distance.
  _prevX = p.x;
  _prevY = p.y;
  UpdateFace(ROW_OPEN);
  _timeCounter = 0.f;
  _nextDelay = engine::CosmeticRandom::Range(1.f, 10.f);
}

void PimboFace::UpdateFace(int index) {
  _id = index;
  engine::Renderer* r = _renderer.Get();
  if (!r) return;
  // The first two numbers scale the texture to one of 8 columns and 4 rows, the last two are the
  // offset. Column 3 with row 2 gives the offset 0.375, 0.5.
  r->SetPropertyBlockVector(MAIN_TEX_ST, engine::Vector4(0.125f, 0.25f, static_cast<float>(_spriteColumn) * 0.125f,
                                                         static_cast<float>(index) * 0.25f));
}

void PimboFace::LateUpdate() {
  Grid::LevelView* board = GameLevelView();
  // _willDance is set at once and _isDancing only after the delay, so the start is scheduled once,
  // not every frame of the won level.
  if (board && board->IsLevelWin() && !_willDance) {
    _willDance = true;
    float d = 0.f;
    if (Grid::CellView* first = board->GetCellAtPosition(0, 0))
      d = engine::Vector3::Distance(first->transform()->position(), transform()->position());
    // Distance from the cell at 0, 0 sets both the delay and the phase of the dance, which makes
    // the wave. A face 3 units away starts after 0.5 seconds.
    _distFromStartPos = d;
    engine::Ref<PimboFace> self(this);
    engine::TweenManager::DelayedCall(
        d / 6.f,
        [self] {
          if (PimboFace* face = self.Get()) face->_isDancing = true;
        },
        true)
        .SetLink(gameObject());
  }
  if (_isDancing) {
    const float t = engine::Time::unscaledTime();
    // The dance moves the rest point of the springs rather than their value, so movement forces
    // still show on top of it.
    BendSpring.reference = 0.4f * std::sin(4.f * t + _distFromStartPos);
    SquashSpring.reference = 0.4f * std::sin(10.f * t + _distFromStartPos);
  }
  BendSpring.Integrate();
  SquashSpring.Integrate();
  const engine::Vector3 p = transform()->position();
  // Bend keeps the sign of the sideways movement, so left and right lean opposite ways. With a
  // sensitivity of 2, moving 0.5 to the left adds -1.
  BendSpring.AddForce(Sensitivity * (p.x - _prevX), false);
  _prevX = p.x;
  // The absolute value makes upward and downward movement push the squash the same way.
  SquashSpring.AddForce(SquashSensitivity * std::fabs(p.y - _prevY), false);
  _prevY = p.y;
  SetBendSquash(BendSpring.Value(), SquashSpring.Value());
  // The cap keeps a long frame from using up the wait: a 2 second stall counts as 0.1.
  _timeCounter += std::min(0.1f, engine::Time::unscaledDeltaTime());
  if (_nextDelay > 0.f && _nextDelay < _timeCounter) {
    TriggerBlink();
    // The counter is not reset, so the delay is a point on the same clock and moves on by 8 to 12
    // seconds. A blink due at 4 puts the next between 12 and 16.
    _nextDelay += engine::CosmeticRandom::Range(8.f, 12.f);
  }
}

void PimboFace::SetBendSquash(float bend, float squash) {
  // Compared with the last accepted values, not the last frame's, so a slow drift is still written
  // once it adds up to more than 0.01.
  if (std::fabs(bend - _bend) <= 0.01f && std::fabs(squash - _squash) <= 0.01f) return;
  _bend = bend;
  _squash = squash;
  engine::Renderer* r = _renderer.Get();
  if (!r) return;
  r->SetPropertyBlockFloat(BEND, bend);
  r->SetPropertyBlockFloat(SQUASH, squash);
}

void PimboFace::TriggerBlink() {
  // A blink ends on the open row and would wipe out the highlight.
  if (_id == ROW_HIGHLIGHTED) return;
  engine::Ref<PimboFace> self(this);
  auto row = [self](int index) {
    return [self, index] {
      if (PimboFace* face = self.Get()) face->UpdateFace(index);
    };
  };
  // Kept in a member so that ResetBlink can stop it before its remaining callbacks overwrite a
  // newly set row.
  blink = engine::TweenManager::CreateSequence()
              .InsertCallback(0.f, row(ROW_OPEN))
              .InsertCallback(0.06f, row(ROW_HALF_CLOSED))
              .InsertCallback(0.12f, row(ROW_CLOSED))
              .InsertCallback(0.24f, row(ROW_HALF_CLOSED))
              .InsertCallback(0.3f, row(ROW_OPEN))
              .SetLink(gameObject());
  blink.Play();
}

void PimboFace::ResetBlink() {
  if (blink.IsPlaying()) blink.Kill();
  // Pushes the due time back by 15 to 25 seconds. The row is not changed here; that is left to
  // UpdateFace.
  _nextDelay += engine::CosmeticRandom::Range(15.f, 25.f);
}

void PimboFace::InjectGiggleForce(float bend, float squash) {
  BendSpring.AddForce(bend, false);
  SquashSpring.AddForce(squash, false);
}

void PimboFace::ResetDance() {
  _willDance = false;
  _isDancing = false;
}
