#pragma once
// The goal tile of one objective: its icon and the count still to collect; it bumps on
// progress and pops a tick on completion (a cross on loss). Collected pieces fly to its
// rectangle.

#include <memory>

#include "board/Level.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/NotCopied.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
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
  ObjectiveDisplay() = default;

  // Binds the tile to the objective for its whole life; enableFX lets its bumps play the effect.
  void Init(std::shared_ptr<ObjectiveBase> objective, bool enableFX);
  // The icon and the remaining count ("?" once nothing is left to collect).
  void Refresh();
  void Bump();
  void SetWin();
  void SetLose();
  void DisableText();

  Grid::Level::Cell::TileItem TileItem() const { return _tileItem; }
  void SetTileItem(Grid::Level::Cell::TileItem value) { _tileItem = value; }
  engine::RectTransform* Rect() const { return _rect.Get(); }
  void SetRect(engine::RectTransform* value) { _rect.Reset(value); }
  const std::shared_ptr<ObjectiveBase>& Objective() const { return _objective; }

  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  friend class UI::UITemplates;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::TextLabel> _text;
  engine::Ref<engine::GameObject> _tickImage;
  engine::Ref<engine::GameObject> _crossImage;
  engine::Ref<engine::ParticleSystem> _fx;
  bool _fxEnabled = true;
  engine::NotCopied<std::shared_ptr<ObjectiveBase>> _objective;
  Grid::Level::Cell::TileItem _tileItem = Grid::Level::Cell::TileItem::RandomColor;
  engine::Ref<engine::RectTransform> _rect;
  engine::NotCopied<engine::EventToken> _refreshToken, _bumpToken, _winToken;

  void Unsubscribe();
};

}  // namespace Objectives
