#pragma once
// Flies a collected piece to its goal tile when its visual is matched. One binding per visual:
// a later Init replaces the earlier one, so a visual taken again from its pool flies only the
// piece that shows it now.

#include "board/Item.h"
#include "engine/Component.h"
#include "engine/NotCopied.h"
#include "engine/Event.h"

class SpriteVisual;

class FlyVisual : public engine::Component {
  ENGINE_COMPONENT(FlyVisual)
  // Asked for on every new piece visual.
  ENGINE_COMPONENT_KIND(FlyVisual, Game2)

 public:
  FlyVisual() = default;
  FlyVisual(const FlyVisual& other) = default;
  void OnDestroy() override;

  // Called by the piece each time it takes a visual that carries this component.
  virtual void Init(Grid::Item* item);

 protected:
  // Subscribes `onMatched` to the visual's OnMatched in place of the earlier binding.
  void Bind(std::function<void()> onMatched);
  engine::NotCopied<Grid::ItemHandle> _item;

 private:
  void Unbind();
  engine::NotCopied<engine::Ref<SpriteVisual>> _bound;
  engine::NotCopied<engine::EventToken> _token;
};
