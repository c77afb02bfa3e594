/*
 * Connects the bindings kept as data to the events of the SpriteVisual on the same object. Awake
 * subscribes each binding with this component as owner, and OnDestroy removes them by that owner,
 * so no subscription handle is stored.
 */
#include "gameplay/VisualEvents.h"

#include "engine/GameObject.h"
#include "gameplay/SpriteVisual.h"

void VisualEvents::Awake() {
  auto* visual = gameObject()->GetComponent<SpriteVisual>();
  if (!visual) return;
  // Kept so that OnDestroy unsubscribes from the very visual used here; it stays unset when the
  // object has none.
  _visual = visual;
  // The handlers hold a Ref and test it at each event, so a call is skipped once the object is
  // gone.
  engine::Ref<engine::GameObject> self(gameObject());
  for (const Binding& binding : Bindings) {
    if (!binding.call) continue;
    Call call = binding.call;
    // Adapts events that carry no value to the two-argument Call by passing false.
    // OnMatchHighlight has its own handler below because it forwards a bool.
    auto plain = [self, call] {
      if (engine::GameObject* go = self.Get()) call(*go, false);
    };
    switch (binding.source) {
      case Source::OnMatched: visual->OnMatched.Subscribe(plain, this); break;
      case Source::OnMatchDisappear: visual->OnMatchDisappear.Subscribe(plain, this); break;
      case Source::OnHit: visual->OnHit.Subscribe(plain, this); break;
      case Source::OnTransition: visual->OnTransitionEvent.Subscribe(plain, this); break;
      case Source::OnPassThroughShake: visual->OnPassThroughShake.Subscribe(plain, this); break;
      case Source::OnEnterLevel: visual->OnEnterLevelEvent.Subscribe(plain, this); break;
      case Source::OnMatchHighlight:
        visual->OnMatchHighlight.Subscribe(
            [self, call](bool value) {
              if (engine::GameObject* go = self.Get()) call(*go, value);
            },
            this);
        break;
    }
  }
}

// Must cover each event that Awake can subscribe to: a new Source needs a line here as well as a
// case there.
void VisualEvents::OnDestroy() {
  SpriteVisual* visual = _visual.Get();
  if (!visual) return;
  visual->OnMatched.UnsubscribeOwner(this);
  visual->OnMatchDisappear.UnsubscribeOwner(this);
  visual->OnHit.UnsubscribeOwner(this);
  visual->OnTransitionEvent.UnsubscribeOwner(this);
  visual->OnPassThroughShake.UnsubscribeOwner(this);
  visual->OnEnterLevelEvent.UnsubscribeOwner(this);
  visual->OnMatchHighlight.UnsubscribeOwner(this);
}
