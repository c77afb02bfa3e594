#pragma once
// Cross-fades the background picture on every level load, cycling through its textures on two
// renderers that take turns.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine

namespace Grid {
class LevelView;
}

class BackgroundTransition : public engine::Component {
  ENGINE_COMPONENT(BackgroundTransition)

 public:
  // The shader property id of "_MainTex".
  static int MainTex();

  std::vector<std::shared_ptr<engine::Texture>> backgrounds;
  engine::Ref<engine::MeshRenderer> firstBackground;
  engine::Ref<engine::MeshRenderer> nextBackground;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Fades the texture in on the renderer whose turn it is and the other one out, over 1 s.
  void DOTransition(engine::Texture* texture);

 private:
  void OnLevelLoaded();

  bool _isNext = false;
  int _backgroundId = 0;
  engine::Ref<Grid::LevelView> _board;
  engine::EventToken _levelLoadedToken;
};
