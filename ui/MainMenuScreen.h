#pragma once
// The main menu: the level to play, the coin counter and the quest bar. Shown after a level, it
// plays the report: the coins won fly into the counter, then the quest items into the quest
// bar, which may complete the quest. A tap anywhere speeds up the running flights.

#include <functional>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Sequence.h"
#include "ui/Screen.h"

namespace engine {
class CanvasGroup;
class GameObject;
class TextLabel;
class Transform;
}  // namespace engine

namespace UI {

class CoinPanel;
class CustomGUI;
class QuestRewardScreen;
class QuestRewardView;
class QuestRoadHUD;

class MainMenuScreen : public Screen {
  ENGINE_COMPONENT(MainMenuScreen)
  friend class UITemplates;

 public:
  // Told whether the quest was completed and claimed; its answer is not used.
  using ReportDelegate = std::function<bool(bool success)>;

  engine::Ref<engine::TextLabel> levelText;
  // The game's title, squashed by its animation.
  engine::Ref<CustomGUI> gameTitle;
  engine::Ref<engine::Transform> playButton;
  engine::Ref<engine::TextLabel> CoinAddText;
  engine::Ref<engine::GameObject> CoinTemplate;
  engine::Ref<engine::Transform> CoinSpawn;
  engine::Ref<engine::Transform> CoinTarget;
  engine::Ref<UI::CoinPanel> CoinPanel;
  engine::Ref<QuestRewardView> QuestIconTemplate;
  engine::Ref<UI::QuestRoadHUD> QuestRoadHUD;
  engine::Ref<engine::Transform> QuestSpawn;
  engine::Ref<engine::Transform> QuestTarget;
  engine::Ref<UI::QuestRewardScreen> QuestRewardScreen;
  float questRewardDelay = 0.2f;
  float questRewardDuration = 0.4f;
  float questRewardInterval = 0.05f;

  void Awake() override;
  void Update() override;
  void Load() override;
  void Unload() override;

  void ShowReport();
  engine::Routine ReportProcess();
  void CheckShowCurrencyWon(std::function<void()> onComplete);
  void ShowCurrencyWon(int currentCurrency, int currencyWon, engine::Vector3 start, engine::Vector3 end,
                       std::function<void()> onComplete);
  void ShowQuestRewardFlow(ReportDelegate onComplete);
  void ShowCoin(int value);
  int GetLastCurrencyBeforeCurrencyWon() const;
  void DisplayLastCurrencyBeforeCurrencyWon();
  void OnMouseDown();
  // The title squashes and springs back; bound to a tap on the title.
  void TitleAnim();
  // The coins won cut into the amounts of the flying coins: fives up to 100, tens above.
  static std::vector<int> CoinChunks(int amount);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  std::vector<std::function<void()>> _report;
  std::vector<engine::Sequence> _reportSequences;
  engine::RoutineHandle _reportRoutine;
  bool _speedUpReport = false;
  bool _stepComplete = false;

  void OnSequenceComplete(bool isComplete);
};

}  // namespace UI
