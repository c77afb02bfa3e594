#pragma once
// The flask shelf's visual: its snapshot state is the state of the shelf's flasks.

#include <optional>
#include <string>

#include "gameplay/SpriteVisual.h"

namespace ItemVisuals {

class FlaskShelfVisual : public SpriteVisual {
  ENGINE_COMPONENT(FlaskShelfVisual)

 public:
  FlaskShelfVisual() = default;
  FlaskShelfVisual(const FlaskShelfVisual& other) = default;

  // Empty without a flask shelf element on the object.
  std::optional<std::string> GetState() override;
  void RestoreState(const std::optional<std::string>& state) override;
};

}  // namespace ItemVisuals
