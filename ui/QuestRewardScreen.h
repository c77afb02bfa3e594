#pragma once
// The main menu's full-screen display of a completed quest's rewards: it fades in with a
// victory sound and a bending title, lays the rewards out in rows and pops them in one after
// the other; a tap sends each reward flying to where it goes on the menu (coins to the coin
// counter, the rest to the play button) and reports once the last one has landed.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Curve.h"
#include "ui/QuestRewardDisplayData.h"

namespace engine {
class CanvasGroup;
class Image;
class TextLabel;
}  // namespace engine

namespace UI {

class QuestRewardDisplay;
class TextFx_Warp;
class UISmartLayout;

class QuestRewardScreen : public engine::Component {
  ENGINE_COMPONENT(QuestRewardScreen)

 public:
  // `callback` runs at the tap that closes the screen, `onRewardsComplete` once the last
  // reward has landed; either may be empty.
  void Open(const std::vector<QuestRewardDisplayData>& rewards, std::function<void()> callback,
            std::function<void()> onRewardsComplete);
  // The tap: nothing before the rewards are shown or once it has been taken.
  void Close();

  bool Clickable() const { return _clickable; }

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  friend class QuestRewardTemplates;

  void BuildDisplays();
  void OnRewardArrived(const QuestRewardDisplayData& reward, engine::Vector3 end);

  engine::Ref<engine::Image> _body;
  engine::Ref<engine::TextLabel> _rewardText;
  engine::Ref<engine::TextLabel> _tapToPlayText;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<UISmartLayout> _rewardDisplayParent;
  engine::Curve _animationCurve;
  engine::Ref<TextFx_Warp> _titleWarp;

  std::vector<engine::Ref<QuestRewardDisplay>> _rewardDisplays;
  std::vector<QuestRewardDisplayData> _rewardDisplayData;
  float _animationDuration = 1.5f;
  float _delayBetweenItems = 0.15f;
  std::function<void()> _callback;
  std::function<void()> _onRewardsComplete;
  bool _clickable = false;
};

}  // namespace UI
