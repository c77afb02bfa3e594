// SpringFloat as scripts see it.
#include "gameplay/SpringFloat.h"

#include "script/interpreter/TypeBuilder.h"

// Registers the spring with the script interpreter: its tuning values as fields, its readings as
// properties, and the step and the push as methods. A script that owns a spring must call
// Integrate itself, because reading Value does not advance the simulation.
ZIBSCRIPT_REGISTER(SpringFloat) {
  ZibScript::TypeBuilder<SpringFloat>("SpringFloat")
      .Constant("TIMESTEP", SpringFloat::TIMESTEP)
      .Field("minValue", &SpringFloat::minValue)
      .Field("maxValue", &SpringFloat::maxValue)
      .Field("minVel", &SpringFloat::minVel)
      .Field("maxVel", &SpringFloat::maxVel)
      .Field("stifness", &SpringFloat::stifness)
      .Field("damping", &SpringFloat::damping)
      .Field("reference", &SpringFloat::reference)
      .Property("Value", &SpringFloat::Value)
      .Property("velocity", &SpringFloat::velocity)
      .Property("rawValue", &SpringFloat::rawValue)
      .Method("Integrate", &SpringFloat::Integrate)
      .Method("AddForce", &SpringFloat::AddForce)
      .Constructor<>();
}
