#pragma once
// The boosts as an editor would have set them: the four records with their texts and pictures,
// the visuals that the hammer, the laser pistol and the rocket fire on the board, and the
// tornado's shaker. The levels that introduce each boost are in the apparition values.

class BoostController;
class ItemVisual;

namespace engine {
class GameObject;
}

namespace scenes {

void BuildBoosts(BoostController& boosts);

// The single templates, for the tests that check what a boost fires.
ItemVisual* BuildHammerVisual();
ItemVisual* BuildLaserPistolVisual();
ItemVisual* BuildRocketVisual();
engine::GameObject* BuildShaker();

}  // namespace scenes
