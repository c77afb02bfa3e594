// TutoHand as scripts see it.
#include "ui/TutoHand.h"

#include "board/CellView.h"
#include "engine/GameObject.h"
#include "engine/anim/Animation.h"
#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(TutoHand) {
  using UI::TutoHand;
  // Scripts meet this enum as the type of HandIntent. A new enumerator needs its own line here to
  // have a name in scripts.
  ZibScript::TypeBuilder<TutoHand::Intent>("UI.TutoHand.Intent")
      .EnumMember("None", TutoHand::Intent::None)
      .EnumMember("Tap", TutoHand::Intent::Tap)
      .EnumMember("Hold", TutoHand::Intent::Hold);
  // ActivateHand has four overloads, so its bare address would be ambiguous; each static_cast
  // picks one signature, and all four share one script name. A further overload needs its own cast
  // and Method line. Duration and handOffset are bound as fields, while the id and the timings are
  // bound as constants. IsActive and HandIntent are functions in C++ but properties here, so
  // scripts read them without a call. The private steps of the loops, such as Stroke and
  // OnPathDone, are not bound.
  ZibScript::TypeBuilder<TutoHand>("UI.TutoHand")
      .Base<engine::Component>()
      .Field("handOffset", &TutoHand::handOffset)
      .Field("VisualRoot", &TutoHand::VisualRoot)
      .Field("Duration", &TutoHand::Duration)
      .Constant("TWEEN_ID", TutoHand::TWEEN_ID)
      .Constant("PRESS_DELAY", TutoHand::PRESS_DELAY)
      .Constant("SECONDS_PER_CELL", TutoHand::SECONDS_PER_CELL)
      .Constant("HIDE_DURATION", TutoHand::HIDE_DURATION)
      .Constant("LOOP_DELAY", TutoHand::LOOP_DELAY)
      .Constant("STROKE_DELAY", TutoHand::STROKE_DELAY)
      .Constant("STROKE_HOLD", TutoHand::STROKE_HOLD)
      .Constant("STROKE_RETURN_DELAY", TutoHand::STROKE_RETURN_DELAY)
      .Constant("STROKE_RETURN", TutoHand::STROKE_RETURN)
      .Method("ShowTap", &TutoHand::ShowTap)
      .Method("ShowPath", &TutoHand::ShowPath)
      .Method("ShowSwipe", &TutoHand::ShowSwipe)
      .Method("ActivateHand", static_cast<void (TutoHand::*)(engine::Vector3, bool)>(&TutoHand::ActivateHand))
      .Method("ActivateHand", static_cast<void (TutoHand::*)(engine::Transform*)>(&TutoHand::ActivateHand))
      .Method("ActivateHand",
              static_cast<void (TutoHand::*)(const std::vector<Grid::CellView*>&)>(&TutoHand::ActivateHand))
      .Method("ActivateHand",
              static_cast<void (TutoHand::*)(engine::Vector3, engine::Vector3)>(&TutoHand::ActivateHand))
      .Method("Drag", &TutoHand::Drag)
      .Method("Reset", &TutoHand::Reset)
      .Method("Clear", &TutoHand::Clear)
      .Method("Hide", &TutoHand::Hide)
      .Property("IsActive", &TutoHand::IsActive)
      .Property("HandIntent", &TutoHand::HandIntent)
      .Field("Anim", &TutoHand::Anim);
}
