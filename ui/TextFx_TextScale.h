#pragma once
// Rewrites the label on its object every frame with one size tag per character, the sizes
// read from a curve moving through the text with NormTime (driven from outside).

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Curve.h"

namespace engine {
class TextLabel;
}

namespace UI {

class TextFx_TextScale : public engine::Component {
  ENGINE_COMPONENT(TextFx_TextScale)

 public:
  float NormTime = 0.f;
  float speedMult = 1.f;

  void ScaleText();

  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  friend struct TextFxTestAccess;

  std::string _text;
  float _scale = 1.f;
  engine::Curve _curve;
  engine::Ref<engine::TextLabel> m_TextComponent;
};

}  // namespace UI
