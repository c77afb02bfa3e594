// Panel as scripts see it.
#include "ui/Panel.h"

#include "script/interpreter/ICallable.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/ScriptCallbacks.h"

ZIBSCRIPT_REGISTER(UIPanel) {
  ZibScript::TypeBuilder<UI::Panel>("UI.Panel")
      .Base<engine::Component>()
      .Field("panel", &UI::Panel::panel)
      .Property("IsDisplayed", &UI::Panel::IsDisplayed)
      .Property("IsInit", &UI::Panel::IsInit)
      .Extension("Show", +[](UI::Panel& p) { p.Show(); })
      .Extension("Show", +[](UI::Panel& p, std::shared_ptr<ZibScript::ICallable> onDisplayed) {
        p.Show(UI::ScriptAction(std::move(onDisplayed)));
      })
      .Method("Hide", &UI::Panel::Hide)
      .Method("Disable", &UI::Panel::Disable)
      .Method("Init", &UI::Panel::Init)
      .Method("OnShow", &UI::Panel::OnShow)
      .Method("OnShowAnimationFinished", &UI::Panel::OnShowAnimationFinished)
      .Method("OnHide", &UI::Panel::OnHide);
}
