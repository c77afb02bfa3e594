/*
 * Two renderers swap roles on each level load: one takes the next texture and fades in while the
 * other fades out. Awake leaves the first as it is and makes the second transparent, which matches
 * _isNext starting false. Start then subscribes to the board's event, and OnDestroy drops that
 * subscription.
 */
#include "board/BackgroundTransition.h"

#include "board/LevelView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/draw/Material.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Texture.h"
#include "engine/tween/RenderTweens.h"
#include "frame/GameManager.h"

int BackgroundTransition::MainTex() {
  static const int id = engine::Shader::PropertyToID("_MainTex");
  return id;
}

void BackgroundTransition::Awake() {
  if (firstBackground) firstBackground->gameObject()->SetActive(true);
  if (nextBackground) {
    nextBackground->gameObject()->SetActive(true);
    engine::Material* material = nextBackground->material();
    engine::Color color = material->color();
    color.a = 0.f;
    material->SetColor(color);
  }
}

void BackgroundTransition::Start() {
  // Leaving before the subscription also keeps OnLevelLoaded from taking a remainder by zero.
  if (backgrounds.empty()) {
    engine::Log::Error("You need at least one background");
    return;
  }
  _board = GameLevelView();
  if (_board) _levelLoadedToken = _board->OnLevelLoaded.Subscribe([this] { OnLevelLoaded(); }, this);
}

void BackgroundTransition::OnDestroy() {
  if (_board) _board->OnLevelLoaded.Unsubscribe(_levelLoadedToken);
}

void BackgroundTransition::OnLevelLoaded() {
  // The counter only grows and the remainder wraps it: with 3 textures, loads 0 to 4 show 0, 1, 2,
  // 0, 1.
  DOTransition(backgrounds[static_cast<size_t>(_backgroundId) % backgrounds.size()].get());
  _backgroundId += 1;
}

void BackgroundTransition::DOTransition(engine::Texture* texture) {
  engine::MeshRenderer* incoming = _isNext ? firstBackground.Get() : nextBackground.Get();
  engine::MeshRenderer* outgoing = _isNext ? nextBackground.Get() : firstBackground.Get();
  if (incoming) {
    incoming->material()->SetTexture(MainTex(), texture);
    engine::RenderTweens::Fade(incoming->material(), 1.f, 1.f);
  }
  if (outgoing) engine::RenderTweens::Fade(outgoing->material(), 0.f, 1.f);
  // The roles swap even when a renderer is unset.
  _isNext = !_isNext;
}
