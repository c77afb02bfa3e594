#pragma once
// The settings popup as an editor would have laid it out: a panel with its bending title, a
// close button, the five switches with their slides, the leave-level button and the version
// line. A template: inactive until copied.

namespace engine {
class Transform;
}

namespace UI {

class PopUpSettings;

class SettingsTemplates {
 public:
  static PopUpSettings* BuildPopUpSettings(engine::Transform* holder);
};

}  // namespace UI
