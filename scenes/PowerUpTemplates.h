#pragma once
// The power-up visuals as an editor would have set them up: the bomb's round blast, the disco
// ball's timing, the guided power-up's picture, and one visual per pair of the combination
// table, each with its patterns, rockets and disco substitutes.

class GameManager;
class SpriteVisual;

namespace scenes {

// Gives the bomb, the disco ball and the guided power-up their templates and every combination
// its visual; the fireworks' templates must exist already.
void BuildPowerUps(GameManager& game);

SpriteVisual* BuildBomb();
SpriteVisual* BuildDiscoBall();
SpriteVisual* BuildGuidedPowerUp();

}  // namespace scenes
