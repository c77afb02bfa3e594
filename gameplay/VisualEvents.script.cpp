// VisualEvents as scripts see it.
#include "gameplay/VisualEvents.h"

#include "script/interpreter/TypeBuilder.h"

// Registers the event names under the dotted name of the nested enum, then the component itself.
// Scripts can name a Source, but the class adds no members of its own, since a binding holds a C++
// callback.
ZIBSCRIPT_REGISTER(VisualEvents) {
  ZibScript::TypeBuilder<VisualEvents::Source>("VisualEvents.Source")
      .EnumMember("OnMatched", VisualEvents::Source::OnMatched)
      .EnumMember("OnMatchDisappear", VisualEvents::Source::OnMatchDisappear)
      .EnumMember("OnHit", VisualEvents::Source::OnHit)
      .EnumMember("OnTransition", VisualEvents::Source::OnTransition)
      .EnumMember("OnPassThroughShake", VisualEvents::Source::OnPassThroughShake)
      .EnumMember("OnEnterLevel", VisualEvents::Source::OnEnterLevel)
      .EnumMember("OnMatchHighlight", VisualEvents::Source::OnMatchHighlight);
  ZibScript::TypeBuilder<VisualEvents>("VisualEvents")
      .Base<engine::Component>()
      .Unreachable({"Bindings", "Bind", "Binding"}, "scripts have no form for C++ events and callbacks");
}
