#include <memory>

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

namespace {

struct FrameHook {
  bool registered = false;
  FrameHookToken token = 0;
  // Owned by the hook itself: expires when the loop drops the hook (its reset clears them all).
  std::weak_ptr<int> alive;
};

FrameHook& Hook() {
  static FrameHook hook;
  return hook;
}

}  // namespace

void TweenRunner::EnsureFrameHook() {
  FrameHook& hook = Hook();
  if (!hook.alive.expired()) return;
  // The hook was there and the loop cleared it: that loop's objects are gone, so are its tweens.
  if (hook.registered) {
    hook.registered = false;
    Reset();
  }
  auto alive = std::make_shared<int>(0);
  hook.alive = alive;
  hook.registered = true;
  hook.token = Application::AddFrameHook(FramePhase::Tweens, [alive] {
    Update(Time::deltaTime(), Time::unscaledDeltaTime());
  });
}

void TweenRunner::DropFrameHook() {
  FrameHook& hook = Hook();
  if (!hook.alive.expired()) Application::RemoveFrameHook(hook.token);
  hook.alive.reset();
  hook.registered = false;
}

}  // namespace engine
