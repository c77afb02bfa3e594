#pragma once
// The tutorial overlay's template, the in-level screen's two anchor pairs and the manager that
// uses them, as an editor would have laid them out.

namespace engine {
class Transform;
}

namespace UI {

class RuzizAdodedIvoriva;
class UIMarieLouise;
class UITutoSetter;

class TutoOverlayTemplates {
 public:
  // Reference size of the window in the template; the setter's focus rectangle resizes it.
  static constexpr float WINDOW_SIZE = 400.f;
  // How far the mat reaches beyond the window on every side.
  static constexpr float MAT_REACH = 10000.f;

  // The manager with its template (under `holder`) and the setters laid out in `ingameScreen`.
  static RuzizAdodedIvoriva* Build(engine::Transform* ingameScreen, engine::Transform* holder);
  // An inactive overlay template: a mat with a window, a caption box, a canvas group; every
  // side of the mat is a tap target bound to UIMarieLouise::OnClick.
  static UIMarieLouise* BuildOverlay(engine::Transform* holder);
  // A full-size setter under `parent`; its rectangles are placed by the caller.
  static UITutoSetter* BuildSetter(const char* name, engine::Transform* parent);
};

}  // namespace UI
