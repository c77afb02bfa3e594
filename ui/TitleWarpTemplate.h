#pragma once
// The bend that the titles of popups, panels and the quest reward screen carry: an arch over
// the title's width, and a grow-in that pops each character past its size and back.

namespace engine {
class TextLabel;
}

namespace UI {

class TextFx_Warp;

class TitleWarpTemplate {
 public:
  // Height of the arch for a title 850 units wide; wider titles bend more.
  static constexpr float ARCH_HEIGHT = 60.f;

  // A warp on the label's object. `grown` starts it with every character at full size (titles
  // that only bend); otherwise the characters wait for the grow-in.
  static TextFx_Warp* AddTo(engine::TextLabel* label, bool grown = true);
};

}  // namespace UI
