/*
 * Fills the quest bar and animates its progress. Init writes a quest's values at once, TweenValues
 * runs the bar and the count from the old value to the new one, and Update refreshes the time
 * left. They reach the quest manager through one cached lookup. The bar's parts are held as Refs
 * and tested before use, so a bar that lacks some of them still updates the rest.
 */
#include "ui/QuestRoadHUD.h"

#include <algorithm>
#include <cmath>

#include "engine/CloneMap.h"
#include "engine/draw/Sprite.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/TweenManager.h"
#include "frame/ExtensionMethods.h"
#include "frame/GameManager.h"
#include "frame/QuestManager.h"
#include "ui/QuestRewardDisplay.h"
#include "ui/UIController.h"

namespace UI {

namespace {

constexpr float FILL_DELAY = 0.5f;

}  // namespace

::QuestManager* QuestRoadHUD::Quests() {
  // The lookup is tried again whenever the Ref is empty, so a manager that appears later is still
  // found. Until then callers get null.
  if (!_questManager) {
    if (GameManager* game = GameManager::Instance()) _questManager = game->QuestManager;
  }
  return _questManager.Get();
}

void QuestRoadHUD::Init(int count, int goal, int rewardCount, engine::Sprite* objectiveSprite,
                        const QuestRewardDisplayData& reward, int /*prevCount*/) {
  if (!GameManager::Instance()) return;
  // A tween left from the previous values would write over the ones set below.
  ExtensionMethods::SafeKill(_hudTween);
  if (engine::GameObject* chest = _chestInfo.Get()) chest->SetActive(rewardCount < 0);
  // The cast comes before the division: 3 of 12 gives 0.25, where whole numbers would give 0. A
  // goal of 0 gives an empty bar.
  if (engine::Slider* fill = _fillBar.Get()) fill->SetValueWithoutNotify(goal != 0 ? static_cast<float>(count) / goal : 0.f);
  if (engine::TextLabel* text = _countText.Get()) text->text = engine::Format("{0}/{1}", count, goal);
  if (engine::Image* icon = _objectiveIcon.Get()) icon->sprite = objectiveSprite;
  if (QuestRewardDisplay* display = _questRewardDisplay.Get()) display->Init(reward, false);
  ::QuestManager* quests = Quests();
  if (engine::GameObject* timer = _timerRoot.Get()) timer->SetActive(quests && !quests->Looping);
}

void QuestRoadHUD::TweenValues(int prevCount, int newCount, int goal, float duration,
                               std::function<void()> onComplete) {
  if (!GameManager::Instance()) return;
  const float prevRatio = goal != 0 ? static_cast<float>(prevCount) / goal : 0.f;
  const float newRatio = goal != 0 ? static_cast<float>(newCount) / goal : 0.f;
  // Caps the text only: a newCount of 12 with a goal of 10 ends at "10/10", while newRatio is 1.2.
  const int shown = std::min(goal, newCount);
  // Confirmed before the tween is made, so it does not depend on the animation reaching its end.
  if (::QuestManager* quests = Quests()) quests->ConfirmReport();
  engine::Ref<engine::Slider> fill(_fillBar);
  engine::Ref<engine::TextLabel> label(_countText);
  // Equal counts shorten the tween to nothing, but the delay and the completion callback remain,
  // so a caller can wait for the callback in both cases.
  _hudTween = engine::TweenManager::Value(0.f, 1.f, newCount == prevCount ? 0.f : duration,
                                          [fill, label, prevRatio, newRatio, prevCount, shown, goal](float v) {
                                            if (engine::Slider* f = fill.Get()) {
                                              f->SetValueWithoutNotify(prevRatio + (newRatio - prevRatio) * v);
                                            }
                                            if (engine::TextLabel* l = label.Get()) {
                                              const double count = prevCount + (shown - prevCount) * static_cast<double>(v);
                                              l->text = engine::Format("{0}/{1}", static_cast<int>(std::nearbyint(count)), goal);
                                            }
                                          })
                  .SetEase(engine::Ease::Linear)
                  .SetDelay(FILL_DELAY)
                  .OnComplete([onComplete] {
                    // Calling an empty std::function throws, so this test is what lets a caller
                    // pass none.
                    if (onComplete) onComplete();
                  })
                  .SetLink(gameObject());
}

void QuestRoadHUD::OpenChestInfo() {
  ::QuestManager* quests = Quests();
  const Quests::Quest* quest = quests ? quests->CurrentQuest() : nullptr;
  UIController* ui = UIController::Instance();
  if (!quest || !ui) return;
  ui->ShowRewardTooltip(quest->GetQuestRewardDisplayData(), _rewardRoot.Get(), engine::Vector2{0.f, -50.f});
}

// The point is where the objective icon stands, or the zero vector without an icon.
engine::Vector3 QuestRoadHUD::RewardTarget() const {
  engine::Image* icon = _objectiveIcon.Get();
  return icon ? icon->transform()->position() : engine::Vector3::zero;
}

void QuestRoadHUD::Update() {
  if (!GameManager::Instance()) return;
  ::QuestManager* quests = Quests();
  if (!quests || quests->Looping) return;
  // Asked for before the label is tested, because the call matters even when there is no label to
  // write to.
  const TimeSpan left = quests->GetRemainingTime();
  if (engine::TextLabel* timer = _timerText.Get()) {
    // Seconds appear only below one full day: 23:59:59 shows them, exactly 24 hours does not.
    timer->text = left < TimeSpan::FromDays(1) ? ExtensionMethods::GetRemainingTimeStringWithSeconds(left)
                                                : ExtensionMethods::GetRemainingTimeString(left);
  }
}

// Each Ref to a part of the bar needs its line here, or a clone would keep pointing at the
// original's part. The quest manager is not a part of the bar and is left out.
void QuestRoadHUD::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_fillBar);
  map.Remap(_objectiveIcon);
  map.Remap(_countText);
  map.Remap(_timerText);
  map.Remap(_chestInfo);
  map.Remap(_questRewardDisplay);
  map.Remap(_timerRoot);
  map.Remap(_rewardRoot);
}

}  // namespace UI
