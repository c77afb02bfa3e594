/*
 * Fills a prebuilt text object and starts all its tweens in one call, their delays making them
 * play as one sequence. Parts that are absent are skipped, and the tweens are linked to the object
 * they animate. The object destroys itself, so a caller must not keep a plain pointer to it.
 */
#include "ui/PoppingText.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/draw/Sprite.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"

namespace UI {

void PoppingText::Show(const std::string& text, engine::Sprite* sprite) {
  engine::GameObject* go = gameObject();
  if (engine::TextLabel* label = _text.Get()) label->text = text;
  if (engine::Image* image = _image.Get()) {
    image->gameObject()->SetActive(sprite != nullptr);
    image->sprite = sprite;
  }
  if (engine::Graphic* outline = _outline.Get()) {
    // An outline drawn as a label of its own carries the same text.
    if (auto* outlineLabel = dynamic_cast<engine::TextLabel*>(outline)) outlineLabel->text = text;
    // Gone at 0.8 s, just as the whole group starts to fade.
    engine::RenderTweens::Fade(outline, 0.f, 0.2f).SetDelay(0.6f).SetLink(go);
  }
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    engine::RenderTweens::Fade(group, 1.f, 0.15f).SetLink(go);
    engine::RenderTweens::Fade(group, 0.f, 0.3f)
        .SetDelay(0.8f)
        .SetLink(go)
        .OnComplete([self = engine::Ref<engine::GameObject>(go)] {
          if (engine::GameObject* alive = self.Get()) engine::Destroy(alive);
        });
  } else {
    // Without a group there is no fade to wait for, so a timer matches its end: 0.8 + 0.3 = 1.1 s.
    engine::Destroy(go, 1.1f);
  }
  engine::Transform* t = transform();
  engine::TransformTweens::Scale(t, 1.f, 0.3f).From(0.5f).SetEase(engine::Ease::OutBack).SetLink(go);
  // The target height is fixed now, so place the object before calling Show.
  engine::TransformTweens::MoveY(t, t->position().y + 50.f, 0.8f).SetDelay(0.15f).SetEase(engine::Ease::OutQuad).SetLink(go);
}

void PoppingText::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_image);
  map.Remap(_outline);
  map.Remap(_text);
  map.Remap(_canvasGroup);
}

}  // namespace UI
