#pragma once
// The quest reward screens as an editor would have laid them out: the menu's full-screen
// reward display with its bending title and rows of rewards, the reward display it copies,
// and the chest tooltip of the quest bar.

namespace engine {
class Transform;
}

namespace UI {

class ChestTooltip;
class QuestRewardDisplay;
class QuestRewardScreen;
class UIController;

class QuestRewardTemplates {
 public:
  // Over everything else of the menu, hidden until a quest is claimed.
  static QuestRewardScreen* BuildQuestRewardScreen(engine::Transform* menu, engine::Transform* holder);
  // One reward: its icon (flashed by an added colour), its coins, count or duration band and
  // a glow. A template, kept in `holder`.
  static QuestRewardDisplay* BuildRewardDisplay(engine::Transform* holder, float size);
  // Registers the chest tooltip's template with the controller.
  static ChestTooltip* BuildChestTooltip(UIController* ui, engine::Transform* holder);
};

}  // namespace UI
