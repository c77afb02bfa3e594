#pragma once
// The bar in the top bar that measures the player's path against the path lengths that earn
// power-ups: a fill, the length, and one tick per threshold. Built and listening while enabled.

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/NotCopied.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
class Slider;
class Sprite;
class TextLabel;
}  // namespace engine

namespace Grid {
class LevelView;
}

namespace UI {

class PetitTaquet;

class PathPUBar : public engine::Component {
  ENGINE_COMPONENT(PathPUBar)

 public:
  PathPUBar() = default;

  // The tick copied for each threshold.
  engine::Ref<PetitTaquet> petitTaquetTemplate;

  void OnPathCountChanged(int count);
  // Drops the ticks and stops listening to the path length.
  void OnHide();

  void RefreshHighestMatchCount();
  void InitPetitTaquets();
  void ClearPetitTaquets();
  void SetFillBarProgression(int count, bool instant);
  void HighlightPetitTaquet(int count);
  // 0 is the bar's centre, the highest threshold its right end.
  float ComputePetitTaquetX(int matchCount) const;

  const std::vector<engine::Ref<PetitTaquet>>& PetitTaquets() const { return _petitTaquets; }
  int HighestMatchCount() const { return _highestMatchCount; }
  bool IsBlinking() const { return _blinkBarTween.IsActive(); }

  void OnEnable() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  friend class UITemplates;
  engine::Ref<engine::Slider> _fillBar;
  engine::Ref<engine::Image> _fillImage;
  engine::Ref<engine::TextLabel> _counter;
  engine::Ref<engine::RectTransform> _barRT;
  engine::Ref<engine::RectTransform> _mininmumBarBG;
  engine::Ref<engine::ParticleSystem> _particle;
  engine::Sprite* _notEnoughSprite = nullptr;
  engine::Sprite* _normalSprite = nullptr;
  engine::Sprite* _fullSprite = nullptr;
  engine::NotCopied<std::vector<engine::Ref<PetitTaquet>>> _petitTaquets;
  engine::NotCopied<bool> _hasTickList{false};
  engine::NotCopied<int> _highestMatchCount{0};
  engine::NotCopied<engine::Tween> _fillBarTween;
  engine::NotCopied<engine::Tween> _blinkBarTween;
  engine::NotCopied<int> _lastCount{0};
  engine::NotCopied<bool> _desintegrate{false};
  engine::NotCopied<engine::Ref<Grid::LevelView>> _board;
  engine::NotCopied<engine::EventToken> _pathToken{};

  void Unsubscribe();
};

}  // namespace UI
