// Panel as scripts see it.
#include "ui/Panel.h"

#include "script/interpreter/ICallable.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/ScriptCallbacks.h"
#include "ui/TextFx_Warp.h"

// Gives scripts the panel's state, its show and hide calls and its overridable steps. Show comes
// in two forms, with and without a callback, because a C++ default argument is not part of a
// method pointer.
ZIBSCRIPT_REGISTER(UIPanel) {
  // The virtual steps are bound by member pointer, so a script call on a derived panel reaches its
  // override.
  ZibScript::TypeBuilder<UI::Panel>("UI.Panel")
      .Base<engine::Component>()
      .Field("panel", &UI::Panel::panel)
      .Property("IsDisplayed", &UI::Panel::IsDisplayed)
      .Property("IsInit", &UI::Panel::IsInit)
      .Extension("Show", +[](UI::Panel& p) { p.Show(); })
      .Extension("Show", +[](UI::Panel& p, std::shared_ptr<ZibScript::ICallable> onDisplayed) {
        // Wraps the script callable as the std::function that Show expects.
        p.Show(UI::ScriptAction(std::move(onDisplayed)));
      })
      .Method("Hide", &UI::Panel::Hide)
      .Method("Disable", &UI::Panel::Disable)
      .Method("Init", &UI::Panel::Init)
      .Method("OnShow", &UI::Panel::OnShow)
      .Method("OnShowAnimationFinished", &UI::Panel::OnShowAnimationFinished)
      .Method("OnHide", &UI::Panel::OnHide)
      .Field("_titleWarp", &UI::Panel::_titleWarp)
      .Unreachable({"blurMaterial"}, "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet")
      .Unreachable({"closeBackButton"}, "interface engine types (rect transforms, labels, canvas groups, buttons, canvas scalers) have no script type yet");
}
