// QuestManager as scripts see it.
#include "frame/QuestManager.h"

#include "gameplay/Objectives/ItemObjectiveReport.h"
#include "script/interpreter/TypeBuilder.h"

// Registers QuestManager with the script interpreter: the quest lists and mode settings as fields,
// the chain's steps and the debug commands as methods. Scripts can drive the same sequence as C++,
// from Report through ConfirmReport to Init, and must keep that order for pieces to count.
ZIBSCRIPT_REGISTER(QuestManager) {
  // The CurrentQuest property casts away const and returns a pointer to the manager's cached copy:
  // changes made through it do not reach StartingQuests or LoopingQuests and are lost when the
  // cache is reset.
  ZibScript::TypeBuilder<QuestManager>("QuestManager")
      .Base<engine::Component>()
      .Field("Looping", &QuestManager::Looping)
      .Field("StartDay", &QuestManager::StartDay)
      .Field("Log", &QuestManager::Log)
      .Field("ChestIcon", &QuestManager::ChestIcon)
      .Field("StartingQuests", &QuestManager::StartingQuests)
      .Field("LoopingQuests", &QuestManager::LoopingQuests)
      .Property("CurrentQuest", +[](QuestManager& q) { return const_cast<Quests::Quest*>(q.CurrentQuest()); })
      .Property("ReportCount", &QuestManager::ReportCount)
      .Property("_timeBased", &QuestManager::_timeBased)
      .Method("Init", &QuestManager::Init)
      .Method("Report", &QuestManager::Report)
      .Method("GetRemainingTime", &QuestManager::GetRemainingTime)
      .Method("DiscardReport", &QuestManager::DiscardReport)
      .Method("ConfirmReport", &QuestManager::ConfirmReport)
      .Method("ClaimQuestReward", &QuestManager::ClaimQuestReward)
      .Method("NextQuest", &QuestManager::NextQuest)
      .Method("InitHUD", &QuestManager::InitHUD)
      .Method("StartNewQuests", &QuestManager::StartNewQuests)
      .Method("GetCorrectedDay", &QuestManager::GetCorrectedDay)
      .Method("TrackQuestEvent", &QuestManager::TrackQuestEvent)
      .Method("TestCorrectedDate", &QuestManager::TestCorrectedDate)
      .Method("ResetQuests", &QuestManager::ResetQuests)
      .Method("SimulateReport", &QuestManager::SimulateReport);
}
