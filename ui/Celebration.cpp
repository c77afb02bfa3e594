/*
 * Switches the win effects on and off; the object hides itself when it wakes.
 */
#include "ui/Celebration.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"

namespace UI {

void Celebration::Awake() { gameObject()->SetActive(false); }

void Celebration::Celebrate() {
  // Needed because Awake switched the object off, which would keep effects below it hidden.
  gameObject()->SetActive(true);
  if (engine::GameObject* fx = _celebrationFXs.Get()) fx->SetActive(true);
}

void Celebration::StopCelebrate() {
  if (engine::GameObject* fx = _celebrationFXs.Get()) fx->SetActive(false);
}

void Celebration::RemapReferences(const engine::CloneMap& map) { map.Remap(_celebrationFXs); }

}  // namespace UI
