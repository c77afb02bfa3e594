#pragma once
// The templates of the gameplay elements, as an editor would have laid them out: the visuals of
// the pieces that carry an element (colour blockers, flask shelf, crate stack, safe, television,
// toaster, golf ball, bushes, fireworks, soap), the gate, the disco line with its landing burst and the background
// cross-fade, each with its art, effects and animation states.

#include "board/Level.h"

namespace Grid {
class GarageDoorBlocker;
class LevelView;
class DiscoTrail;
}  // namespace Grid

namespace engine {
class GameObject;
}  // namespace engine

class GameManager;
class SpriteVisual;

namespace scenes {

// Gives the piece kinds their element templates and the board its gate, disco line and burst.
void BuildGameplayElements(Grid::LevelView& board, GameManager& game);

// The single templates, for the tests that check how an element looks and behaves.
SpriteVisual* BuildFlaskShelf();
SpriteVisual* BuildCrateStack();
SpriteVisual* BuildSafe();
SpriteVisual* BuildTelevision();
SpriteVisual* BuildToaster();
SpriteVisual* BuildGolfBall();
SpriteVisual* BuildBush(Grid::Level::Cell::TileItem kind);
SpriteVisual* BuildFirework(bool horizontal);
SpriteVisual* BuildSoap();
SpriteVisual* BuildColorBlocker(Grid::Level::Cell::TileItem kind, Grid::Level::Cell::TileColor color);
Grid::GarageDoorBlocker* BuildGate();
Grid::DiscoTrail* BuildDiscoLine();
// The burst where a disco line or a bonus trail lands.
engine::GameObject* BuildDiscoSelection();

}  // namespace scenes
