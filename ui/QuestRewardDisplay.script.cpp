// QuestRewardDisplay as scripts see it.
#include "ui/QuestRewardDisplay.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/Sprite.h"
#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(QuestRewardDisplay) {
  using UI::QuestRewardDisplayData;
  // The constructor takes icon, amount, minutes, chest flag and currency flag in that order. The
  // fourth argument is dropped, so coins must be marked by the fifth, and a chest by its amount
  // and minutes.
  ZibScript::TypeBuilder<QuestRewardDisplayData>("UI.QuestRewardDisplayData")
      .Field("Icon", &QuestRewardDisplayData::Icon)
      .Field("amount", &QuestRewardDisplayData::amount)
      .Field("minutes", &QuestRewardDisplayData::minutes)
      .Field("isCurrency", &QuestRewardDisplayData::isCurrency)
      .Constructor<engine::Sprite*, int, int, bool, bool>();
  // Scripts get the calls but not the tile's parts, which stay private. Init still needs its
  // second argument, although the value has no effect.
  ZibScript::TypeBuilder<UI::QuestRewardDisplay>("UI.QuestRewardDisplay")
      .Base<engine::Component>()
      .Method("Init", &UI::QuestRewardDisplay::Init)
      .Method("DisableFX", &UI::QuestRewardDisplay::DisableFX)
      .Method("TweenApparition", &UI::QuestRewardDisplay::TweenApparition)
      .Method("EnableFX", &UI::QuestRewardDisplay::EnableFX)
      .Method("InShine", &UI::QuestRewardDisplay::InShine)
      .Method("GetText", &UI::QuestRewardDisplay::GetText);
  // Only the picture can be set on this one.
  ZibScript::TypeBuilder<UI::QuestRewardView>("UI.QuestRewardView")
      .Base<engine::Component>()
      .Method("Init", &UI::QuestRewardView::Init);
}
