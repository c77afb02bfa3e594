#pragma once
// Pulses the size of each character of the label on its object over a curve, every frame,
// the larger characters drawn on top. NormTime is driven from outside (an animation).

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Curve.h"

namespace engine {
class TextLabel;
struct TextMeshInfo;
}  // namespace engine

namespace UI {

class TextFx_Scale : public engine::Component {
  ENGINE_COMPONENT(TextFx_Scale)

 public:
  TextFx_Scale() = default;
  TextFx_Scale(const TextFx_Scale& other);
  ~TextFx_Scale() override = default;

  float NormTime = 0.f;
  bool hasTextChanged = false;

  void ON_TEXT_CHANGED(engine::Object* changed);
  engine::Routine AnimateVertexColors();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  friend struct TextFxTestAccess;

  float _scaleMult = 1.f;
  float _speedMultiplier = 1.f;
  float _scale = 1.f;
  engine::Curve _curveScale;
  engine::Color32 _startColor;
  engine::Color32 _endColor;
  engine::Ref<engine::TextLabel> m_TextComponent;
  engine::EventToken _textChangedToken;
};

}  // namespace UI
