#pragma once
// One in-level boost. The plain one is the hammer: it fires its visual on the pressed cell. The
// others choose another cell, or none, and may show something while they are selected.

#include "engine/Object.h"
#include "frame/BoostName.h"

namespace engine {
class Sprite;
}

namespace Grid {
class CellView;
}

class ItemVisual;

class Boost {
 public:
  ::BoostName BoostName = ::BoostName::Hammer;
  // The boost's picture, from its record.
  engine::Sprite* Image = nullptr;

  Boost(ItemVisual* visualTemplate, ::BoostName boostName);
  virtual ~Boost() = default;

  virtual void Use(Grid::CellView* cellView);
  virtual void Select() {}
  virtual void Cancel() {}
  // Whether a use takes a cell of the board (every boost but the shuffle).
  virtual bool UsesCell() const { return true; }

 protected:
  // Fires the boost's visual on a cell: the visual's pattern and a hit on the cell itself.
  void FireOn(Grid::CellView* cellView) const;

  engine::Ref<ItemVisual> _visualTemplate;
};
