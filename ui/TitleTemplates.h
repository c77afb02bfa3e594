#pragma once
// The game's bendable title as an editor would have set it up: a grid mesh over the title
// picture, drawn by a CustomGUI, wobbling through a band-and-squash when it moves.

namespace engine {
class Transform;
}

namespace UI {

class CustomGUI;

class TitleTemplates {
 public:
  // Columns and rows of the title's grid: enough for a smooth bend.
  static constexpr int GRID_COLUMNS = 32;
  static constexpr int GRID_ROWS = 8;

  // The title graphic centred in `parent`, `width` wide, as high as the picture's shape wants.
  static CustomGUI* BuildGameTitle(engine::Transform* parent, float width);
};

}  // namespace UI
