/*
 * Maps property names to functions that write one float into a game object. Register, Has and
 * Apply share a single table, which is filled with the built-in names on first use, so a
 * registration can also replace a built-in. Built-in setters do nothing on an object that lacks
 * the part they drive, and Apply still returns true because the name is known.
 */
#include "engine/anim/AnimationBindings.h"

#include <map>
#include <optional>

#include "engine/GameObject.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/draw/SpriteRenderer.h"

namespace engine {

namespace {

using Setter = AnimationBindings::Setter;

// Adds one setter per axis: "pivot" with 2 axes gives "pivot.x" and "pivot.y". Each reads the
// whole vector, changes one component and writes it back, so localPosition.y = 5 turns (1, 2, 3)
// into (1, 5, 3). An empty optional from get means the object has no such value, and set is then
// not called.
template <class Get, class Set>
void AddAxes(std::map<std::string, Setter>& m, const std::string& base, int axes, Get get, Set set) {
  static const char* NAMES[] = {".x", ".y", ".z"};
  for (int i = 0; i < axes; ++i) {
    // Captures by value, since the setters outlive this call.
    m[base + NAMES[i]] = [=](GameObject& go, float v) {
      auto value = get(go);
      if (!value) return;
      auto copy = *value;
      copy[i] = v;
      set(go, copy);
    };
  }
}

// Null for an object whose transform is not a RectTransform.
RectTransform* Rect(GameObject& go) { return dynamic_cast<RectTransform*>(go.transform()); }

std::map<std::string, Setter>& Table() {
  static std::map<std::string, Setter> table = [] {
    std::map<std::string, Setter> m;
    using V3 = std::optional<Vector3>;
    using V2 = std::optional<Vector2>;
    AddAxes(m, "localPosition", 3, [](GameObject& g) { return V3(g.transform()->localPosition()); },
            [](GameObject& g, Vector3 v) { g.transform()->SetLocalPosition(v); });
    AddAxes(m, "localScale", 3, [](GameObject& g) { return V3(g.transform()->localScale()); },
            [](GameObject& g, Vector3 v) { g.transform()->SetLocalScale(v); });
    AddAxes(m, "localEulerAngles", 3, [](GameObject& g) { return V3(g.transform()->localEulerAngles()); },
            [](GameObject& g, Vector3 v) { g.transform()->SetLocalEulerAngles(v); });
    auto rect2 = [&m](const std::string& name, Vector2 (RectTransform::*get)() const,
                      void (RectTransform::*set)(Vector2)) {
      // set uses Rect(g) without a null test because AddAxes calls it only after get returned a
      // value.
      AddAxes(m, name, 2, [get](GameObject& g) { RectTransform* r = Rect(g); return r ? V2((r->*get)()) : V2(); },
              [set](GameObject& g, Vector2 v) { (Rect(g)->*set)(v); });
    };
    rect2("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
    rect2("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
    rect2("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin);
    rect2("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax);
    rect2("pivot", &RectTransform::pivot, &RectTransform::SetPivot);
    m["active"] = [](GameObject& g, float v) {
      // Curves yield fractions, so anything above 0.5 counts as on and 0.5 itself as off.
      // SetActive is called only on a change, not on every sample.
      bool on = v > 0.5f;
      if (g.activeSelf() != on) g.SetActive(on);
    };
    static const char* CHANNELS[] = {"color.r", "color.g", "color.b", "color.a"};
    for (int i = 0; i < 4; ++i) {
      m[CHANNELS[i]] = [i](GameObject& g, float v) {
        if (Graphic* graphic = g.GetComponent<Graphic>()) graphic->color[i] = v;
        else if (SpriteRenderer* sprite = g.GetComponent<SpriteRenderer>()) sprite->color[i] = v;
      };
    }
    m["alpha"] = [](GameObject& g, float v) {
      if (CanvasGroup* group = g.GetComponent<CanvasGroup>()) group->alpha = v;
    };
    return m;
  }();
  return table;
}

}  // namespace

void AnimationBindings::Register(const std::string& property, Setter setter) { Table()[property] = std::move(setter); }

bool AnimationBindings::Has(const std::string& property) { return Table().count(property) != 0; }

bool AnimationBindings::Apply(GameObject& target, const std::string& property, float value) {
  auto it = Table().find(property);
  if (it == Table().end()) return false;
  it->second(target, value);
  return true;
}

}  // namespace engine
