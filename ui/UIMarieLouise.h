#pragma once
// One tutorial overlay: a dark mat with a window over the focus rectangle and a caption. Copied
// from a template, destroyed when closed.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine

namespace UI {

class UITutoSetter;

class UIMarieLouise : public engine::Component {
  ENGINE_COMPONENT(UIMarieLouise)
  friend class TutoOverlayTemplates;

 public:
  using CloseCallback = std::function<void(UIMarieLouise*)>;

  // How long after the overlay appears a tap may close it.
  static constexpr float CLICKABLE_DELAY = 0.5f;

  // The mat; the pieces of the mat around the window take its colour.
  engine::Ref<engine::Image> bgImage;

  void Show(UITutoSetter* setter, const std::string& text, float delay, CloseCallback onCloseCallback,
            float fadeDuration, float bgAlpha, bool isClickable);
  void OnClick();
  void Close();

  bool IsClickable() const { return _clickable; }
  engine::RectTransform* MaskRT() const { return _uiMaskRT.Get(); }
  engine::RectTransform* TextContainerRT() const { return _uiTextContainerRT.Get(); }
  engine::TextLabel* CaptionText() const { return _captionText.Get(); }
  engine::CanvasGroup* UICanvasGroup() const { return _uiCanvasGroup.Get(); }

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ShowVisual(UITutoSetter* setter, std::string text, CloseCallback onCloseCallback, float fadeDuration,
                  bool isClickable);
  void SetMatColor(float alpha);

  engine::Ref<engine::CanvasGroup> _uiCanvasGroup;
  engine::Ref<engine::RectTransform> _uiMaskRT;
  engine::Ref<engine::RectTransform> _uiTextContainerRT;
  engine::Ref<engine::TextLabel> _captionText;
  // The other three sides of the mat around the window; each is also a tap target.
  std::vector<engine::Ref<engine::Image>> _matParts;
  CloseCallback _onCloseCallback;
  bool _clickable = false;
  bool _closed = false;
};

}  // namespace UI
