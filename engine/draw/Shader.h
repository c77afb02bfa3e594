#pragma once
// Shader property names as small integer ids, so hot paths compare ints, not strings.

#include <string>

namespace engine {

class Shader {
 public:
  // The same name always gives the same id for the whole run.
  static int PropertyToID(const std::string& name);
  // The name behind an id; empty for an id never handed out.
  static const std::string& PropertyName(int id);
};

}  // namespace engine
