// QuestRoadHUD as scripts see it.
#include "ui/QuestRoadHUD.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/Sprite.h"
#include "frame/GameManager.h"
#include "frame/QuestManager.h"
#include "script/interpreter/ICallable.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/QuestRewardDisplay.h"
#include "ui/ScriptCallbacks.h"

// Binds the quest bar for scripts, mostly by member pointer. TweenValues needs a lambda, since a
// script hands over its completion callback as an ICallable while the C++ method takes a
// std::function. RewardTarget is a method in C++ but reads as a property in scripts.
ZIBSCRIPT_REGISTER(QuestRoadHUD) {
  using UI::QuestRoadHUD;
  ZibScript::TypeBuilder<QuestRoadHUD>("UI.QuestRoadHUD")
      .Base<engine::Component>()
      .Method("Init", &QuestRoadHUD::Init)
      .Extension("TweenValues", +[](QuestRoadHUD& hud, int prevCount, int newCount, int goal, float duration,
                                    std::shared_ptr<ZibScript::ICallable> onComplete) {
        // The numbers pass through unchanged; only the callable is wrapped.
        hud.TweenValues(prevCount, newCount, goal, duration, UI::ScriptAction(std::move(onComplete)));
      })
      .Method("OpenChestInfo", &QuestRoadHUD::OpenChestInfo)
      .Property("RewardTarget", &QuestRoadHUD::RewardTarget);
}
