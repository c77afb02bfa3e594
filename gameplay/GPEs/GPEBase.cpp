/*
 * Supplies the motions and the draw order that board elements share. Giggle swings a transform and
 * lets it settle; EjectSprites hides a part and throws a temporary copy of it along a curve. Both
 * follow the instant-play flag, and their callbacks hold references that they check again, since
 * the object may be gone before a tween ends.
 */
#include "gameplay/GPEs/GPEBase.h"

#include <cmath>
#include <memory>

#include "board/LevelView.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "ui/FlyToUIAnimations.h"

namespace GPEs {

using engine::Vector3;

void GPEBase::Init(const Grid::Level::Cell& /*cell*/) {}

void GPEBase::TakeAHit(std::optional<TileColor> /*color*/) {}

// Lower objects draw in front, and x breaks ties within a row: (3, -2) gives 203 and (4, -2) gives
// 204. Floor keeps the steps even below zero, where a cast would round towards it.
int GPEBase::BoardOrder() const {
  const Vector3 p = transform()->position();
  return static_cast<int>(std::floor(p.x - 100.f * p.y));
}

void GPEBase::Giggle(engine::Transform* tr, float torqueForce, float baseAngle, float firstDuration, float rnd) {
  if (Grid::LevelView::InstantPlay || !tr) return;
  const float scale = engine::CosmeticRandom::Range(0.6f, 1.2f);
  // A swing still under way would fight the new one over the same rotation.
  engine::TweenManager::KillByTarget(tr);
  const float side = rnd > 0.5f ? 1.f : -1.f;
  // Starting from the base angle keeps quick repeated hits from adding up.
  tr->SetLocalEulerAngles(Vector3(0.f, 0.f, baseAngle));
  engine::Ref<engine::Transform> target(tr);
  // With base 0, force 15 and scale 0.8 the swing reaches 12 degrees to the chosen side.
  engine::TransformTweens::LocalRotate(tr, Vector3(0.f, 0.f, baseAngle + side * torqueForce * scale), firstDuration)
      .SetEase(engine::Ease::OutQuad)
      .SetLink(tr->gameObject())
      .OnComplete([target, baseAngle] {
        engine::Transform* t = target.Get();
        if (!t) return;
        engine::TransformTweens::LocalRotate(t, Vector3(0.f, 0.f, baseAngle), 1.5f)
            .SetEase(engine::Ease::OutElastic)
            .SetLink(t->gameObject());
      });
}

void GPEBase::EjectSprites(engine::Renderer* renderer, const engine::Curve& ejectCurve,
                           engine::ParticleSystem* particleSystem, int overrideEjectDirection) {
  EjectSprites(renderer, ejectCurve, particleSystem, 5.f, 0.5f, 450.f, 1.f, overrideEjectDirection);
}

void GPEBase::EjectSprites(engine::Renderer* renderer, const engine::Curve& ejectCurve,
                           engine::ParticleSystem* particleSystem, float maxHeight, float midPosRatio,
                           float speedSpin, float ejectDuration, int overrideEjectDirection) {
  if (!renderer) return;
  if (Grid::LevelView::InstantPlay) {
    renderer->SetEnabled(false);
    return;
  }
  engine::Transform* source = renderer->transform();
  // The original stays in place, merely hidden, so its owner can show it again later; the copy is
  // what flies and is destroyed.
  engine::GameObject* clone = engine::Instantiate(renderer->gameObject(), nullptr);
  clone->SetActive(true);
  auto* cloneRenderer = clone->GetComponent<engine::Renderer>();
  if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(cloneRenderer)) sprite->color = engine::Color::white;
  renderer->SetEnabled(false);
  if (cloneRenderer) {
    // The copy may come from a renderer that was already disabled.
    cloneRenderer->SetEnabled(true);
    cloneRenderer->sortingLayerName = "FrontFXs";
    cloneRenderer->sortingOrder = 10;
  }
  engine::Transform* t = clone->transform();
  t->SetPosition(source->position());
  t->SetRotation(source->rotation());
  // The copy is created without a parent, so the source's world scale becomes its local scale.
  t->SetLocalScale(source->lossyScale());
  engine::TweenManager::KillByTarget(t);

  const Vector3 p0 = t->position();
  const float height = engine::CosmeticRandom::Range(0.75f * maxHeight, maxHeight);
  const float side = overrideEjectDirection != 0 ? static_cast<float>(overrideEjectDirection)
                                                 : (engine::CosmeticRandom::value() > 0.5f ? 1.f : -1.f);
  const float distance = engine::CosmeticRandom::Range(2.f, 7.f);
  const Vector3 p2(p0.x + side * distance, p0.y - 10.f, p0.z);
  // From (0, 0), with side 1, distance 4, height 4 and midPosRatio 0.5, the end is (4, -10) and
  // the middle point (2, 4).
  const Vector3 p1(p0.x + (p2.x - p0.x) * midPosRatio, p0.y + height, p0.z);
  if (particleSystem) {
    const Vector3 q = UI::FlyToUIAnimations::Curve(0.05f, p0, p1, p2);
    // The curve is sampled just after its start, and the system is turned from that point back
    // towards the start, against the throw.
    particleSystem->transform()->SetLocalRotation(engine::Quaternion::LookRotation((p0 - q).normalized(), Vector3::up));
    particleSystem->Play();
  }
  const float spin =
      engine::CosmeticRandom::Range(0.75f * speedSpin, speedSpin) * (engine::CosmeticRandom::value() > 0.5f ? 1.f : -1.f);
  engine::Ref<engine::Transform> flying(t);
  engine::TweenManager::Value(0.f, 1.f, ejectDuration,
                              [flying, p0, p1, p2, spin](float v) {
                                engine::Transform* ft = flying.Get();
                                if (!ft) return;
                                ft->SetPosition(UI::FlyToUIAnimations::Curve(v, p0, p1, p2));
                                // The spin advances by frame time in degrees per second, so the
                                // ease shapes the path but not the turning.
                                ft->Rotate(Vector3(0.f, 0.f, spin * engine::Time::deltaTime()));
                              })
      .SetEase(ejectCurve)
      .SetLink(clone)
      .OnComplete([flying] {
        if (engine::Transform* ft = flying.Get()) engine::Destroy(ft->gameObject());
      });
}

}  // namespace GPEs
