#pragma once
// The power-up visuals as an editor would have set them up: the bomb's round blast, the disco
// ball's timing, the guided power-up's flyers, and one visual per pair of the combination
// table, each with its patterns, rockets and disco substitutes.

#include "engine/GameObject.h"

class GameManager;
class SpriteVisual;

namespace scenes {

// Gives the bomb, the disco ball and the guided power-up their templates and every combination
// its visual; the fireworks' templates must exist already.
void BuildPowerUps(GameManager& game);

SpriteVisual* BuildBomb();
SpriteVisual* BuildDiscoBall();
SpriteVisual* BuildGuidedPowerUp();
// Where a pre-level power-up shows up over the board.
engine::GameObject* BuildPowerUpAppear();
// The bursts of the covering surfaces when they are cleared.
void BuildSurfaceBursts(GameManager& game);

}  // namespace scenes
