#pragma once
// The quest chain: counts the current quest's pieces destroyed in a level as a pending count,
// which is thrown away when the level is lost or left and confirmed into the save back in the
// menu; a reached goal is claimed and the chain moves on. Looping mode plays the starting
// quests once and then repeats the looping ones; weekly mode plays the looping quests from the
// first and restarts every 7 days at local midnight of StartDay.

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/draw/Sprite.h"
#include "frame/BoostName.h"
#include "frame/DateTime.h"
#include "frame/DayOfWeek.h"
#include "frame/Quest.h"
#include "ui/QuestRewardDisplayData.h"

namespace Objectives {
class ObjectiveReport;
}

class QuestManager : public engine::Component {
  ENGINE_COMPONENT(QuestManager)

 public:
  bool Looping = false;
  Quests::DayOfWeek StartDay = Quests::DayOfWeek::Sunday;
  bool Log = true;
  engine::Sprite* ChestIcon = nullptr;
  std::vector<Quests::Quest> StartingQuests;
  std::vector<Quests::Quest> LoopingQuests;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // None without a save, below the unlock level, in weekly mode once the week's quests are all
  // claimed, or in looping mode with no looping quests left to play.
  const Quests::Quest* CurrentQuest();
  void Init();
  void Report(const Objectives::ObjectiveReport* report);
  int ReportCount() const { return _report; }
  void DiscardReport();
  void ConfirmReport();
  void ClaimQuestReward();
  void NextQuest();
  void InitHUD();
  TimeSpan GetRemainingTime();
  void StartNewQuests();
  int GetCorrectedDay(Quests::DayOfWeek day) const;
  bool _timeBased() const { return !Looping; }
  void TrackQuestEvent(const std::string& /*eventName*/, int /*progress*/, int /*delta*/) {}

  // ---- debug commands ----
  void TestCorrectedDate();
  void ResetQuests();
  void SimulateReport(int amount, int coinAmount);

 private:
  engine::Routine SimulateReportRoutine(int amount, int coinAmount);
  // The menu's reward screen for a claimed quest, once the interface is up; the boost that the
  // next level introduces is announced after it.
  void ShowRewardScreen(std::vector<UI::QuestRewardDisplayData> rewards, std::optional<BoostName> unlocked);

  std::optional<Quests::Quest> _cachedCurrentQuest;
  int _report = 0;
  bool _noLoopingQuestsLogged = false;
};
