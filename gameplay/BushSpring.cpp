/*
 * Bends a bush by writing one float to its renderer. OnLevelEnterOnScreen plays a fixed bend by
 * tween and holds back shaking for 1.2 seconds; after that Update writes the value of the spring,
 * which Shake kicks. _canShake gates both Shake and Update and starts out true.
 */
#include "gameplay/BushSpring.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/draw/MaterialPropertyBlock.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Shader.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

const int BushSpring::Bend = engine::Shader::PropertyToID("_Bend");

void BushSpring::RemapReferences(const engine::CloneMap& map) { map.Remap(_bushRenderer); }

void BushSpring::WriteBend(float value) {
  engine::Renderer* renderer = _bushRenderer.Get();
  if (!renderer) return;
  engine::MaterialPropertyBlock block;
  // The current block is read first, because setting a block replaces the whole of it and would
  // drop other properties stored there.
  renderer->GetPropertyBlock(block);
  block.SetFloat(Bend, value);
  renderer->SetPropertyBlock(block);
}

void BushSpring::OnLevelEnterOnScreen() {
  engine::Ref<engine::Animator> animator(gameObject()->GetComponent<engine::Animator>());
  // The animator rests during the scripted bend and is enabled again when the sequence completes.
  if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
  _canShake = false;
  engine::Ref<BushSpring> self(this);
  engine::TweenManager::DelayedCall(1.2f, [self] {
    if (BushSpring* bush = self.Get()) bush->_canShake = true;
  }).SetLink(gameObject());
  auto step = [self](float v) {
    BushSpring* bush = self.Get();
    if (!bush) return;
    // Update returns early while _canShake is false, so this step keeps the spring integrating;
    // the bend written is the tween's own value.
    bush->_springFloat.Integrate();
    bush->WriteBend(v);
  };
  // The bush bends to -0.45 in 0.2 seconds, then swings back elastically over 1.6 to 1.8 seconds.
  engine::TweenManager::CreateSequence()
      .Append(engine::TweenManager::Value(0.f, -0.45f, 0.2f, step).SetEase(engine::Ease::OutQuad))
      .Append(engine::TweenManager::Value(-0.45f, 0.f, engine::CosmeticRandom::Range(1.6f, 1.8f), step)
                  .SetEase(engine::Ease::OutElastic))
      .SetLink(gameObject())
      .OnComplete([animator] {
        if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
      });
}

void BushSpring::Shake() {
  if (!_canShake) return;
  if (engine::Renderer* renderer = _bushRenderer.Get()) {
    engine::TransformTweens::LocalRotate(renderer->transform(), engine::Vector3(0.f, 0.f, 0.f), 0.15f)
        .SetEase(engine::Ease::OutBack)
        .SetLink(gameObject());
  }
  // The kick has a size of 0.8 to 1.4 and goes to either side with about equal chance.
  const float side = engine::CosmeticRandom::value() > 0.5f ? 1.f : -1.f;
  _springFloat.AddForce(engine::CosmeticRandom::Range(0.8f, 1.4f) * side, true);
}

void BushSpring::Update() {
  if (!_canShake) return;
  _springFloat.Integrate();
  WriteBend(_springFloat.Value());
}
