#pragma once
// A rich-text label. The text is laid out again at the next canvas update whenever one of its
// settings, its colour or its rectangle changed, or havePropertiesChanged is set; every layout
// raises the global OnTextChanged notification. Effects may edit the working vertex arrays in
// textInfo() and push them to what is drawn with UpdateVertexData or UpdateGeometry.

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/NotCopied.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/TextGenerator.h"
#include "engine/canvas/TextInfo.h"

namespace engine {

class TextLabel : public Graphic, public ILayoutElement {
  KindMark _layoutSource{this, ComponentKind::LayoutSource};
  ENGINE_COMPONENT_KIND(TextLabel, TextLabel)
  ENGINE_COMPONENT(TextLabel)

 public:
  TextLabel() = default;
  ~TextLabel() override = default;

  std::string text;
  std::string font = "default";
  float fontSize = 36.f;
  TextAlignment alignment = TextAlignment::TopLeft;
  bool richText = true;
  bool enableWordWrapping = true;
  // Set to lay the text out again at the next update even when nothing else changed.
  NotCopied<bool> havePropertiesChanged{false};

  // The laid-out text (laid out first if it never was). The mesh arrays may be edited.
  TextInfo& textInfo();
  // Lays the text out now and raises OnTextChanged.
  void ForceMeshUpdate();
  // Pushes every material's working arrays to what is drawn.
  void UpdateVertexData();
  // Pushes one material's arrays.
  void UpdateGeometry(int materialIndex);
  TextBounds textBounds();
  // What is drawn, per material.
  const std::vector<TextMeshInfo>& drawnMeshes();

  Vector2 GetPreferredValues() const;
  float preferredWidth() const override { return GetPreferredValues().x; }
  float preferredHeight() const override { return GetPreferredValues().y; }

  void RebuildIfNeeded() override;
  bool NeedsRebuild() const override;
  static Event<TextLabel*>& OnTextChanged();

 protected:
  void OnPopulateMesh(VertexHelper& vh) override { vh.Clear(); }

 private:
  TextSettings Settings() const;
  // Whether the settings differ from those of the last layout.
  bool SettingsChanged() const;
  NotCopied<TextInfo> _info;
  NotCopied<std::vector<TextMeshInfo>> _drawn;
  NotCopied<TextSettings> _built;
  NotCopied<bool> _everBuilt{false};
};

}  // namespace engine
