#pragma once
// Lays reward displays out in rows of at most a few, the first row one shorter when the count
// does not fill the rows evenly: 4 as 2 + 2, 5 as 2 + 3, 7 as 2 + 3 + 2.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace UI {

class QuestRewardDisplay;

class UISmartLayout : public engine::Component {
  ENGINE_COMPONENT(UISmartLayout)

 public:
  // Replaces whatever was laid out with `count` new displays, in order.
  void Init(int count, std::vector<QuestRewardDisplay*>& displays);
  // The row sizes of `count` displays with rows of at most `maxByRow`.
  static std::vector<int> Rows(int count, int maxByRow);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  friend class QuestRewardTemplates;

  int _maxObjectsByLayout = 3;
  // One row: a horizontal layout.
  engine::Ref<engine::GameObject> _subLayout;
  engine::Ref<QuestRewardDisplay> _displayTemplate;
  std::vector<engine::Ref<engine::GameObject>> _childLayouts;
  std::vector<engine::Ref<engine::GameObject>> _childs;
};

}  // namespace UI
