#pragma once
// The flask shelf: four coloured flasks on a 2x2 piece. A hit of a flask's colour (or any
// power-up hit) breaks one flask; the hit that breaks the last one ends the piece.

#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "gameplay/GPEs/GPEBase.h"

namespace engine {
class SpriteRenderer;
}

class FXColorizer;

namespace GPEs {

class MultiColorGPE : public GPEBase {
  ENGINE_COMPONENT(MultiColorGPE)

 public:
  class ColorFlask {
   public:
    engine::Ref<engine::SpriteRenderer> Sprite;
    engine::Ref<engine::SpriteRenderer> Shadow;
    // Carries the flask; the giggles turn it.
    engine::Ref<engine::Transform> Attach;
    TileColor _color = TileColor::Pink;
    float _destroyDelay = 0.25f;
    bool _isActive = true;

    bool IsActive() const { return _isActive; }
    TileColor Color() const { return _color; }
    // Whole again, showing the colour.
    void Init(TileColor color);
    // Breaks with a flash and a shrink (at once under instant play).
    void GetHit();
    void InstantHit();
  };

  static const int AddColor;

  engine::Ref<FXColorizer> _fxColorizer;
  std::vector<ColorFlask> _items;
  engine::Ref<engine::SpriteRenderer> _bottomRenderer;

  MultiColorGPE() = default;
  MultiColorGPE(const MultiColorGPE& other) = default;
  void RemapReferences(const engine::CloneMap& map) override;

  // The four flask colours a cell's colour scheme gives.
  static std::vector<TileColor> InterpretColorScheme(const std::optional<std::vector<TileColor>>& scheme);

  void Init(const Grid::Level::Cell& cell) override;
  bool CanBeHitByColor(TileColor color) override;
  void TakeAHit(std::optional<TileColor> color) override;
  static void Giggle(engine::Transform* tr, float torqueForce, float firstDuration, float rnd);
  // The level slides onto the screen: every flask swings.
  void OnLevelEnterOnScreen();
  void LateUpdate() override;

  // The colour name of each whole flask, "" for a broken one, joined with "|".
  std::string GetState() const;
  void RestoreState(const std::string& state);
};

}  // namespace GPEs
