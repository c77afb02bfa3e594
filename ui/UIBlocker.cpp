/*
 * Counts requests to block clicks and keeps the blocking image enabled while some remain. Show
 * adds a request and its press action, Hide removes one, and the image's button, bound in Start,
 * runs the collected actions.
 */
#include "ui/UIBlocker.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"

namespace UI {

void UIBlocker::Show(std::function<void()> onClick) {
  ++requestCount;
  engine::Image* image = _bgImage.Get();
  // The image's state, not the count, decides whether this is a first request; actions left from
  // an earlier showing are dropped here, since Hide keeps them.
  if (!image || !image->enabled()) {
    _onClick.clear();
    if (onClick) _onClick.push_back(std::move(onClick));
    if (image) image->SetEnabled(true);
  } else if (onClick) {
    _onClick.push_back(std::move(onClick));
  }
}

void UIBlocker::Hide() {
  --requestCount;
  // After two Show calls the first Hide leaves 1 and the image stays on.
  if (requestCount <= 0) {
    requestCount = 0;
    if (engine::Image* image = _bgImage.Get()) image->SetEnabled(false);
  }
}

bool UIBlocker::IsActive() const {
  engine::Image* image = _bgImage.Get();
  return image && image->enabled();
}

void UIBlocker::OnClick() {
  // A press action may show or hide the blocker again.
  std::vector<std::function<void()>> actions = _onClick;
  for (auto& action : actions) {
    if (action) action();
  }
}

void UIBlocker::Start() {
  engine::Image* image = _bgImage.Get();
  if (!image) return;
  engine::Button* button = image->gameObject()->GetComponent<engine::Button>();
  if (!button) return;
  engine::Ref<UIBlocker> self(this);
  button->onClick.Subscribe([self] {
    if (UIBlocker* blocker = self.Get()) blocker->OnClick();
  }, this);
}

void UIBlocker::RemapReferences(const engine::CloneMap& map) { map.Remap(_bgImage); }

}  // namespace UI
