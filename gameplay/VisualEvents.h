#pragma once
// The editor's bindings of a piece visual's events to the components beside it (a bush bending
// when the level enters, a toaster emitting when hit), kept as data so that every copy of a
// template binds its own components when it wakes.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/NotCopied.h"
#include "engine/Event.h"

namespace engine {
class GameObject;
}
class SpriteVisual;

class VisualEvents : public engine::Component {
  ENGINE_COMPONENT(VisualEvents)

 public:
  enum class Source { OnMatched, OnMatchDisappear, OnHit, OnTransition, OnPassThroughShake, OnEnterLevel, OnMatchHighlight };
  // Called with the visual's object and the event's value (false for events without one).
  using Call = std::function<void(engine::GameObject&, bool)>;
  struct Binding {
    Source source = Source::OnHit;
    Call call;
  };

  std::vector<Binding> Bindings;

  VisualEvents() = default;
  VisualEvents(const VisualEvents& other) = default;

  void Bind(Source source, Call call) { Bindings.push_back({source, std::move(call)}); }
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::NotCopied<engine::Ref<SpriteVisual>> _visual;
};
