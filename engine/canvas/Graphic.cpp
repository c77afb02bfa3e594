/*
 * Builds a graphic's mesh on demand and runs its tint fades, two paths that stay apart. Asking for
 * the mesh goes through NeedsRebuild to Rebuild, which has OnPopulateMesh fill it and then records
 * the colour and inputs it was built from. Fades change the tint alone, advanced by Update, and so
 * leave the mesh as it is.
 */
#include "engine/canvas/Graphic.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/draw/Texture.h"

namespace engine {

Texture* Graphic::defaultWhiteTexture() { return Texture::whiteTexture(); }

Texture* Graphic::mainTexture() const { return defaultWhiteTexture(); }

Canvas* Graphic::canvas() const {
  // Parents, canvases and their enabling all change the hierarchy version.
  if (_canvasVersion == World::UIHierarchyVersion()) return _canvas;
  // A search that finds no canvas is cached too, so the climb isn't repeated until the version
  // changes.
  _canvas = nullptr;
  for (Transform* t = transform(); t && !_canvas; t = t->parent()) _canvas = Canvas::EnabledCanvasOn(t->gameObject());
  _canvasVersion = World::UIHierarchyVersion();
  return _canvas;
}

bool Graphic::Raycast(const Vector3& worldPoint) const {
  RectTransform* rt = rectTransform();
  return rt && rt->ContainsWorldPoint(worldPoint);
}

const VertexHelper& Graphic::mesh() {
  RebuildIfNeeded();
  return _mesh;
}

void Graphic::Rebuild() {
  _mesh.Clear();
  OnPopulateMesh(_mesh);
  // Colour is a plain public field, so a change to it is noticed by comparing it with this copy.
  _builtColor = color;
  _verticesDirty = false;
  RememberInputs();
}

bool Graphic::NeedsRebuild() const {
  return _verticesDirty || AlwaysRebuild() || !(color == _builtColor) || InputsChanged();
}

void Graphic::RebuildIfNeeded() {
  if (NeedsRebuild()) Rebuild();
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Color32 c(color);
  vh.AddVert({r.xMin(), r.yMin(), 0.f}, c, {0.f, 0.f});
  vh.AddVert({r.xMin(), r.yMax(), 0.f}, c, {0.f, 1.f});
  vh.AddVert({r.xMax(), r.yMax(), 0.f}, c, {1.f, 1.f});
  vh.AddVert({r.xMax(), r.yMin(), 0.f}, c, {1.f, 0.f});
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
  Color to = useAlpha ? target : Color(target.r, target.g, target.b, _tint.a);
  // Starting from the present tint lets a new fade take over a running one without a jump.
  _tintFrom = _tint;
  _tintTo = to;
  _tintElapsed = 0.f;
  _tintDuration = duration;
  _tintUnscaled = ignoreTimeScale;
  if (duration <= 0.f) {
    _tint = to;
    _tintDuration = 0.f;
  } else {
    // Update puts itself to sleep when no fade runs; without this call the new fade might never
    // advance.
    WakeCallback(UPDATE);
  }
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  Color to = _tint;
  to.a = alpha;
  CrossFadeColor(to, duration, ignoreTimeScale, true);
}

void Graphic::Update() {
  if (_tintDuration <= 0.f) {
    // Most graphics never fade: the frame loop leaves them until a fade starts.
    IdleCallback(UPDATE);
    return;
  }
  _tintElapsed += _tintUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
  float t = Mathf::Clamp01(_tintElapsed / _tintDuration);
  _tint = Color::Lerp(_tintFrom, _tintTo, t);
  // A zero duration marks the fade as finished, and the next Update then goes idle.
  if (t >= 1.f) _tintDuration = 0.f;
}

}  // namespace engine
