/*
 * Routes an animation event to the handlers registered under its function name. A handler checks
 * the component's type itself and returns whether it took the event, so Dispatch offers the event
 * to each pair of component and handler and counts the takers.
 */
#include "engine/anim/AnimationEventTable.h"

#include <map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

namespace {
std::map<std::string, std::vector<AnimationEventTable::Handler>>& Table() {
  static std::map<std::string, std::vector<AnimationEventTable::Handler>> table;
  return table;
}
}  // namespace

void AnimationEventTable::Add(const std::string& function, Handler handler) {
  Table()[function].push_back(std::move(handler));
}

// Drops the handlers of every component type under that name.
void AnimationEventTable::Unregister(const std::string& function) { Table().erase(function); }

int AnimationEventTable::Dispatch(GameObject* target, const AnimationEvent& event) {
  if (!Alive(target)) return 0;
  int received = 0;
  auto it = Table().find(event.functionName);
  if (it != Table().end()) {
    // Copies: a handler may register more or destroy components.
    std::vector<Handler> handlers = it->second;
    std::vector<Ref<Component>> components;
    for (Component* c : target->components()) components.emplace_back(c);
    for (auto& ref : components) {
      Component* c = ref.Get();
      // Checked at each component's turn, so one that an earlier handler disabled is passed over.
      if (!c || !c->isActiveAndEnabled()) continue;
      for (const Handler& h : handlers) {
        try {
          if (h(*c, event)) ++received;
        } catch (const std::exception& ex) {
          Log::Error("AnimationEvent '" + event.functionName + "' on " + target->name + " failed: " + ex.what());
          // A handler that threw was still a receiver; counting it avoids a false "no receiver"
          // warning.
          ++received;
        }
      }
    }
  }
  if (received == 0)
    Log::Warning("AnimationEvent '" + event.functionName + "' on " + target->name + " has no receiver");
  return received;
}

}  // namespace engine
