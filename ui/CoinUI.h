#pragma once
// A coin icon that flashes once when it starts.

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
}

namespace UI {

class CoinUI : public engine::Component {
  ENGINE_COMPONENT(CoinUI)

 public:
  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  friend class UITemplates;
  engine::Ref<engine::Image> _glow;
  engine::Ref<engine::Image> _coin;
};

}  // namespace UI
