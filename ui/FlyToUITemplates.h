#pragma once
// What an editor would have laid out for the flights and popping texts, written as code: the
// layer over the popups that holds the popping texts, the popping text and popping message
// templates, and a plain flying icon that callers may copy.

#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace UI {

class FlyToUIAnimations;
class PoppingText;
class UIController;

class FlyToUITemplates {
 public:
  // Puts the flights on the controller's object, with the popping texts' layer (a sub-canvas
  // of the popup canvas drawn after every popup, so it shares that canvas's scaling) and the
  // templates (under `holder`, inactive).
  static void Build(UIController* ui, engine::Transform* popupCanvas, engine::Transform* holder);

  static PoppingText* BuildPoppingText(engine::Transform* holder);
  static PoppingText* BuildPoppingMessage(engine::Transform* holder);
  // An icon image of `size` canvas units, no raycast target.
  static engine::GameObject* BuildFlyingIcon(engine::Transform* holder, const std::string& sprite,
                                             engine::Vector2 size = {100.f, 100.f});
};

}  // namespace UI
