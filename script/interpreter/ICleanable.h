#pragma once
// An object that holds references for one run and drops them when the run ends.

namespace ZibScript {

class ICleanable {
 public:
  virtual ~ICleanable() = default;
  virtual void Cleanup() = 0;
};

}  // namespace ZibScript
