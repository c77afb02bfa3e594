#pragma once
// The full-screen click blocker: a transparent image that catches the pointer while at least
// one request holds it.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
}

namespace UI {

class UIBlocker : public engine::Component {
  ENGINE_COMPONENT(UIBlocker)

 public:
  int requestCount = 0;

  // One more request. The first one shows the blocker with its press action; later ones add
  // theirs, run in order on a press.
  void Show(std::function<void()> onClick = nullptr);
  // One request fewer; hidden once none is left. Never below zero.
  void Hide();
  bool IsActive() const;
  // What a press on the blocker does.
  void OnClick();

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  friend class UITemplates;
  engine::Ref<engine::Image> _bgImage;
  std::vector<std::function<void()>> _onClick;
};

}  // namespace UI
