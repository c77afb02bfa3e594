#pragma once
// One cell of the board as a scene component. For now it only knows the level cell it shows;
// pieces, surfaces and pipes join it later.

#include <memory>

#include "board/Level.h"
#include "engine/Component.h"

namespace Grid {

class CellView : public engine::Component {
  ENGINE_COMPONENT(CellView)

 public:
  // The level cell shown; shared with the level so that edits reach both.
  std::shared_ptr<Level::Cell> Cell;

  void Init(std::shared_ptr<Level::Cell> cell) { Cell = std::move(cell); }
};

}  // namespace Grid
