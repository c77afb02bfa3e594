#pragma once
// The pipe drawn through a cell: one straight or corner segment turned to the pipe's openings,
// and a cap on each opening that leads into the board.

#include <array>

#include "board/Level.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Grid {

class PipeVisual : public engine::Component {
  ENGINE_COMPONENT(PipeVisual)

 public:
  using PipeType = Level::Cell::PipeType;

  engine::Ref<engine::GameObject> Straight;
  engine::Ref<engine::GameObject> Corner;
  // The caps of the Up, Right, Down and Left openings, in that order.
  std::array<engine::Ref<engine::GameObject>, 4> Caps;

  PipeVisual() = default;
  PipeVisual(const PipeVisual& other) = default;

  void RemapReferences(const engine::CloneMap& map) override;

  void SetPipe(PipeType pipe);
  void ActivateCap(PipeType dir);

 private:
  PipeType _direction = PipeType::None;
};

}  // namespace Grid
