// The power-up patterns as scripts see them.
#include "gameplay/PowerUpPattern.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(PowerUpPattern) {
  // The class is abstract and gets no constructor here; it serves as the base that the concrete
  // pattern is registered on.
  ZibScript::TypeBuilder<PowerUpPattern>("PowerUpPattern")
      .Base<engine::Component>()
      .Unreachable({"GetDestructionPattern"}, "scripts have no form for cell-delay pairs");
  // The four fields are the whole input of the pattern besides the cell and the board. They are
  // read on each query, so a change applies from the next one.
  ZibScript::TypeBuilder<RectangularPowerUpPattern>("RectangularPowerUpPattern")
      .Base<PowerUpPattern>()
      .Field("Min", &RectangularPowerUpPattern::Min)
      .Field("Max", &RectangularPowerUpPattern::Max)
      .Field("MinDelay", &RectangularPowerUpPattern::MinDelay)
      .Field("DelayPerUnit", &RectangularPowerUpPattern::DelayPerUnit)
      .Unreachable({"GetDestructionPattern"}, "scripts have no form for cell-delay pairs");
}
