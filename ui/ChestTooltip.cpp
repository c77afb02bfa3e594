/*
 * Builds a chest's reward list next to an anchor, pops it in and shifts it left when it would pass
 * the screen's right edge. Show does all the work in a fixed order: place, fill, lay out, then
 * correct the position. Update waits for a press and destroys the tooltip.
 */
#include "ui/ChestTooltip.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "ui/QuestRewardDisplay.h"
#include "ui/UIController.h"

namespace UI {

namespace {

// How far left a tooltip near the right edge may move, per column.
constexpr float SHIFT_PER_COLUMN = 30.f;

}  // namespace

void ChestTooltip::Show(const std::vector<QuestRewardDisplayData>& rewards, engine::RectTransform* anchor,
                        engine::Vector2 offset) {
  engine::Transform* visual = _visualRoot.Get();
  // Hidden while the rewards are added, so the unfinished panel is not seen.
  if (visual) visual->gameObject()->SetActive(false);
  transform()->SetParent(anchor, false);
  transform()->SetLocalScale(engine::Vector3::one);
  transform()->SetLocalPosition(engine::Vector3{offset.x, offset.y, 0.f});

  engine::GridLayoutGroup* grid = _gridLayout.Get();
  QuestRewardDisplay* displayTemplate = _displayTemplate.Get();
  if (grid && displayTemplate) {
    for (const QuestRewardDisplayData& reward : rewards) {
      // Displays are only added here, so a tooltip is meant to be shown once.
      QuestRewardDisplay* display = engine::Instantiate(displayTemplate, grid->transform());
      display->gameObject()->SetActive(true);
      display->Init(reward, false);
      display->transform()->SetLocalScale(engine::Vector3::one * 0.5f);
    }
  }
  const int columns = std::min(static_cast<int>(rewards.size()), MAX_COLUMNS);
  // Five rewards give 3 columns; an empty list still gives the grid 1.
  if (grid) grid->constraintCount = std::max(columns, 1);

  engine::RectTransform* container = _container.Get();
  if (container) {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(container);
  }
  if (visual) {
    visual->gameObject()->SetActive(true);
    visual->SetLocalScale(engine::Vector3::one * 0.5f);
    // The link ties the tween to this object, which a press may destroy before it ends.
    engine::TransformTweens::Scale(visual, 1.f, 0.2f).SetEase(engine::Ease::OutBack).SetLink(gameObject());
  }
  UIController* ui = UIController::Instance();
  // Moves to the screens' canvas with its world position kept, so it stays beside the anchor.
  if (engine::Canvas* screens = ui ? ui->ScreensCanvas.Get() : nullptr) transform()->SetParent(screens->transform(), true);
  if (container) {
    // The panel fits its rewards, which the grid counts only once they are shown.
    if (grid) container->SetSizeDelta({grid->preferredWidth(), grid->preferredHeight()});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(container);
    const float overflow = static_cast<float>(engine::Screen::width()) -
                           (anchor ? anchor->position().x : 0.f) - container->rect().width * 0.66f;
    // With a width of 1080, an anchor at 1000 and a panel 300 wide, overflow is 1080 - 1000 - 198
    // = -118. Three columns allow 90, so the panel moves left by 90.
    if (overflow < 0.f) {
      engine::Vector3 local = container->localPosition();
      local.x += std::max(overflow, -SHIFT_PER_COLUMN * static_cast<float>(columns));
      container->SetLocalPosition(local);
    }
  }
}

void ChestTooltip::Update() {
  // Any press closes it, whatever it lands on.
  if (engine::Input::GetMouseButtonDown(0)) engine::Destroy(gameObject());
}

void ChestTooltip::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_container);
  map.Remap(_displayTemplate);
  map.Remap(_gridLayout);
  map.Remap(_visualRoot);
}

}  // namespace UI
