#pragma once
// Named float properties that clips can drive. Built in: localPosition.x/y/z, localScale.x/y/z,
// localEulerAngles.x/y/z, active, anchoredPosition.x/y, sizeDelta.x/y, anchorMin.x/y,
// anchorMax.x/y, pivot.x/y, color.r/g/b/a (the object's first canvas graphic, else its sprite
// renderer) and alpha (its canvas group).

#include <functional>
#include <string>

namespace engine {

class GameObject;

class AnimationBindings {
 public:
  using Setter = std::function<void(GameObject&, float)>;

  // Adds or replaces a property.
  static void Register(const std::string& property, Setter setter);
  static bool Has(const std::string& property);
  // False when the property is unknown.
  static bool Apply(GameObject& target, const std::string& property, float value);
};

}  // namespace engine
