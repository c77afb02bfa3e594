/*
 * Runs a shelf of coloured flasks that break one per hit. Init fills the flasks from the level
 * cell, CanBeHitByColor answers from those still whole, and TakeAHit breaks one and ends the piece
 * when none is left. GetState and RestoreState turn the flasks into text and back, using the same
 * Init for whole flasks and InstantHit for broken ones, so a restore shows no breaking animation.
 */
#include "gameplay/GPEs/MultiColorGPE.h"

#include <cmath>
#include <stdexcept>

#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/draw/Material.h"
#include "engine/draw/Shader.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "gameplay/FXColorizer.h"

namespace GPEs {

namespace {

using engine::Vector3;
using TileColor = Grid::Level::Cell::TileColor;

// Shared by the animated and the instant break, so both end with the same flash colour.
const engine::Color FLASH_GONE(1.f, 1.f, 1.f, 0.f);

void PlayOnce(const char* name) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOnce(name, false, 0.5f, 1.f, 0.5f);
}

TileColor ColorNamed(const std::string& name) {
  // The reverse of Grid::ToString over colour values 1 to 6; a colour added beyond 6 would be
  // written by GetState but refused here.
  for (int v = 1; v <= 6; ++v) {
    if (Grid::ToString(static_cast<TileColor>(v)) == name) return static_cast<TileColor>(v);
  }
  throw std::invalid_argument("A flask shelf state names an unknown colour: " + name);
}

}  // namespace

// GetHit tweens the same property by its name, so the two spellings must stay equal.
const int MultiColorGPE::AddColor = engine::Shader::PropertyToID("_AddColor");

void MultiColorGPE::ColorFlask::Init(TileColor color) {
  _color = color;
  _isActive = true;
  engine::SpriteRenderer* sprite = Sprite.Get();
  if (sprite) {
    GameManager* game = GameManager::Instance();
    // The value must lie within 1 and the size of the colour table; otherwise the flask keeps its
    // former sprite.
    if (game && static_cast<int>(color) >= 1 && static_cast<int>(color) <= static_cast<int>(game->TileColors.size()))
      sprite->sprite = game->GetSpriteForTileColor(color).get();
    // The shrink runs on the transform and the flash on the material, so each is stopped
    // separately. A leftover tween would overwrite the colour and scale set below.
    engine::TweenManager::KillByTarget(sprite->transform());
    if (sprite->sharedMaterial()) engine::TweenManager::KillByTarget(sprite->sharedMaterial());
    sprite->material()->SetColor(AddColor, engine::Color(0.f, 0.f, 0.f, 0.f));
    sprite->gameObject()->SetActive(true);
    sprite->transform()->SetLocalScale(Vector3::one);
  }
  if (Shadow) Shadow->gameObject()->SetActive(true);
  if (Attach) Attach->gameObject()->SetActive(true);
}

void MultiColorGPE::ColorFlask::GetHit() {
  // Cleared before the animation, so colour checks and snapshots count the flask as broken at
  // once.
  _isActive = false;
  engine::Transform* attach = Attach.Get();
  if (Grid::LevelView::InstantPlay) {
    if (attach) attach->gameObject()->SetActive(false);
    return;
  }
  engine::SpriteRenderer* sprite = Sprite.Get();
  if (!sprite) {
    if (attach) attach->gameObject()->SetActive(false);
    return;
  }
  engine::RenderTweens::Color(sprite->material(), "_AddColor", FLASH_GONE, _destroyDelay).SetLink(sprite->gameObject());
  engine::Ref<engine::Transform> held(attach);
  engine::TransformTweens::Scale(sprite->transform(), 0.f, _destroyDelay)
      .SetEase(engine::Ease::InBack)
      .SetLink(sprite->gameObject())
      .OnComplete([held] {
        // The attachment stays until the shrink has finished, since hiding it sooner could cut the
        // animation short.
        if (engine::Transform* a = held.Get()) a->gameObject()->SetActive(false);
      });
}

void MultiColorGPE::ColorFlask::InstantHit() {
  _isActive = false;
  if (engine::SpriteRenderer* sprite = Sprite.Get()) {
    sprite->material()->SetColor(AddColor, FLASH_GONE);
    sprite->transform()->SetLocalScale(Vector3::zero);
  }
  if (Attach) Attach->gameObject()->SetActive(false);
}

void MultiColorGPE::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_fxColorizer);
  map.Remap(_bottomRenderer);
  for (ColorFlask& flask : _items) {
    map.Remap(flask.Sprite);
    map.Remap(flask.Shadow);
    map.Remap(flask.Attach);
  }
}

// Spreads a scheme over four flasks: two colours A and B give A, B, A, B, three give A, B, C, C,
// and those after the fourth are dropped. A missing or empty scheme gets the default four.
std::vector<TileColor> MultiColorGPE::InterpretColorScheme(const std::optional<std::vector<TileColor>>& scheme) {
  if (!scheme || scheme->empty()) return {TileColor::Pink, TileColor::Green, TileColor::Blue, TileColor::Yellow};
  const std::vector<TileColor>& c = *scheme;
  switch (c.size()) {
    case 1: return {c[0], c[0], c[0], c[0]};
    case 2: return {c[0], c[1], c[0], c[1]};
    case 3: return {c[0], c[1], c[2], c[2]};
    default: return {c[0], c[1], c[2], c[3]};
  }
}

void MultiColorGPE::Init(const Grid::Level::Cell& cell) {
  const std::vector<TileColor> colors = InterpretColorScheme(cell.ColorScheme);
  // Stops at the shorter list, so flasks past the fourth are left as they are.
  for (size_t i = 0; i < _items.size() && i < colors.size(); ++i) _items[i].Init(colors[i]);
}

bool MultiColorGPE::CanBeHitByColor(TileColor color) {
  for (const ColorFlask& flask : _items) {
    if (flask.IsActive() && flask.Color() == color) return true;
  }
  return false;
}

// Breaks the first whole flask that fits, and without a colour simply the first whole one. With
// flasks A, B, A, B, a hit of B breaks the second and the next B the fourth; after that
// CanBeHitByColor refuses B.
void MultiColorGPE::TakeAHit(std::optional<TileColor> color) {
  bool broken = false;
  for (ColorFlask& flask : _items) {
    if (!flask.IsActive()) continue;
    if (!broken && (!color || *color == flask.Color())) {
      if (!Grid::LevelView::InstantPlay) {
        FXColorizer* effect = _fxColorizer.Get();
        GameManager* game = GameManager::Instance();
        if (effect && flask.Sprite) {
          // The effect is cloned per flask, so two breaks close together do not recolour or
          // restart each other.
          engine::GameObject* clone = engine::Instantiate(effect->gameObject(), flask.Sprite->transform()->position(),
                                                          effect->transform()->rotation());
          clone->SetActive(true);
          auto* colorizer = clone->GetComponent<FXColorizer>();
          if (colorizer && game) colorizer->ColorizeAndPlay(game->GetTileColor(flask.Color()).Value);
          // Gone once it has played, so broken flasks leave nothing behind.
          engine::Destroy(clone, colorizer ? colorizer->PlayTime() : 0.f);
        }
        PlayOnce("GlassBreak");
      }
      flask.GetHit();
      broken = true;
    }
    // Outside the check on purpose of the loop's shape: the flask just broken and the whole ones
    // swing, while those broken earlier were skipped above.
    Giggle(flask.Attach.Get(), 15.f, 0.2f, engine::CosmeticRandom::value());
  }
  for (const ColorFlask& flask : _items) {
    // One whole flask is enough to keep the piece alive.
    if (flask.IsActive()) return;
  }
  // Comes before the instant-play return, because the piece must end there too; what follows is
  // sound and animation.
  if (Grid::Item* item = gameObject()->GetComponentInParent<Grid::Item>(true)) item->Terminates();
  if (Grid::LevelView::InstantPlay) return;
  PlayOnce("WoodExplosion");
  engine::Ref<engine::Animator> animator(gameObject()->GetComponent<engine::Animator>());
  // The shelf may be destroyed within the 0.4 seconds, so the callback holds a reference and
  // checks it.
  engine::TweenManager::DelayedCall(0.4f, [animator] {
    if (engine::Animator* a = animator.Get()) a->Play("Destroy");
  });
}

void MultiColorGPE::Giggle(engine::Transform* tr, float torqueForce, float firstDuration, float rnd) {
  // Flasks rest upright, so the base angle is fixed at 0.
  GPEBase::Giggle(tr, torqueForce, 0.f, firstDuration, rnd);
}

void MultiColorGPE::OnLevelEnterOnScreen() {
  // A fixed 1 for rnd sends the attachments to the same side together. The random scale of 0.6 to
  // 1.2 makes the swing 15.75 to 31.5 degrees.
  for (ColorFlask& flask : _items) Giggle(flask.Attach.Get(), 26.25f, 0.2f, 1.f);
}

void MultiColorGPE::LateUpdate() {
  const int order = BoardOrder();
  // The bottom draws over the flask shadows: at board order 203 they get 205 and 204.
  if (_bottomRenderer) _bottomRenderer->sortingOrder = order + 2;
  for (ColorFlask& flask : _items) {
    if (flask.Shadow) flask.Shadow->sortingOrder = order + 1;
  }
}

// A broken flask leaves its place empty but keeps its bar, so positions survive: with the second
// and fourth of four broken, the text is A||B|, where A and B are colour names.
std::string MultiColorGPE::GetState() const {
  std::string state;
  for (size_t i = 0; i < _items.size(); ++i) {
    if (i > 0) state += "|";
    if (_items[i].IsActive()) state += Grid::ToString(_items[i].Color());
  }
  return state;
}

// Reading A||B| takes pieces from positions 0, 2, 3 and 5; the last starts at the end of the text,
// which substr allows, and comes out empty. Restoring does not end the piece, even with no flask
// whole.
void MultiColorGPE::RestoreState(const std::string& state) {
  size_t start = 0;
  for (size_t i = 0; i < _items.size(); ++i) {
    const size_t bar = state.find('|', start);
    const std::string piece = state.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    if (piece.empty()) {
      _items[i].InstantHit();
    } else {
      _items[i].Init(ColorNamed(piece));
    }
    // A text with fewer pieces than flasks leaves the remaining flasks unchanged.
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
}

}  // namespace GPEs
