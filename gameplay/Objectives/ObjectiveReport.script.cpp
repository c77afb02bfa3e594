// ObjectiveReport as scripts see it.
#include "gameplay/Objectives/ObjectiveReport.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(ObjectiveReport) {
  using Objectives::ObjectiveReport;
  // Value is what an accepted report adds to an objective's progress, and construction requires
  // it.
  ZibScript::TypeBuilder<ObjectiveReport>("Objectives.ObjectiveReport")
      .Field("Value", &ObjectiveReport::Value)
      .Constructor<int>();
}
