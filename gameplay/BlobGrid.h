#pragma once
// The jelly look of the covering surface: short-lived circular waves started where the surface
// is touched, cleared or crossed, handed every frame to the surface's material as up to 16
// vectors, with a keyword naming how many slots are in use.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/NotCopied.h"
#include "engine/Math.h"

namespace engine {
class Material;
}

namespace Grid {

class BlobGrid : public engine::Component {
  ENGINE_COMPONENT(BlobGrid)

 public:
  // Shared between the list and the wave's tweens.
  struct BounceParams {
    engine::Vector2 Pos{0.f, 0.f};
    float Radius = 1.f;
    float Strength = 0.f;
    engine::Vector4 toVector4() const { return engine::Vector4(Pos.x, Pos.y, Radius, Strength); }
  };

  static constexpr int MAX_BOUNCES = 16;
  static inline const BounceParams nullBounce{engine::Vector2(1000.f, 1000.f), 1.f, 0.f};

  engine::NotCopied<engine::Material*> BlobMaterial{nullptr};
  engine::NotCopied<std::vector<std::shared_ptr<BounceParams>>> Bounces;

  BlobGrid() = default;
  BlobGrid(const BlobGrid& other) = default;

  void Awake() override;
  void LateUpdate() override;

  // Starts a wave unless `limit` waves are already live.
  void Bounce(engine::Vector2 position, float radius, float strength, float impact, int bounces, float decay,
              float timeDecay, int limit);
  int bounceCount() const { return _bounceCount; }
  // Maps a wave count to a variant and switches the keyword when the variant changes.
  void SetBounceCount(int count);
  // 0, 1, 2, 4, 8 or 16.
  static int toVariant(int count);
  bool isDirty() const { return _isDirty; }

 private:
  engine::NotCopied<int> _bounceCount{0};
  engine::NotCopied<bool> _isDirty{false};
};

}  // namespace Grid
