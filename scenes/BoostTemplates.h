#pragma once
// The boosts as an editor would have set them: the four records with their texts and pictures,
// the visuals that the hammer, the laser pistol and the rocket fire on the board, the tornado's
// shaker, and the levels that introduce each boost.

class BoostController;
class GameManager;
class ItemVisual;

namespace engine {
class GameObject;
}

namespace scenes {

void BuildBoosts(BoostController& boosts, GameManager& game);

// The single templates, for the tests that check what a boost fires.
ItemVisual* BuildHammerVisual();
ItemVisual* BuildLaserPistolVisual();
ItemVisual* BuildRocketVisual();
engine::GameObject* BuildShaker();

}  // namespace scenes
