#pragma once
// The goal tile of one objective: its icon and the count still to collect. Collected pieces
// fly to its rectangle.

#include <memory>

#include "board/Level.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine

namespace UI {
class UITemplates;
}

namespace Objectives {

class ObjectiveBase;

class ObjectiveDisplay : public engine::Component {
  ENGINE_COMPONENT(ObjectiveDisplay)

 public:
  // Shows the objective; enableFX lets its bumps play the tile's effect.
  void Init(std::shared_ptr<ObjectiveBase> objective, bool enableFX);
  // The remaining count.
  void Refresh();

  Grid::Level::Cell::TileItem TileItem() const { return _tileItem; }
  void SetTileItem(Grid::Level::Cell::TileItem value) { _tileItem = value; }
  engine::RectTransform* Rect() const { return _rect.Get(); }
  void SetRect(engine::RectTransform* value) { _rect.Reset(value); }
  const std::shared_ptr<ObjectiveBase>& Objective() const { return _objective; }

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  friend class UI::UITemplates;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::TextLabel> _text;
  bool _fxEnabled = true;
  std::shared_ptr<ObjectiveBase> _objective;
  Grid::Level::Cell::TileItem _tileItem = Grid::Level::Cell::TileItem::RandomColor;
  engine::Ref<engine::RectTransform> _rect;
};

}  // namespace Objectives
