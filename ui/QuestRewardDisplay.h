#pragma once
// One quest reward on screen: its icon with the coins it gives, or its count or duration.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/QuestRewardDisplayData.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

namespace UI {

class QuestRewardDisplay : public engine::Component {
  ENGINE_COMPONENT(QuestRewardDisplay)
  friend class UITemplates;
  friend class QuestRewardTemplates;

 public:
  // showFX is not read: the glow stays off until the reward screen lights it.
  void Init(const QuestRewardDisplayData& data, bool showFX);
  void DisableFX();
  // After the delay: scales in from 0.3 with an overshoot and fades in.
  void TweenApparition(float delay);
  // Lights the glow after the delay.
  void EnableFX(float delay);
  // A yellow flash on the icon, back to plain after the delay.
  void InShine(float delay);
  // "x3", or a duration: "30min", "1h", "1h30", "24h".
  static std::string GetText(const QuestRewardDisplayData& data);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::GameObject> _currencyContainer;
  engine::Ref<engine::TextLabel> _currencyText;
  engine::Ref<engine::GameObject> _itemContainer;
  engine::Ref<engine::TextLabel> _timerText;
  engine::Ref<engine::TextLabel> _quantityText;
  engine::Ref<engine::GameObject> _quantityObj;
  engine::Ref<engine::Image> _bannerImage;
  engine::Ref<engine::GameObject> _fx;
  engine::Ref<engine::CanvasGroup> _group;
};

// The icon of one flying quest item in the menu's report.
class QuestRewardView : public engine::Component {
  ENGINE_COMPONENT(QuestRewardView)
  friend class UITemplates;

 public:
  void Init(engine::Sprite* sprite);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Ref<engine::Image> _icon;
};

}  // namespace UI
