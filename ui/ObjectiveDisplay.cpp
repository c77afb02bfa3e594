#include "ui/ObjectiveDisplay.h"

#include <algorithm>
#include <string>

#include "engine/CloneMap.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "gameplay/Objectives/ObjectiveBase.h"

namespace Objectives {

void ObjectiveDisplay::Init(std::shared_ptr<ObjectiveBase> objective, bool enableFX) {
  _objective = std::move(objective);
  _fxEnabled = enableFX;
  _rect.Reset(dynamic_cast<engine::RectTransform*>(transform()));
  if (engine::Image* image = _image.Get(); image && _objective) image->sprite = _objective->GetSprite();
  Refresh();
}

void ObjectiveDisplay::Refresh() {
  engine::TextLabel* text = _text.Get();
  if (!text || !_objective) return;
  text->text = std::to_string(std::max(0, _objective->GetAmountLeft()));
}

void ObjectiveDisplay::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_image);
  map.Remap(_text);
  map.Remap(_rect);
}

}  // namespace Objectives

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(ObjectiveDisplay) {
  ZibScript::TypeBuilder<Objectives::ObjectiveDisplay>("Objectives.ObjectiveDisplay")
      .Base<engine::Component>()
      .Property("TileItem", &Objectives::ObjectiveDisplay::TileItem, &Objectives::ObjectiveDisplay::SetTileItem)
      .Property("Rect", &Objectives::ObjectiveDisplay::Rect, &Objectives::ObjectiveDisplay::SetRect)
      .Property("Objective", &Objectives::ObjectiveDisplay::Objective)
      .Method("Init", &Objectives::ObjectiveDisplay::Init)
      .Method("Refresh", &Objectives::ObjectiveDisplay::Refresh);
}
