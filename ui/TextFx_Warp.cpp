#include "ui/TextFx_Warp.h"

#include <algorithm>
#include <cmath>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/TweenManager.h"
#include "ui/TextFx_WarpExtensions.h"

namespace UI {

namespace {

constexpr float RAD_TO_DEG = 57.29578f;
// The bend grows with the text's width: this width bends by exactly the curve's height.
constexpr float BEND_REFERENCE_WIDTH = 850.f;
constexpr float TANGENT_STEP = 0.0001f;

}  // namespace

TextFx_Warp::TextFx_Warp(const TextFx_Warp& other)
    : engine::Component(other),
      originalVertices(other.originalVertices),
      _updatePos(other._updatePos),
      _characterScale(other._characterScale),
      _curveScale(other._curveScale),
      _scaleCurve(other._scaleCurve),
      _vertexCurve(other._vertexCurve),
      m_TextComponent(other.m_TextComponent),
      _scaleNorm(other._scaleNorm) {}

void TextFx_Warp::Active() {
  // Titles call this at every opening; a second subscription would warp the already warped
  // mesh on the next rebuild.
  if (_textChangedToken) return;
  engine::Ref<TextFx_Warp> self(this);
  _textChangedToken = engine::TextLabel::OnTextChanged().Subscribe(
      [self](engine::TextLabel* changed) {
        if (TextFx_Warp* warp = self.Get()) warp->ON_TEXT_CHANGED(changed);
      },
      this);
}

void TextFx_Warp::Unsubscribe() {
  if (!_textChangedToken) return;
  engine::TextLabel::OnTextChanged().Unsubscribe(_textChangedToken);
  _textChangedToken = {};
}

void TextFx_Warp::OnDisable() { Unsubscribe(); }

void TextFx_Warp::OnDestroy() { Unsubscribe(); }

engine::TextLabel* TextFx_Warp::Text() {
  if (!m_TextComponent) m_TextComponent = GetComponent<engine::TextLabel>();
  return m_TextComponent.Get();
}

void TextFx_Warp::SetTextScale(float value) {
  _scaleNorm = value;
  if (!m_TextComponent) {
    ON_TEXT_CHANGED(GetComponent<engine::TextLabel>());
  } else {
    UpdateVertices();
  }
}

void TextFx_Warp::ON_TEXT_CHANGED() { ON_TEXT_CHANGED(Text()); }

void TextFx_Warp::ON_TEXT_CHANGED(engine::TextLabel* changed) {
  // The label's first layout, made on demand below, notifies again: that nested call would
  // warp the fresh mesh, and this one would then copy and warp it a second time.
  if (_handlingTextChange) return;
  engine::TextLabel* label = Text();
  if (!label || changed != label || !gameObject()->activeSelf()) return;
  _handlingTextChange = true;
  engine::TextInfo& info = label->textInfo();
  _handlingTextChange = false;
  if (info.characterInfo.empty()) return;
  const int material = info.characterInfo.front().materialReferenceIndex;
  if (material < 0 || material >= info.materialCount()) return;
  const std::vector<engine::Vector3>& vertices = info.meshInfo[static_cast<std::size_t>(material)].vertices;
  if (vertices.empty()) return;
  originalVertices = vertices;
  // The mesh was laid out just now: asking for another layout would warp it again every frame.
  Warp();
}

void TextFx_Warp::UpdateVertices() {
  if (originalVertices.empty()) return;
  engine::TextLabel* label = Text();
  if (!label) return;
  // The rebuild raises the text-changed notification, which warps the fresh mesh again.
  label->havePropertiesChanged = true;
  Warp();
}

void TextFx_Warp::Warp() {
  if (originalVertices.empty()) return;
  engine::TextLabel* label = Text();
  if (!label) return;
  engine::TextInfo& info = label->textInfo();
  const int count = info.characterCount;
  if (count == 0 || info.characterInfo.empty()) return;
  const engine::TextBounds bounds = label->textBounds();
  const float minX = bounds.min.x;
  const float width = bounds.max.x - minX;
  if (width <= 0.f) return;
  const float k = width * _curveScale / BEND_REFERENCE_WIDTH;

  const int material = info.characterInfo.front().materialReferenceIndex;
  if (material < 0 || material >= info.materialCount()) return;
  std::vector<engine::Vector3>& live = info.meshInfo[static_cast<std::size_t>(material)].vertices;
  const int records = std::min(count, static_cast<int>(info.characterInfo.size()));

  for (int i = 0; i < records; ++i) {
    const engine::TextCharacterInfo& c = info.characterInfo[static_cast<std::size_t>(i)];
    if (!c.isVisible) continue;
    // The copy holds the first character's material only; quads of other materials (inline
    // sprites) stay as they are rather than take another quad's place.
    if (c.materialReferenceIndex != material) continue;
    const int v = c.vertexIndex;
    if (v < 0 || v + 3 >= static_cast<int>(originalVertices.size()) || v + 3 >= static_cast<int>(live.size())) continue;
    const float baseline = c.baseLine;
    const engine::Vector3* p = &originalVertices[static_cast<std::size_t>(v)];

    const float midX = (p[0].x + p[2].x) * 0.5f;
    const float x0 = (midX - minX) / width;
    const float y0 = _vertexCurve.Evaluate(x0) * k;
    const float x1 = x0 + TANGENT_STEP;
    const float y1 = _vertexCurve.Evaluate(x1) * k;

    engine::Vector3 tangent{(minX + width * x1) - midX, y1 - y0, 0.f};
    const float length = tangent.magnitude();
    const float cosine = length > 0.f ? std::clamp(tangent.x / length, -1.f, 1.f) : 1.f;
    const float a = std::acos(cosine) * RAD_TO_DEG;
    // The z of cross((1, 0, 0), tangent) is the tangent's y: positive where the curve rises.
    const float angle = tangent.y > 0.f ? a : 360.f - a;

    const float s = _scaleCurve.Evaluate(static_cast<float>(i) / static_cast<float>(count) + (1.f - 2.f * _scaleNorm)) *
                    _characterScale;
    const engine::Matrix4x4 m = engine::Matrix4x4::TRS(engine::Vector3{0.f, y0, 0.f},
                                                       engine::Quaternion::Euler(0.f, 0.f, angle),
                                                       engine::Vector3{s, s, s});
    for (int j = 0; j < 4; ++j) {
      const engine::Vector3& pj = p[j];
      engine::Vector3 moved = m.MultiplyPoint3x4(engine::Vector3{pj.x - midX, pj.y - baseline, pj.z});
      live[static_cast<std::size_t>(v + j)] = moved + engine::Vector3{midX, baseline, 0.f};
    }
  }

  if (_updatePos) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(label->transform()))
      rt->SetAnchoredPosition({0.f, 40.f - 7.f * width / 150.f});
  }
  for (int m = 0; m < info.materialCount(); ++m) label->UpdateGeometry(m);
}

void TextFx_Warp::TestTween() {
  if (!m_TextComponent) {
    engine::Log::Warning("Only in play mode />w</");
    return;
  }
  TextFx_WarpExtensions::DOText(this, 1.f, 1.2f)
      .From(0.f)
      .SetDelay(0.3f)
      .SetEase(engine::Ease::OutSine)
      .SetLink(gameObject());
}

void TextFx_Warp::RemapReferences(const engine::CloneMap& map) { map.Remap(m_TextComponent); }

}  // namespace UI
