// WellDonePanel as scripts see it.
#include "ui/WellDonePanel.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/CanvasGroup.h"
#include "script/interpreter/ICallable.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/ScriptCallbacks.h"

// Show is bound as an extension because it takes a std::function: the lambda turns the script's
// callable into one before forwarding. No default is declared for either argument, so scripts pass
// the callback and the duration explicitly.
ZIBSCRIPT_REGISTER(WellDonePanel) {
  ZibScript::TypeBuilder<UI::WellDonePanel>("UI.WellDonePanel")
      .Base<engine::Component>()
      .Field("WellDoneRoot", &UI::WellDonePanel::WellDoneRoot)
      .Extension("Show", +[](UI::WellDonePanel& p, std::shared_ptr<ZibScript::ICallable> onComplete, float duration) {
        p.Show(UI::ScriptAction(std::move(onComplete)), duration);
      })
      .Method("OnClick_Skip", &UI::WellDonePanel::OnClick_Skip);
}
