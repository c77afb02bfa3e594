#include "frame/QuestManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Console.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "frame/CurrencyManager.h"
#include "board/LevelView.h"
#include "frame/GameManager.h"
#include "gameplay/Objectives/ItemObjectiveReport.h"
#include "ui/MainMenuScreen.h"
#include "ui/QuestRoadHUD.h"
#include "ui/UIController.h"

using Quests::Quest;

void QuestManager::OnEnable() {
  engine::Console::Register("TestCorrectedDate", this, &QuestManager::TestCorrectedDate);
  engine::Console::Register("ResetQuests", this, &QuestManager::ResetQuests);
  engine::Console::Register("ClaimQuestReward", this, &QuestManager::ClaimQuestReward);
  engine::Console::Register("SimulateReport", this, &QuestManager::SimulateReport);
}

void QuestManager::OnDisable() { engine::Console::UnregisterOwner(this); }

const Quest* QuestManager::CurrentQuest() {
  GameManager* game = GameManager::Instance();
  ::Save* save = game ? game->Save() : nullptr;
  if (!save || save->LevelIndex < QUEST_ENABLE_LEVEL) return nullptr;
  if (_cachedCurrentQuest) return &*_cachedCurrentQuest;

  const int index = std::max(0, save->CurrentQuestIndex);
  const int starting = static_cast<int>(StartingQuests.size());
  const int looping = static_cast<int>(LoopingQuests.size());
  if (Looping) {
    if (index < starting) {
      _cachedCurrentQuest = StartingQuests[index];
    } else {
      if (looping == 0) throw std::logic_error("QuestManager has no looping quests");
      _cachedCurrentQuest = LoopingQuests[(index - starting) % looping];
    }
  } else {
    // Every quest of the week claimed: nothing more until the weekly restart.
    if (index >= looping) return nullptr;
    _cachedCurrentQuest = LoopingQuests[index];
  }
  if (Log) {
    engine::Log::Info(engine::Format("Current quest refreshed : {0} {1}", _cachedCurrentQuest->Objective.Amount,
                                     Grid::ToString(_cachedCurrentQuest->Objective.Item)));
  }
  return &*_cachedCurrentQuest;
}

void QuestManager::Init() {
  if (Grid::LevelView* board = GameLevelView()) {
    board->OnLevelFailed.Subscribe([this] { DiscardReport(); }, this);
  }
  const Quest* quest = CurrentQuest();
  GameManager* game = GameManager::Instance();
  if (quest && game && game->Save()->CurrentQuestObjectiveCount >= quest->Objective.Amount) ClaimQuestReward();
}

void QuestManager::OnDestroy() {
  if (Grid::LevelView* board = GameLevelView()) board->OnLevelFailed.UnsubscribeOwner(this);
}

void QuestManager::Report(const Objectives::ObjectiveReport* report) {
  const Quest* quest = CurrentQuest();
  if (!quest || !report) return;
  const auto* itemReport = dynamic_cast<const Objectives::ItemObjectiveReport*>(report);
  if (!itemReport || itemReport->Item != quest->Objective.Item) return;
  _report += report->Value;
  if (Log) {
    const int confirmed = GameManager::Instance()->Save()->CurrentQuestObjectiveCount;
    engine::Log::Info(engine::Format("Quest obj refreshed : {0} / {1} ({2})", confirmed + _report,
                                     quest->Objective.Amount, Grid::ToString(itemReport->Item)));
  }
}

void QuestManager::DiscardReport() { _report = 0; }

void QuestManager::ConfirmReport() {
  GameManager* game = GameManager::Instance();
  if (!game || !game->Save()) return;
  game->Save()->CurrentQuestObjectiveCount += _report;
  game->SaveImmediate();
  _report = 0;
  engine::Log::Info("Confirm Quest report");
}

void QuestManager::ClaimQuestReward() {
  const Quest* quest = CurrentQuest();
  if (!quest) return;
  // The chain moves on below, which replaces the cached quest: keep the rewards.
  const std::vector<Quests::Reward> rewards = quest->Rewards;
  for (const Quests::Reward& reward : rewards) reward.Collect("Quest");
  NextQuest();
}

void QuestManager::NextQuest() {
  GameManager* game = GameManager::Instance();
  if (!game || !game->Save()) return;
  // The reward screen and the boost-unlocked popup come with the quest reward screens; the
  // reward screen's close refreshes the quest bar, done here once the chain has moved on.
  game->Save()->CurrentQuestIndex += 1;
  _cachedCurrentQuest.reset();
  ResetQuests();
  game->SaveImmediate();
  InitHUD();
}

void QuestManager::InitHUD() {
  const Quest* quest = CurrentQuest();
  GameManager* game = GameManager::Instance();
  UIController* ui = UIController::Instance();
  UI::MainMenuScreen* menu = ui ? ui->MainMenuScreen() : nullptr;
  UI::QuestRoadHUD* hud = menu ? menu->QuestRoadHUD.Get() : nullptr;
  if (!quest || !game || !game->Save() || !hud) return;
  const int rewards = static_cast<int>(quest->Rewards.size());
  const Quests::Reward* single = rewards == 1 ? &quest->Rewards.front() : nullptr;
  const int rewardCount = single ? single->Amount : -1;
  UI::QuestRewardDisplayData preview(quest->GetRewardPicto(), -1, -1, single == nullptr, false);
  if (single) {
    const bool coins = single->Item == Quests::RewardItem::SoftCurrency;
    preview.isCurrency = coins;
    if (rewardCount > 0) {
      preview.amount = single->Type == Quests::RewardType::Quantity ? single->Amount : 0;
      preview.minutes = single->Type == Quests::RewardType::Time ? single->Amount : 0;
    }
  }
  hud->gameObject()->SetActive(true);
  hud->Init(game->Save()->CurrentQuestObjectiveCount, quest->Objective.Amount, rewardCount,
            quest->GetObjectivePicto(), preview, -1);
}

TimeSpan QuestManager::GetRemainingTime() {
  GameManager* game = GameManager::Instance();
  if (!game || !game->Save()) return TimeSpan();
  const DateTime now = DateTime::Now();
  if (now - game->Save()->CurrentQuestStartTime > TimeSpan::FromDays(7)) StartNewQuests();
  return game->Save()->CurrentQuestStartTime + TimeSpan::FromDays(7) - now;
}

void QuestManager::StartNewQuests() {
  GameManager* game = GameManager::Instance();
  if (!game || !game->Save()) return;
  const DateTime today = DateTime::Today();
  const DateTime start = today.AddDays(-GetCorrectedDay(Quests::DayOfWeekOf(today)));
  ::Save* save = game->Save();
  save->CurrentQuestStartTime = start;
  save->CurrentQuestIndex = 0;
  save->CurrentQuestObjectiveCount = 0;
  _cachedCurrentQuest.reset();
  if (Log) {
    engine::Log::Info(engine::Format("New quests loaded, Start Time is {0} {1}/{2}/{3}",
                                     Quests::ToString(Quests::DayOfWeekOf(start)), start.Day(), start.Month(),
                                     start.Year()));
  }
}

int QuestManager::GetCorrectedDay(Quests::DayOfWeek day) const {
  return (static_cast<int>(day) - static_cast<int>(StartDay) + 7) % 7;
}

void QuestManager::TestCorrectedDate() {
  std::string line;
  for (int d = 0; d <= 15; ++d) line += std::to_string((d + 7 - static_cast<int>(StartDay)) % 7) + " ";
  engine::Log::Info(line);
}

void QuestManager::ResetQuests() {
  GameManager* game = GameManager::Instance();
  if (game && game->Save()) game->Save()->CurrentQuestObjectiveCount = 0;
  _cachedCurrentQuest.reset();
  _report = 0;
}

void QuestManager::SimulateReport(int amount, int coinAmount) {
  StartRoutine(SimulateReportRoutine(amount, coinAmount));
}

engine::Routine QuestManager::SimulateReportRoutine(int amount, int coinAmount) {
  co_await engine::WaitSeconds{0.5f};
  GameManager* game = GameManager::Instance();
  if (::CurrencyManager* currency = game ? game->CurrencyManager.Get() : nullptr) {
    currency->softCurrency.Add(coinAmount);
    currency->SetCurrentCurrencyWon(coinAmount);
  }
  _report = amount;
  UIController* ui = UIController::Instance();
  if (UI::MainMenuScreen* menu = ui ? ui->MainMenuScreen() : nullptr) menu->Load();
}
