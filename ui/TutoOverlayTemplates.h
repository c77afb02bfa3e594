#pragma once
// The tutorial overlay's template, the in-level screen's two anchor pairs, the manager that
// uses them and the grid display that dims around the board, as an editor would have laid them
// out.

namespace engine {
class Transform;
}

namespace UI {

class GridDisplay;
class RuzizAdodedIvoriva;
class UIController;
class UIMarieLouise;
class UITutoSetter;

class TutoOverlayTemplates {
 public:
  // Reference size of the window in the template; the setter's focus rectangle resizes it.
  static constexpr float WINDOW_SIZE = 400.f;
  // How far the mat reaches beyond the window on every side.
  static constexpr float MAT_REACH = 10000.f;
  // The window's rounded corners: the radius of the boost bar's frame.
  static constexpr float WINDOW_CORNER = 32.f;

  // The manager with its template (under `holder`) and the setters laid out in `ingameScreen`.
  static RuzizAdodedIvoriva* Build(engine::Transform* ingameScreen, engine::Transform* holder);
  // An inactive overlay template: a mat with a window, a caption box, a canvas group; every
  // side of the mat is a tap target bound to UIMarieLouise::OnClick.
  static UIMarieLouise* BuildOverlay(engine::Transform* holder);
  // A full-size setter under `parent`; its rectangles are placed by the caller.
  static UITutoSetter* BuildSetter(const char* name, engine::Transform* parent);

  // Grey level of the dimmed interface.
  static constexpr float DIMM_VALUE = 0.45f;
  // Half the side of the dimming quad, in world units: wider than any board's view.
  static constexpr float FADE_REACH = 100.f;
  // The grid display of the game scene, with the dimming quad in the world, and the dimmable
  // materials given to the in-level bars' pictures and texts and to the goal tiles' templates.
  // What the player taps (buttons and what lies on them) keeps its own look.
  static GridDisplay* BuildGridDisplay(UIController* ui);
};

}  // namespace UI
