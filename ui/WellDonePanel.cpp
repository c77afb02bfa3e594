/*
 * Shows a banner and runs one stored callback, either from a timer or from a skip.
 */
#include "ui/WellDonePanel.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TweenManager.h"

namespace UI {

namespace {

constexpr const char* FADE_ID = "WellDonePanel";
constexpr const char* TIMER_ID = "WellDoneTWeen";

}  // namespace

void WellDonePanel::Show(std::function<void()> onComplete, float duration) {
  gameObject()->SetActive(true);
  _onComplete = std::move(onComplete);
  if (engine::CanvasGroup* group = WellDoneRoot.Get()) {
    // An earlier run may have left the alpha at 0. The fade covers 2 s to 2.5 s, so a duration of
    // 3 calls back half a second after the banner has vanished.
    group->alpha = 1.f;
    engine::RenderTweens::Fade(group, 0.f, 0.5f).SetDelay(2.f).SetId(FADE_ID);
  }
  engine::Ref<WellDonePanel> self(this);
  engine::TweenManager::DelayedCall(duration, [self] {
    WellDonePanel* panel = self.Get();
    if (panel && panel->_onComplete) panel->_onComplete();
  }, true).SetId(TIMER_ID);
}

void WellDonePanel::OnClick_Skip() {
  // The timer is killed before the callback runs, so it can't fire a second time later.
  engine::TweenManager::KillById(FADE_ID);
  engine::TweenManager::KillById(TIMER_ID);
  if (_onComplete) _onComplete();
}

void WellDonePanel::RemapReferences(const engine::CloneMap& map) { map.Remap(WellDoneRoot); }

}  // namespace UI
