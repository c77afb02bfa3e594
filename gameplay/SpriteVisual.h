#pragma once
// The visual of every piece and power-up on the board: a main renderer (normally a sprite) with
// an optional glow sprite, glow particles, power-up appearance object and face. Drawn in an order
// taken from its position so that lower pieces cover upper ones; clipped against a plane while it
// drops in through an entrance or a pipe; maskable by the tutorial overlay.

#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/NotCopied.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"
#include "gameplay/ItemVisual.h"

namespace engine {
class Material;
class Renderer;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class PimboFace;

class SpriteVisual : public ItemVisual {
  ENGINE_COMPONENT(SpriteVisual)
  friend class SpriteVisualBuilder;

 public:
  // Raised when the visual is matched, for the components that ride on it.
  engine::Event<> OnMatchDisappear;

  engine::Material* MaskedSpriteMat = nullptr;
  engine::Material* SpriteMat = nullptr;
  engine::Ref<engine::GameObject> PowerUpAppear;
  engine::Ref<engine::GameObject> GPEDestruction;
  float DestroyDelay = 0.3f;
  float CollapseDelay = 0.25f;
  engine::Event<> OnMatched;
  engine::Event<> OnHit;
  engine::Event<> OnTransitionEvent;
  engine::Event<> OnPassThroughShake;
  engine::Event<> OnEnterLevelEvent;
  engine::Event<bool> OnMatchHighlight;
  engine::Vector3 baseScale = engine::Vector3(1.f, 1.f, 1.f);
  engine::NotCopied<engine::Tween> wiggleTween;


  SpriteVisual() = default;

  void Awake() override;
  void LateUpdate() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Logs an error and changes nothing when the main renderer is not a sprite renderer.
  void SetSprite(engine::Sprite* sprite);
  void PowerUpCreation(float duration);
  // 0 is full additive white, 1 no tint.
  void SetBright(float from, float to, float duration);
  // An animation event: flashes the renderer's own material white.
  void Animator_SetHighLightColor(float duration);
  void UpdateClipMaterial();
  // Spawns the template outside the pool on the cell and fires it there.
  static void InstantiatePowerUp(ItemVisual* powerUpTemplate, Grid::CellView* cell);

  float DisappearTiming() const override { return CollapseDelay; }
  float MatchDisappear(float& destroyDelay) override;
  void MatchHighlight(bool state) override;
  void OnTransition() override;
  void OnEnterLevel() override;
  void OnBounce() override;
  void OnClickWiggle() override;
  void SetHighLightColor(engine::Color color) override;
  void SetOrder(bool above) override;
  void SetFront() override;
  void SetClipPlane(engine::Vector3 point, engine::Vector3 normal) override;
  void ResetClipPlane() override;
  void SetMaskable(bool maskable) override;
  void OnGrab() override;
  void Reset() override;
  void TakeAHit(std::optional<TileColor> color) override;
  engine::Bounds GetBounds() const override;
  void ShakePassThrough() override;
  virtual void ShowGlow(float duration, bool loop);
  virtual void HideGlow(float duration);

  engine::Renderer* renderer() const { return _renderer.Get(); }
  engine::SpriteRenderer* glowRenderer() const { return _glowRenderer.Get(); }
  engine::ParticleSystem* glowFX() const { return _glowFX.Get(); }
  PimboFace* pimboFace() const { return _pimboFace.Get(); }
  const std::optional<engine::Vector4>& clipPlane() const { return _clipPlane; }
  bool maskable() const { return _maskable; }

  static const int ADD_COLOR;
  static const int CLIP_LINE;
  static const int WARP_POINT;

 protected:
  engine::Ref<engine::Renderer> _renderer;
  engine::Ref<engine::SpriteRenderer> _glowRenderer;
  engine::Ref<engine::ParticleSystem> _glowFX;
  engine::Ref<PimboFace> _pimboFace;

 private:
  std::optional<engine::Vector4> _clipPlane;
  engine::Vector3 _warpPoint = engine::Vector3(0.f, 0.f, 0.f);
  bool _maskable = true;
  engine::NotCopied<engine::Tween> _brightTween;
  // The editor order of each of Renderers, kept as its offset from the main renderer's order.
  std::vector<int> _rendererOffsets;
};
