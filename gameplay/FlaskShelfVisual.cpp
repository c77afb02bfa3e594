/*
 * Forwards snapshots to the flask element on the same object. Without that element the state is an
 * empty string rather than nullopt, and restoring does nothing.
 */
#include "gameplay/FlaskShelfVisual.h"

#include "engine/GameObject.h"
#include "gameplay/GPEs/MultiColorGPE.h"

namespace ItemVisuals {

std::optional<std::string> FlaskShelfVisual::GetState() {
  auto* shelf = gameObject()->GetComponent<GPEs::MultiColorGPE>();
  return shelf ? shelf->GetState() : std::string();
}

void FlaskShelfVisual::RestoreState(const std::optional<std::string>& state) {
  auto* shelf = gameObject()->GetComponent<GPEs::MultiColorGPE>();
  if (shelf && state) shelf->RestoreState(*state);
}

}  // namespace ItemVisuals
