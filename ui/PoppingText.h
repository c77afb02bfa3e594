#pragma once
// A short floating text with an optional icon: it fades in, pops to full size, rises a little
// and fades out, then destroys itself (1.1 s in all).

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class Sprite;
class TextLabel;
}  // namespace engine

namespace UI {

class PoppingText : public engine::Component {
  ENGINE_COMPONENT(PoppingText)
  friend class FlyToUITemplates;

 public:
  PoppingText() = default;
  PoppingText(const PoppingText& other) = default;
  ~PoppingText() override = default;

  // The icon shows exactly when a sprite is given.
  void Show(const std::string& text, engine::Sprite* sprite);

  engine::TextLabel* Text() const { return _text.Get(); }
  engine::Image* Image() const { return _image.Get(); }
  engine::Graphic* Outline() const { return _outline.Get(); }
  engine::CanvasGroup* Group() const { return _canvasGroup.Get(); }

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Ref<engine::Image> _image;      // may be absent
  engine::Ref<engine::Graphic> _outline;  // drawn behind the text; may be absent
  engine::Ref<engine::TextLabel> _text;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace UI
