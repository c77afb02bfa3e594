/*
 * Draws and animates a piece of the board and fires spawned power-ups. Looks reach the main
 * renderer in two ways: highlight tint and clip values go into its property block, while the white
 * flashes of a match or an animation event are tweens on its material. Under
 * LevelView::InstantPlay the match and hit animations are skipped but their events are still
 * raised, so listeners see the same sequence. Visuals are reused, so OnGrab stops tweens left from
 * the last use before it restores tint and material. Delayed callbacks hold a Ref and look the
 * object up again, because it may be gone by then.
 */
#include "gameplay/SpriteVisual.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <typeinfo>

#include "board/CellView.h"
#include "board/LevelView.h"
#include "engine/Log.h"
#include "engine/CloneMap.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/draw/Material.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Shader.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "gameplay/FireworkVisual.h"
#include "gameplay/PimboFace.h"

namespace {

// Both tints have alpha 0, so a blend between them moves red, green and blue alone.
const engine::Color CLEAR(0.f, 0.f, 0.f, 0.f);
const engine::Color ADDITIVE_WHITE(1.f, 1.f, 1.f, 0.f);
// A plane that clips nothing.
const engine::Vector4 NO_CLIP(0.f, 1.f, 0.f, 10000.f);

// An empty text counts as blank, since the loop finds nothing to refuse. The cast matters: isspace
// is undefined for a negative value, and a plain char can be negative.
bool IsBlank(const std::string& text) {
  for (char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// A spawned power-up's pattern around its target, then its own hit on the target itself, no
// earlier than the pattern is over.
void HitSpawnTarget(ItemVisual* visual, Grid::CellView* cell, int powerUpId, float disappearTiming) {
  // A cell that went away while a delayed call was waiting arrives here as null, and then nothing
  // is hit. A null visual is milder: the pattern stays empty and the target still takes its hit.
  Grid::LevelView* board = GameLevelView();
  if (!board || !cell) return;
  std::optional<ItemVisual::DestructionPattern> pattern;
  if (visual) pattern = visual->GetDestructionPattern(cell);
  const float end = board->DestroyPattern(cell, pattern, powerUpId, disappearTiming);
  board->HitCellItem(cell, end, false, 0, powerUpId, std::nullopt, false);
}

}  // namespace

// These ids are looked up during static initialisation, so PropertyToID must not depend on
// anything that is set up later in main.
const int SpriteVisual::ADD_COLOR = engine::Shader::PropertyToID("_AddColor");
const int SpriteVisual::CLIP_LINE = engine::Shader::PropertyToID("_ClipLine");
const int SpriteVisual::WARP_POINT = engine::Shader::PropertyToID("_WarpPoint");

// After a visual is copied, these references must lead to the copy's own objects instead of the
// source's. A new Ref member that points inside the visual needs a line here too, or the copy
// would go on driving its source.
void SpriteVisual::RemapReferences(const engine::CloneMap& map) {
  ItemVisual::RemapReferences(map);
  map.Remap(PowerUpAppear);
  map.Remap(GPEDestruction);
  map.Remap(_renderer);
  map.Remap(_glowRenderer);
  map.Remap(_glowFX);
  map.Remap(_pimboFace);
}

void SpriteVisual::Awake() {
  for (auto& fx : FXVisuals) {
    if (fx) fx->renderer.sortingLayerName = "Default";
  }
  // The scale at this moment becomes the rest scale that TakeAHit returns to after a punch, so the
  // renderer must not be in the middle of a scale animation here.
  if (_renderer) baseScale = _renderer->transform()->localScale();
  // Read once from the template's values; a copy of a visual in play keeps its source's offsets.
  if (_rendererOffsets.empty()) {
    // The value read has to be the small template offset, such as -1 for a glow. Once LateUpdate
    // has run, the same field holds an absolute order such as 202, and reading that as an offset
    // would add the position twice. A missing renderer still takes a slot, which keeps both lists
    // index for index.
    for (auto& r : Renderers) _rendererOffsets.push_back(r ? r->sortingOrder : 0);
  }
}

void SpriteVisual::LateUpdate() {
  engine::Renderer* main = _renderer.Get();
  if (!main) return;
  const engine::Vector3 p = transform()->position();
  // Height weighs 100 times more than x. At x 3, a piece at y -2 gets 203 and one at y -3 gets
  // 303, so the lower one is drawn later; within a row x decides. With offsets of -1 and 1, the
  // first piece's glow and face get 202 and 204.
  const int order = static_cast<int>(std::floor(p.x - 100.f * p.y));
  main->sortingOrder = order;
  for (size_t i = 0; i < Renderers.size() && i < _rendererOffsets.size(); ++i) {
    if (engine::Renderer* r = Renderers[i].Get()) r->sortingOrder = order + _rendererOffsets[i];
  }
}

void SpriteVisual::SetSprite(engine::Sprite* sprite) {
  engine::Renderer* main = _renderer.Get();
  // The typeid test asks for exactly SpriteRenderer, which makes the static_cast below valid; a
  // renderer of a derived class is refused as well.
  if (!main || typeid(*main) != typeid(engine::SpriteRenderer)) {
    engine::Log::Error("SetSprite: the visual " + (gameObject() ? gameObject()->name : std::string("?")) +
                       " does not draw with a sprite renderer; its picture stays as it was");
    return;
  }
  static_cast<engine::SpriteRenderer*>(main)->sprite = sprite;
}

void SpriteVisual::PowerUpCreation(float duration) {
  if (!PowerUpAppear) return;
  // The appearance object is switched on even under InstantPlay, where SetBright returns at once
  // and no fade runs. Otherwise the tint goes from full white to none over the duration.
  PowerUpAppear->SetActive(true);
  SetBright(0.f, 1.f, duration);
}

void SpriteVisual::SetBright(float from, float to, float duration) {
  if (Grid::LevelView::InstantPlay) return;
  // A fade still running would write the same tint each frame and fight the new one, so it is
  // stopped first.
  if (_brightTween.IsPlaying()) _brightTween.Kill();
  engine::Ref<SpriteVisual> self(this);
  // A value of 0.5 gives a tint of (0.5, 0.5, 0.5, 0). The tint stays at the last value written,
  // so a caller that wants the piece back to normal ends at 1.
  _brightTween = engine::TweenManager::Value(from, to, duration, [self](float value) {
                   if (SpriteVisual* visual = self.Get())
                     visual->SetHighLightColor(engine::Color::Lerp(ADDITIVE_WHITE, CLEAR, value));
                 }).SetLink(gameObject());
}

void SpriteVisual::Animator_SetHighLightColor(float duration) {
  if (!_renderer) return;
  // The tween ends at white and nothing here takes it back. It acts on the material, so
  // SetHighLightColor, which writes the property block, does not stop it; OnGrab does, through
  // KillByTarget.
  engine::RenderTweens::Color(_renderer->material(), "_AddColor", ADDITIVE_WHITE, duration).SetLink(gameObject());
}

// Gives two times: destroyDelay tells when the visual is finished, the returned value when the
// board may collapse. With the defaults of 0.3 and 0.25 the collapse starts 0.05 before the piece
// has shrunk away. Under InstantPlay both are 0, and neither animation nor sound is started.
float SpriteVisual::MatchDisappear(float& destroyDelay) {
  OnMatched.Invoke();
  OnMatchDisappear.Invoke();
  if (Grid::LevelView::InstantPlay) {
    destroyDelay = 0.f;
    return 0.f;
  }
  // A named animation replaces the built-in ending, and it needs an enabled animator. Without one
  // the piece flashes white and shrinks to nothing, both over DestroyDelay, so that they end
  // together.
  if (!MatchAnimName.empty() && Animator && Animator->enabled()) {
    Animator->Play(MatchAnimName);
  } else {
    if (GPEDestruction) OnTransition();
    if (engine::Renderer* main = _renderer.Get()) {
      engine::RenderTweens::Color(main->material(), "_AddColor", ADDITIVE_WHITE, DestroyDelay)
          .SetLink(main->gameObject());
    }
    engine::TransformTweens::Scale(transform(), 0.f, DestroyDelay).SetLink(gameObject());
  }
  PlayDestroySound(DestroySoundVolume);
  destroyDelay = DestroyDelay;
  return CollapseDelay;
}

void SpriteVisual::TakeAHit(std::optional<TileColor> /*color*/) {
  if (!Grid::LevelView::InstantPlay) {
    if (IsBlank(HitAnimName)) {
      if (engine::Renderer* main = _renderer.Get()) {
        engine::Ref<engine::Transform> target(main->transform());
        const engine::Vector3 rest = baseScale;
        // The callback holds the transform and a copy of the rest scale, not the visual. It is set
        // for both completion and kill, because a punch cut short would otherwise leave the sprite
        // at whatever scale it had reached.
        auto back = [target, rest] {
          if (engine::Transform* t = target.Get()) t->SetLocalScale(rest);
        };
        engine::TransformTweens::PunchScale(main->transform(), engine::Vector3(0.1f, 0.1f, 0.1f), 0.2f, 10, 1.f)
            .SetLink(gameObject())
            .OnComplete(back)
            .OnKill(back);
      }
    } else if (Animator) {
      // Starting at time 0 makes a second hit replay the animation from its beginning, even while
      // the first is still running.
      Animator->Play(HitAnimName, 0, 0.f);
    }
  }
  OnHit.Invoke();
}

void SpriteVisual::MatchHighlight(bool state) {
  OnMatchHighlight.Invoke(state);
  if (PimboFace* face = _pimboFace.Get()) {
    face->ResetBlink();
    face->UpdateFace(state ? PimboFace::ROW_HIGHLIGHTED : PimboFace::ROW_OPEN);
  }
  if (engine::ParticleSystem* fx = _glowFX.Get()) {
    // The particles take their order from the body at the moment of the call, one below it, so
    // that they glow from behind.
    if (_renderer) fx->renderer.sortingOrder = _renderer->sortingOrder - 1;
    if (state) {
      fx->Play();
    } else {
      fx->Stop();
    }
  }
}

void SpriteVisual::SetHighLightColor(engine::Color color) {
  engine::Renderer* main = _renderer.Get();
  if (!main) return;
  // In place: every piece taken from or given back to its pool clears its tint.
  main->SetPropertyBlockVector(ADD_COLOR, engine::Vector4(color.r, color.g, color.b, color.a));
}

void SpriteVisual::OnBounce() {
  PimboFace* face = _pimboFace.Get();
  if (!face || Grid::LevelView::InstantPlay) return;
  // The ranges are symmetric, so a bounce pushes the face either way with equal chance. The face
  // turns the two values into motion; nothing is moved here.
  const float bend = engine::CosmeticRandom::Range(-5.f, 5.f);
  const float squash = engine::CosmeticRandom::Range(-7.f, 7.f);
  face->InjectGiggleForce(bend, squash);
}

void SpriteVisual::OnClickWiggle() {
  if (!WiggleAnimName.empty() && Animator) {
    Animator->Play(WiggleAnimName, 0, 0.f);
    return;
  }
  // A second click may come during either half of the wiggle. Both halves are kept in wiggleTween,
  // so this one check stops whichever is running.
  if (wiggleTween.IsPlaying()) wiggleTween.Kill();
  const float angle = engine::CosmeticRandom::value() > 0.5f ? -10.f : 10.f;
  engine::Ref<SpriteVisual> self(this);
  // The tilt goes to an absolute angle of -10 or 10 and the way back to an absolute 0. However
  // often the wiggle is interrupted, a run that completes leaves the piece upright, 0.42 after it
  // began.
  wiggleTween = engine::TransformTweens::LocalRotate(transform(), engine::Vector3(0.f, 0.f, angle), 0.12f)
                    .SetEase(engine::Ease::OutQuad)
                    .SetLink(gameObject())
                    .OnComplete([self] {
                      SpriteVisual* visual = self.Get();
                      if (!visual) return;
                      visual->wiggleTween =
                          engine::TransformTweens::LocalRotate(visual->transform(), engine::Vector3(0.f, 0.f, 0.f), 0.3f)
                              .SetLink(visual->gameObject());
                      // The return curve belongs to the game manager; without one the tween keeps
                      // its default ease.
                      if (GameManager* game = GameManager::Instance()) visual->wiggleTween.SetEase(game->ItemWiggleCurve);
                    });
}

void SpriteVisual::OnTransition() {
  ItemVisual::OnTransition();
  OnTransitionEvent.Invoke();
}

void SpriteVisual::OnEnterLevel() { OnEnterLevelEvent.Invoke(); }

void SpriteVisual::ShakePassThrough() { OnPassThroughShake.Invoke(); }

void SpriteVisual::SetOrder(bool above) {
  // Every piece taken from or given back to its pool sets its layers: most already have them.
  static const std::string FRONT = "FrontItems", BACK = "Default";
  const std::string& layer = above ? FRONT : BACK;
  auto set = [](std::string& name, const std::string& value) {
    if (name != value) name = value;
  };
  // The main renderer has to be set before the particles, which copy the layer from it at the end.
  // Without a main renderer they keep the layer they had.
  if (_renderer) set(_renderer->sortingLayerName, layer);
  for (auto& r : Renderers) {
    if (r) set(r->sortingLayerName, layer);
  }
  if (!_renderer) return;
  for (auto& fx : FXVisuals) {
    if (fx) set(fx->renderer.sortingLayerName, _renderer->sortingLayerName);
  }
}

// The layer lasts until the next SetOrder, which writes the same names again.
void SpriteVisual::SetFront() {
  if (_renderer) _renderer->sortingLayerName = "FrontFXs";
  for (auto& fx : FXVisuals) {
    if (fx) fx->renderer.sortingLayerName = "FrontFXs";
  }
}

void SpriteVisual::SetClipPlane(engine::Vector3 point, engine::Vector3 normal) {
  const engine::Vector3 n = normal.normalized();
  // The plane is stored as (n, -n·point), so that n·q + w is 0 for a point q on it. A normal of
  // (0, 2, 0) at the point (5, 3, 0) gives (0, 1, 0, -3): height 4 yields 1 and height 2 yields
  // -1.
  const engine::Vector4 plane(n.x, n.y, n.z, -engine::Vector3::Dot(n, point));
  if (_clipPlane) {
    const engine::Vector4& c = *_clipPlane;
    const float dx = c.x - plane.x, dy = c.y - plane.y, dz = c.z - plane.z, dw = c.w - plane.w;
    // A plane that has hardly moved is not sent again. The warp point is compared too, since two
    // points on one plane give the same four numbers but a different warp.
    if (dx * dx + dy * dy + dz * dz + dw * dw < 1e-10f && _warpPoint == point) return;
  }
  _clipPlane = plane;
  _warpPoint = point;
  UpdateClipMaterial();
}

void SpriteVisual::ResetClipPlane() {
  if (!_clipPlane) return;
  // The warp point may stay as it is: it is not written without a plane, and the next SetClipPlane
  // sets it anew.
  _clipPlane.reset();
  UpdateClipMaterial();
}

void SpriteVisual::SetMaskable(bool maskable) {
  // The clip plane is kept while the visual is not maskable, so turning this back on brings the
  // same cut back.
  _maskable = maskable;
  UpdateClipMaterial();
}

void SpriteVisual::UpdateClipMaterial() {
  engine::Renderer* main = _renderer.Get();
  if (!main) return;
  main->SetSharedMaterial(_maskable ? MaskedSpriteMat : SpriteMat);
  // The face is drawn by a renderer of its own: it is cut at the same line as the body.
  for (engine::Renderer* r : {main, _pimboFace ? _pimboFace->renderer() : nullptr}) {
    if (!r) continue;
    if (_clipPlane && _maskable) {
      r->SetPropertyBlockVector(CLIP_LINE, *_clipPlane);
      r->SetPropertyBlockVector(WARP_POINT, engine::Vector4(_warpPoint.x, _warpPoint.y, _warpPoint.z, 0.f));
    } else {
      // A property block keeps its values until they are overwritten, so a neutral plane has to be
      // written to end an earlier cut.
      r->SetPropertyBlockVector(CLIP_LINE, NO_CLIP);
    }
  }
}

void SpriteVisual::OnGrab() {
  ItemVisual::OnGrab();
  // A rocket that flew during the last use waits again for this use's match.
  for (FireworkVisual* rocket : gameObject()->GetComponentsInChildren<FireworkVisual>(true)) rocket->Arm();
  if (Animator) Animator->Rebind();
  if (engine::Renderer* main = _renderer.Get()) {
    // The flash tween has to be killed while the renderer still holds the material it runs on.
    // Once the shared material is set below, sharedMaterial() names another one and the old tween
    // could no longer be found this way.
    if (main->sharedMaterial()) engine::TweenManager::KillByTarget(main->sharedMaterial());
    engine::TweenManager::KillByTarget(main);
    engine::TweenManager::KillByTarget(main->transform());
  }
  SetHighLightColor(CLEAR);
  if (_renderer) _renderer->SetSharedMaterial(MaskedSpriteMat);
  if (_glowRenderer) _glowRenderer->gameObject()->SetActive(false);
}

void SpriteVisual::Reset() {
  ItemVisual::Reset();
  // Left running, this fade would go on writing its tint after the reset.
  if (_brightTween.IsPlaying()) _brightTween.Kill();
}

engine::Bounds SpriteVisual::GetBounds() const {
  if (_renderer) return _renderer->bounds();
  // Without a renderer the bounds are a point of no size at the visual's position, so callers
  // still get a usable place.
  return engine::Bounds(transform()->position(), engine::Vector3(0.f, 0.f, 0.f));
}

void SpriteVisual::ShowGlow(float duration, bool loop) {
  engine::SpriteRenderer* glow = _glowRenderer.Get();
  if (!glow) return;
  glow->gameObject()->SetActive(true);
  // This also cancels a HideGlow still under way, whose completion would switch off the glow that
  // was just shown.
  engine::TweenManager::KillByTarget(glow);
  engine::Tween fade = engine::RenderTweens::Fade(glow, 1.f, duration);
  // A looping glow swings between 0.4 and 1 until something kills it; -1 means no end. Without the
  // loop it fades from its present alpha to 1 and stays there.
  if (loop) fade.From(0.4f).SetLoops(-1, engine::LoopType::Yoyo);
  fade.SetLink(gameObject());
}

void SpriteVisual::HideGlow(float duration) {
  engine::SpriteRenderer* glow = _glowRenderer.Get();
  if (!glow) return;
  engine::TweenManager::KillByTarget(glow);
  engine::Ref<engine::GameObject> glowObject(glow->gameObject());
  // The object is switched off at the end of the fade, not before, or the fade would not be seen.
  engine::RenderTweens::Fade(glow, 0.f, duration).SetLink(gameObject()).OnComplete([glowObject] {
    if (engine::GameObject* go = glowObject.Get()) go->SetActive(false);
  });
}

void SpriteVisual::InstantiatePowerUp(ItemVisual* powerUpTemplate, Grid::CellView* cell) {
  if (!powerUpTemplate || !cell) return;
  if (Grid::LevelView::InstantPlay) {
    // Instant play needs no copy: the template itself is asked for the pattern, and both hits
    // follow without a delay.
    HitSpawnTarget(powerUpTemplate, cell, Grid::LevelView::NextMatchId(), 0.f);
    return;
  }
  engine::GameObject* copyObject =
      engine::Instantiate(powerUpTemplate->gameObject(), cell->transform()->position(), engine::Quaternion::identity);
  auto* clone = copyObject->GetComponent<ItemVisual>();
  if (!clone) {
    engine::Destroy(copyObject);
    return;
  }
  engine::TransformTweens::PunchScale(clone->transform(), engine::Vector3(0.2f, 0.2f, 0.2f), 0.4f, 10, 1.f)
      .SetLink(copyObject);
  clone->SetOrder(true);
  if (!clone->MatchAnimName.empty() && clone->Animator) clone->Animator->Play(clone->MatchAnimName);
  if (!clone->StartSound.empty()) {
    if (SoundManager* sound = SoundManager::Instance())
      sound->Play(clone->StartSound, false, clone->StartSoundVolume, 1.f);
  }
  engine::Ref<ItemVisual> self(clone);
  engine::Ref<Grid::CellView> target(cell);
  Grid::LevelView::DelayedCall(
      clone->BoostActivationDelay,
      [self, target] {
        ItemVisual* visual = self.Get();
        if (!visual) return;
        // The id is drawn when the power-up fires, not when it appears, so matches made during the
        // activation delay get earlier calls to NextMatchId.
        const int id = Grid::LevelView::NextMatchId();
        float destroyDelay = 0.f;
        const float collapseDelay = visual->MatchDisappear(destroyDelay);
        // Should the cell be gone by now, nothing is hit, but the copy still plays its ending and
        // is released below.
        HitSpawnTarget(visual, target.Get(), id, collapseDelay);
        // The release is timed from the firing, not from the spawn: with an activation delay of
        // 0.5 and a destroy delay of 1 it comes 1.5 after the spawn. The destroyDelay given by
        // MatchDisappear is not used for it.
        Grid::LevelView::DelayedCall(
            visual->BoostDestroyDelay,
            [self] {
              if (ItemVisual* v = self.Get()) v->Release();
            },
            visual->gameObject());
      },
      copyObject);
}
