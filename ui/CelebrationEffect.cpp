/*
 * Places three effects along the screen's bottom edge and switches on the whole list, one at a
 * time; stopping destroys the object after a delay.
 */
#include "ui/CelebrationEffect.h"

#include <stdexcept>

#include "board/CameraRig.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/draw/Camera.h"
#include "engine/tween/TweenManager.h"

namespace UI {

namespace {

constexpr float FX_DEPTH = 10.f;
constexpr float FX_INTERVAL = 0.75f;

}  // namespace

void CelebrationEffect::Play() {
  if (fxs.size() < 3) throw std::runtime_error("A celebration effect needs at least three effects");
  CameraRig* rig = CameraRig::Instance();
  engine::Camera* camera = rig ? rig->Camera.Get() : nullptr;
  const float width = static_cast<float>(engine::Screen::width());
  // Centre, left quarter and right quarter: a width of 1080 gives 540, 270 and 810.
  const float xs[3] = {static_cast<float>(engine::Screen::width() / 2), 0.25f * width, 0.75f * width};
  for (size_t i = 0; i < 3; ++i) {
    engine::GameObject* fx = fxs[i].Get();
    // Without a camera the effects stay where they are but still start.
    if (fx && camera) fx->transform()->SetPosition(camera->ScreenToWorldPoint({xs[i], 0.f, FX_DEPTH}));
  }
  // Effects past the third are started too, at their own positions. The starts come at 0, 0.75,
  // 1.5 seconds and so on.
  for (size_t i = 0; i < fxs.size(); ++i) {
    engine::Ref<engine::GameObject> fx = fxs[i];
    engine::TweenManager::DelayedCall(static_cast<float>(i) * FX_INTERVAL, [fx] {
      if (engine::GameObject* go = fx.Get()) go->SetActive(true);
    }, true);
  }
}

void CelebrationEffect::Stop() {
  engine::Ref<engine::GameObject> self(gameObject());
  engine::TweenManager::DelayedCall(0.5f, [self] {
    if (engine::GameObject* go = self.Get()) engine::Destroy(go);
  }, true);
}

void CelebrationEffect::RemapReferences(const engine::CloneMap& map) { map.Remap(fxs); }

}  // namespace UI
