/*
 * Runs one coroutine, begun in Start, that redraws the label's characters at new sizes once per
 * frame. It keeps a copy of the unscaled mesh and writes scaled quads from that copy into the
 * label's live mesh. The label's change notification only raises hasTextChanged; the loop sees the
 * flag on its next pass and takes a new copy before scaling.
 */
#include "ui/TextFx_Scale.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/TextLabel.h"

namespace UI {

namespace {

constexpr float EMPTY_TEXT_RETRY = 0.25f;

}  // namespace

// The subscription token is left out on purpose: with a copied token OnEnable would return early
// and the copy would never subscribe for itself.
TextFx_Scale::TextFx_Scale(const TextFx_Scale& other)
    : engine::Component(other),
      NormTime(other.NormTime),
      hasTextChanged(other.hasTextChanged),
      _scaleMult(other._scaleMult),
      _speedMultiplier(other._speedMultiplier),
      _scale(other._scale),
      _curveScale(other._curveScale),
      _startColor(other._startColor),
      _endColor(other._endColor),
      m_TextComponent(other.m_TextComponent) {}

// The notification is shared by all labels, so changes to other labels are filtered out here.
void TextFx_Scale::ON_TEXT_CHANGED(engine::Object* changed) {
  if (changed && changed == static_cast<engine::Object*>(m_TextComponent.Get())) hasTextChanged = true;
}

void TextFx_Scale::Awake() { m_TextComponent = GetComponent<engine::TextLabel>(); }

void TextFx_Scale::OnEnable() {
  if (_textChangedToken) return;
  engine::Ref<TextFx_Scale> self(this);
  _textChangedToken = engine::TextLabel::OnTextChanged().Subscribe(
      [self](engine::TextLabel* changed) {
        if (TextFx_Scale* fx = self.Get()) fx->ON_TEXT_CHANGED(changed);
      },
      this);
}

void TextFx_Scale::OnDisable() {
  engine::TextLabel::OnTextChanged().Unsubscribe(_textChangedToken);
  _textChangedToken = {};
}

void TextFx_Scale::Start() { StartRoutine(AnimateVertexColors()); }

engine::Routine TextFx_Scale::AnimateVertexColors() {
  engine::TextLabel* label = m_TextComponent.Get();
  if (!label) co_return;
  // A rebuilt mesh is needed before the first copy, so that the cache starts from unscaled
  // vertices.
  label->ForceMeshUpdate();
  std::vector<engine::TextMeshInfo> cache = label->textInfo().CopyMeshInfoVertexData();
  std::vector<float> factors;
  std::vector<int> order;
  hasTextChanged = true;

  while (true) {
    label = m_TextComponent.Get();
    if (!label) co_return;
    engine::TextInfo& info = label->textInfo();
    if (hasTextChanged) {
      cache = info.CopyMeshInfoVertexData();
      hasTextChanged = false;
    }
    // The wait is also what lets the loop yield while the text is empty; a bare continue would
    // spin forever within one frame.
    if (info.characterCount == 0) {
      co_await engine::WaitSeconds{EMPTY_TEXT_RETRY};
      continue;
    }
    factors.clear();
    order.clear();

    const int records = std::min(info.characterCount, static_cast<int>(info.characterInfo.size()));
    for (int i = 0; i < records; ++i) {
      const engine::TextCharacterInfo& c = info.characterInfo[static_cast<std::size_t>(i)];
      if (!c.isVisible) continue;
      const int m = c.materialReferenceIndex;
      const int v = c.vertexIndex;
      if (m < 0 || m >= static_cast<int>(cache.size()) || m >= info.materialCount()) continue;
      const engine::TextMeshInfo& cached = cache[static_cast<std::size_t>(m)];
      engine::TextMeshInfo& live = info.meshInfo[static_cast<std::size_t>(m)];
      // A quad is four vertices from v on, and it must fit in both the copy and the live mesh,
      // whose sizes can differ.
      if (v < 0 || v + 3 >= cached.vertexCount() || v + 3 >= live.vertexCount()) continue;
      const auto at = [v](int j) { return static_cast<std::size_t>(v + j); };

      // Corners 0 and 2 are diagonal, so their mean is the quad's middle: x of 10 and 30 gives 20.
      const engine::Vector3 centre{(cached.vertices[at(0)].x + cached.vertices[at(2)].x) / 2.f,
                                   (cached.vertices[at(0)].y + cached.vertices[at(2)].y) / 2.f, 0.f};
      // The index shifts each character along the curve and NormTime moves them all together: with
      // both multipliers at 1, character 2 at NormTime 0.5 reads the curve at 2.5. Spaces are
      // skipped above but still count in i. A curve value of 0.2 with _scale 1 gives factor 1.2; 0
      // leaves the size unchanged.
      const float value = _curveScale.Evaluate(_scaleMult * static_cast<float>(i) + _speedMultiplier * NormTime);
      const float factor = value * _scale + 1.f;
      factors.push_back(factor);
      order.push_back(static_cast<int>(factors.size()) - 1);

      for (int j = 0; j < 4; ++j) {
        engine::Vector3 p = cached.vertices[at(j)] - centre;
        // Scaling starts from the cached position, not the live one; otherwise the factors would
        // multiply up from frame to frame.
        live.vertices[at(j)] = p * factor + centre;
        // The reordering of the last pass moved these; each quad gets its own back.
        if (at(j) < cached.uvs0.size() && at(j) < live.uvs0.size()) live.uvs0[at(j)] = cached.uvs0[at(j)];
        if (at(j) < cached.colors32.size() && at(j) < live.colors32.size())
          live.colors32[at(j)] = cached.colors32[at(j)];
      }
    }

    // The largest characters are drawn last, on top.
    std::stable_sort(order.begin(), order.end(), [&factors](int a, int b) {
      // Order holds indices into factors: 1.2, 0.9, 1.1 sorts to 1, 2, 0. Being stable, the sort
      // keeps equal sizes in reading order.
      return factors[static_cast<std::size_t>(a)] < factors[static_cast<std::size_t>(b)];
    });
    for (int m = 0; m < info.materialCount(); ++m) {
      info.meshInfo[static_cast<std::size_t>(m)].SortQuads(order);
      label->UpdateGeometry(m);
    }
    label->UpdateVertexData();
    co_await engine::WaitEndOfFrame{};
  }
}

void TextFx_Scale::RemapReferences(const engine::CloneMap& map) { map.Remap(m_TextComponent); }

}  // namespace UI
