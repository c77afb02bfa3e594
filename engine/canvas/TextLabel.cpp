/*
 * Regenerates the text layout when its inputs differ from the last build, and keeps two copies of
 * the quads. _info is the working copy callers may edit, and _drawn is the one drawnMeshes hands
 * out. UpdateVertexData and UpdateGeometry carry edits from the first to the second, while
 * ForceMeshUpdate overwrites both.
 */
#include "engine/canvas/TextLabel.h"

#include <stdexcept>

#include "engine/canvas/RectTransform.h"

namespace engine {

Event<TextLabel*>& TextLabel::OnTextChanged() {
  // One event shared by all labels, created on first use.
  static Event<TextLabel*> changed;
  return changed;
}

TextSettings TextLabel::Settings() const {
  TextSettings s;
  s.text = text;
  s.font = font;
  s.fontSize = fontSize;
  s.color = color;
  s.alignment = alignment;
  s.richText = richText;
  s.wordWrapping = enableWordWrapping;
  if (RectTransform* rt = rectTransform()) s.rect = rt->rect();
  return s;
}

bool TextLabel::SettingsChanged() const {
  // Asked for every label every frame: compared in place rather than copied into settings.
  if (!_everBuilt || fontSize != _built.fontSize || !(color == _built.color) || alignment != _built.alignment ||
      richText != _built.richText || enableWordWrapping != _built.wordWrapping || text != _built.text ||
      font != _built.font)
    return true;
  RectTransform* rt = rectTransform();
  return !((rt ? rt->rect() : Rect()) == _built.rect);
}

void TextLabel::ForceMeshUpdate() {
  _built = Settings();
  TextGenerator::Generate(_built, _info);
  _drawn = _info.meshInfo;
  // Set before the event is raised, so a handler that calls textInfo() does not start another
  // build.
  _everBuilt = true;
  havePropertiesChanged = false;
  OnTextChanged().Invoke(this);
}

bool TextLabel::NeedsRebuild() const { return Graphic::NeedsRebuild() || havePropertiesChanged || SettingsChanged(); }

void TextLabel::RebuildIfNeeded() {
  // Kept apart from Graphic's own reasons to rebuild: those alone must not regenerate the text,
  // which would discard vertex edits.
  const bool layout = havePropertiesChanged || SettingsChanged();
  if (layout || Graphic::NeedsRebuild()) Rebuild();
  if (layout) ForceMeshUpdate();
}

TextInfo& TextLabel::textInfo() {
  // Only the first call builds; later property changes appear after RebuildIfNeeded or
  // ForceMeshUpdate.
  if (!_everBuilt) ForceMeshUpdate();
  return _info;
}

void TextLabel::UpdateVertexData() { _drawn = _info.meshInfo; }

void TextLabel::UpdateGeometry(int materialIndex) {
  if (materialIndex < 0 || materialIndex >= _info.materialCount()) throw std::out_of_range("No such text material");
  if (_drawn.size() != _info.meshInfo.size()) _drawn.resize(_info.meshInfo.size());
  _drawn[static_cast<std::size_t>(materialIndex)] = _info.meshInfo[static_cast<std::size_t>(materialIndex)];
}

TextBounds TextLabel::textBounds() { return TextGenerator::Bounds(textInfo()); }

const std::vector<TextMeshInfo>& TextLabel::drawnMeshes() {
  if (!_everBuilt) ForceMeshUpdate();
  return _drawn;
}

Vector2 TextLabel::GetPreferredValues() const { return TextGenerator::PreferredSize(Settings()); }

}  // namespace engine
