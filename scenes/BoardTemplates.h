#pragma once
// The board's templates and drawing objects, as an editor would have set them: the cell and the
// piece templates, the piece visuals of every kind, the tiled surfaces and the background quad.

class GameManager;

namespace Grid {
class LevelView;
}

namespace scenes {

// Fills the board with its templates and surfaces, and the item table with its visuals.
void BuildBoard(Grid::LevelView& board, GameManager& game);

}  // namespace scenes
