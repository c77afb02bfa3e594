#pragma once
// The main menu's quest bar: the item to collect, a fill bar with "count/goal", a preview of
// the reward (or a chest button for several rewards) and, for the weekly chain, the time left
// in the week. Asking for that time every frame is also what starts a new week.

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "ui/QuestRewardDisplayData.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Sprite;
class TextLabel;
}  // namespace engine

class QuestManager;

namespace UI {

class QuestRewardDisplay;

class QuestRoadHUD : public engine::Component {
  ENGINE_COMPONENT(QuestRoadHUD)
  friend class UITemplates;

 public:
  // prevCount is not read.
  void Init(int count, int goal, int rewardCount, engine::Sprite* objectiveSprite,
            const QuestRewardDisplayData& reward, int prevCount);
  // Confirms the pending quest count, then fills the bar from prevCount to newCount after half
  // a second.
  void TweenValues(int prevCount, int newCount, int goal, float duration, std::function<void()> onComplete);
  void OpenChestInfo();
  engine::Vector3 RewardTarget() const;

  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Ref<engine::Slider> _fillBar;
  engine::Ref<engine::Image> _objectiveIcon;
  engine::Ref<engine::TextLabel> _countText;
  engine::Ref<engine::TextLabel> _timerText;
  engine::Ref<engine::GameObject> _chestInfo;
  engine::Ref<QuestRewardDisplay> _questRewardDisplay;
  engine::Ref<engine::GameObject> _timerRoot;
  engine::Ref<engine::RectTransform> _rewardRoot;
  engine::Ref<::QuestManager> _questManager;
  engine::Tween _hudTween;

  ::QuestManager* Quests();
};

}  // namespace UI
