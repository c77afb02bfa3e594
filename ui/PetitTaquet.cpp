/*
 * Keeps one tick's threshold and highlight flag and turns changes of the flag into animator
 * states. The bar calls Init once per copy, then SetHighlight as the path changes and Activate on
 * release.
 */
#include "ui/PetitTaquet.h"

#include "engine/CloneMap.h"
#include "engine/anim/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/draw/Sprite.h"

namespace UI {

void PetitTaquet::Init(engine::Sprite* sprite, int value) {
  if (engine::Image* image = _powerUpImage.Get()) image->sprite = sprite;
  if (engine::Image* image = _powerUpImage2.Get()) image->sprite = sprite;
  Value = value;
}

void PetitTaquet::Activate() {
  _highlight = false;
  PlayState("Activate");
}

void PetitTaquet::SetHighlight(bool value) {
  // Setting the same value again would restart the animation at every path change.
  if (_highlight == value) return;
  _highlight = value;
  PlayState(value ? "On" : "Off");
}

void PetitTaquet::PlayState(const char* state) {
  if (engine::Animator* anim = _anim.Get()) anim->Play(state);
}

void PetitTaquet::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_powerUpImage);
  map.Remap(_powerUpImage2);
  map.Remap(_taquet);
  map.Remap(_anim);
}

}  // namespace UI
