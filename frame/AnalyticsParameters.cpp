/*
 * Turns one analytics value into log text by visiting its variant, with an empty string for None
 * and the type's name for Unsupported.
 */
#include "frame/AnalyticsParameters.h"

#include "engine/Format.h"

std::string AnalyticsParameters::Text(const Value& value) {
  // A kind added to Value needs its own overload, or an implicit conversion could pick another.
  struct Visitor {
    std::string operator()(const None&) const { return ""; }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return engine::ToString(v); }
    std::string operator()(double v) const { return engine::ToString(v); }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(const Unsupported& v) const { return v.typeName; }
  };
  return std::visit(Visitor{}, value);
}
