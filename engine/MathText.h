#pragma once
// The text form of the math types' numbers, shared by their sources (not for other code).

#include <cstdio>
#include <string>

namespace engine::detail {

inline std::string Fmt(const char* format, float a, float b, float c = 0.f, float d = 0.f) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, static_cast<double>(a), static_cast<double>(b),
                static_cast<double>(c), static_cast<double>(d));
  return buffer;
}

}  // namespace engine::detail
