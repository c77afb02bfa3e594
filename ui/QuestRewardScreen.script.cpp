// The quest reward screen, its row layout and the chest tooltip as scripts see them.
#include "ui/QuestRewardScreen.h"

#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "script/interpreter/ICallable.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/ChestTooltip.h"
#include "ui/QuestRewardDisplay.h"
#include "ui/ScriptCallbacks.h"
#include "ui/UISmartLayout.h"

// Registers three component types with the script interpreter, mostly by binding member pointers
// directly. Open goes through a lambda instead, because its two script callables have to be
// wrapped in UI::ScriptAction before the C++ screen can take them. Members that are kept from
// scripts are listed as unreachable, each with its reason.
ZIBSCRIPT_REGISTER(QuestRewardScreen) {
  using UI::QuestRewardScreen;
  ZibScript::TypeBuilder<QuestRewardScreen>("UI.QuestRewardScreen")
      .Base<engine::Component>()
      .Property("Clickable", &QuestRewardScreen::Clickable)
      .Extension("Open", +[](QuestRewardScreen& screen, const std::vector<UI::QuestRewardDisplayData>& rewards,
                             std::shared_ptr<ZibScript::ICallable> callback,
                             std::shared_ptr<ZibScript::ICallable> onRewardsComplete) {
        // Both callables arrive by value as shared pointers, so moving them passes the lambda's
        // own references on to the wrappers.
        screen.Open(rewards, UI::ScriptAction(std::move(callback)), UI::ScriptAction(std::move(onRewardsComplete)));
      })
      .Method("Close", &QuestRewardScreen::Close);
  ZibScript::TypeBuilder<UI::UISmartLayout>("UI.UISmartLayout")
      .Base<engine::Component>()
      .Method("Rows", &UI::UISmartLayout::Rows)
      .Unreachable({"Init"}, "scripts have no out or reference parameters");
  ZibScript::TypeBuilder<UI::ChestTooltip>("UI.ChestTooltip")
      .Base<engine::Component>()
      .Constant("MAX_COLUMNS", UI::ChestTooltip::MAX_COLUMNS)
      .Unreachable({"Show"}, "interface engine types (rect transforms) have no script type yet");
}
