// PopUpBoostUnlocked as scripts see it.
#include "ui/PopUpBoostUnlocked.h"

#include <memory>

#include "engine/GameObject.h"
#include "script/interpreter/ICallable.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/ScriptCallbacks.h"

ZIBSCRIPT_REGISTER(PopUpBoostUnlocked) {
  using P = UI::PopUpBoostUnlocked;
  ZibScript::TypeBuilder<P>("UI.PopUpBoostUnlocked")
      .Base<UI::PopUp>()
      .Constant("FLIGHT_DELAY", P::FLIGHT_DELAY)
      .Constant("INPUT_BLOCK", P::INPUT_BLOCK)
      .Extension("Open",
                 +[](P& popup, const BoostController::BoostData& data, std::shared_ptr<ZibScript::ICallable> callback) {
                   popup.Open(data, UI::ScriptAction(std::move(callback)));
                 })
      .Method("ShowUnlocked", &P::ShowUnlocked);
}
