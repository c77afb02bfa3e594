#pragma once
// Settings for a characters' appearance effect on the label on its object; no behaviour yet.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Curve.h"

namespace engine {
class TextLabel;
}

namespace UI {

class TextFx_TextApparition : public engine::Component {
  ENGINE_COMPONENT(TextFx_TextApparition)

 public:
  void ScaleText();

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  std::string _text;
  float _duration = 1.f;
  float _bumpScale = 1.5f;
  engine::Curve _curve;
  engine::Ref<engine::TextLabel> m_TextComponent;
};

}  // namespace UI
