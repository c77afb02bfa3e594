/*
 * Picks the method a call should run from a group of overloads: each candidate gets a conversion
 * score, a lower score is a closer fit, and the best one so far sets the limit for the rest.
 */
#include "script/interpreter/MethodDesc.h"

#include "script/interpreter/Type.h"
#include "script/interpreter/TypeConversions.h"

namespace ZibScript {

const MethodInfo* MethodDesc::resolveMethod(const std::vector<const Type*>& argumentTypes, const TypeArgs* genericArguments,
                                            const Type* returnType) const {
  int bound = TypeConversions::SCORE_BOUND;
  const MethodInfo* best = nullptr;
  for (const MethodInfo* overload : overloads) {
    const MethodInfo* method = overload;
    if (method->IsGenericMethodDefinition()) {
      if (!genericArguments || static_cast<int>(genericArguments->size()) != method->genericParameterCount) continue;
      method = method->MakeGenericMethod(*genericArguments);
      if (!method) continue;
    }
    int score = TypeConversions::ParamsCompatibilityScore(method->parameters, argumentTypes);
    if (returnType && score != TypeConversions::IMPOSSIBLE_SCORE) {
      int returnScore = TypeConversions::ConversionScore(method->returnType, returnType);
      // An impossible result type replaces the sum, so adding it to the argument score cannot blur
      // the marker.
      score = returnScore == TypeConversions::IMPOSSIBLE_SCORE ? returnScore : score + returnScore;
    }
    // Strictly below, so the earlier overload wins a tie: scores 3, 1, 1 pick the second. A zero
    // cannot be beaten and ends the search.
    if (score < bound) {
      best = method;
      if (score == 0) return best;
      bound = score;
    }
  }
  return best;
}

std::string MethodDesc::ToString() const {
  return (_parentType ? _parentType->FullName() : std::string("null")) + "." + _name + " (" + std::to_string(overloads.size()) +
         " overloads)";
}

}  // namespace ZibScript
