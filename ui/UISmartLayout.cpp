/*
 * Splits a number of reward displays into rows and builds them from two templates. Init clears the
 * old children, takes the row sizes from Rows, fills the rows in order and rebuilds the layout at
 * once.
 */
#include "ui/UISmartLayout.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"
#include "ui/QuestRewardDisplay.h"

namespace UI {

std::vector<int> UISmartLayout::Rows(int count, int maxByRow) {
  std::vector<int> rows;
  if (maxByRow < 1) return rows;
  int index = 0;
  while (index < count) {
    int size = maxByRow;
    // With rows of 3, 8 displays give 2 + 3 + 3, while 6 stay 3 + 3. With rows of 1 the remainder
    // is 0, so the size cannot drop to 0 and stall the loop.
    if (index == 0 && maxByRow < count && count % maxByRow != 0) size = maxByRow - 1;
    rows.push_back(std::min(size, count - index));
    index += size;
  }
  return rows;
}

void UISmartLayout::Init(int count, std::vector<QuestRewardDisplay*>& displays) {
  _childs.clear();
  _childLayouts.clear();
  // At once: the new rows take their places in this very layout pass.
  const std::vector<engine::Transform*> old = transform()->children();
  for (engine::Transform* child : old) engine::DestroyImmediate(child->gameObject());
  displays.clear();
  engine::GameObject* rowTemplate = _subLayout.Get();
  QuestRewardDisplay* displayTemplate = _displayTemplate.Get();
  // The old children are already destroyed here, so neither template may live under this
  // transform. If one is missing, the layout and displays stay empty.
  if (!rowTemplate || !displayTemplate) return;
  for (int size : Rows(count, _maxObjectsByLayout)) {
    engine::GameObject* row = engine::Instantiate(rowTemplate, transform());
    row->SetActive(true);
    for (int j = 0; j < size; ++j) {
      QuestRewardDisplay* display = engine::Instantiate(displayTemplate, row->transform());
      display->gameObject()->SetActive(true);
      displays.push_back(display);
      _childs.emplace_back(display->gameObject());
    }
  }
  if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

void UISmartLayout::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_subLayout);
  map.Remap(_displayTemplate);
}

}  // namespace UI
