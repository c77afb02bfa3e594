#pragma once
// What one quest reward shows: its icon, an amount or a duration in minutes, and whether it is
// coins.

namespace engine {
class Sprite;
}

namespace UI {

class QuestRewardDisplayData {
 public:
  engine::Sprite* Icon = nullptr;
  int amount = 0;
  int minutes = 0;
  bool isCurrency = false;

  QuestRewardDisplayData() = default;
  // isChest is not kept: a chest is told apart by its amount and minutes of -1.
  QuestRewardDisplayData(engine::Sprite* icon, int amount, int minutes, bool /*isChest*/, bool isCurrency)
      : Icon(icon), amount(amount), minutes(minutes), isCurrency(isCurrency) {}
};

}  // namespace UI
