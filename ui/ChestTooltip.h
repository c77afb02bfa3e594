#pragma once
// The small panel that lists a chest's rewards under the quest bar, in up to three columns,
// kept on screen near its right edge; a press anywhere closes it.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/QuestRewardDisplayData.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
class Transform;
}  // namespace engine

namespace UI {

class QuestRewardDisplay;

class ChestTooltip : public engine::Component {
  ENGINE_COMPONENT(ChestTooltip)

 public:
  static constexpr int MAX_COLUMNS = 3;

  void Show(const std::vector<QuestRewardDisplayData>& rewards, engine::RectTransform* anchor, engine::Vector2 offset);

  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  friend class QuestRewardTemplates;

  engine::Ref<engine::RectTransform> _container;
  engine::Ref<QuestRewardDisplay> _displayTemplate;
  engine::Ref<engine::GridLayoutGroup> _gridLayout;
  engine::Ref<engine::Transform> _visualRoot;
};

}  // namespace UI
