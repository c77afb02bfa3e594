// UIBlocker as scripts see it.
#include "ui/UIBlocker.h"

#include "script/interpreter/ICallable.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/ScriptCallbacks.h"

// Registers the blocker under the script name UI.UIBlocker, with Show in two forms because a
// script may pass a press action or none.
ZIBSCRIPT_REGISTER(UIBlocker) {
  ZibScript::TypeBuilder<UI::UIBlocker>("UI.UIBlocker")
      .Base<engine::Component>()
      .Field("requestCount", &UI::UIBlocker::requestCount)
      .Extension("Show", +[](UI::UIBlocker& blocker) { blocker.Show(); })
      .Extension("Show", +[](UI::UIBlocker& blocker, std::shared_ptr<ZibScript::ICallable> onClick) {
        // The script's callable is wrapped as a native action, so Show stores both kinds alike.
        blocker.Show(UI::ScriptAction(std::move(onClick)));
      })
      .Method("Hide", &UI::UIBlocker::Hide)
      .Property("IsActive", &UI::UIBlocker::IsActive)
      .Method("OnClick", &UI::UIBlocker::OnClick);
}
