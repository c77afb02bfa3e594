#pragma once
// Bends a title along a curve and grows its characters in one after the other as TextScale
// goes from 0 to 1. Sits on the label's object; reacts to the label's rebuilds from Active()
// until it is disabled or destroyed.

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Curve.h"

namespace engine {
class TextLabel;
}

namespace UI {

class TextFx_Warp : public engine::Component {
  ENGINE_COMPONENT(TextFx_Warp)

 public:
  TextFx_Warp() = default;
  // A copy listens only once its owner calls Active on it.
  TextFx_Warp(const TextFx_Warp& other);
  ~TextFx_Warp() override = default;

  // The vertex positions of the unwarped mesh, from the label's last rebuild.
  std::vector<engine::Vector3> originalVertices;

  // Starts following the label's rebuilds.
  void Active();
  float TextScale() const { return _scaleNorm; }
  void SetTextScale(float value);
  engine::TextLabel* Text();
  void ON_TEXT_CHANGED(engine::TextLabel* changed);
  void ON_TEXT_CHANGED();
  void UpdateVertices();
  void TestTween();

  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  friend class UITemplates;
  friend class TitleWarpTemplate;
  friend struct TextFxTestAccess;

  void Unsubscribe();
  // Warps the label's mesh from originalVertices and pushes it to what is drawn.
  void Warp();

  bool _updatePos = true;
  float _characterScale = 1.f;
  float _curveScale = 1.f;
  engine::Curve _scaleCurve;
  engine::Curve _vertexCurve;
  engine::Ref<engine::TextLabel> m_TextComponent;
  float _scaleNorm = 0.f;
  engine::EventToken _textChangedToken;
  bool _handlingTextChange = false;
};

}  // namespace UI
