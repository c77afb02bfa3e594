/*
 * Gives the tests a base class whose methods return their own qualified names, showing which
 * implementation a call reached.
 */
#pragma once

#include <string>

namespace ZibScript::Test {

class TestObjectBase {
 public:
  virtual ~TestObjectBase() = default;

  int b = 0;

  std::string BaseMethod() const { return "TestObjectBase.BaseMethod"; }
  virtual std::string VirtualMethod() const { return "TestObjectBase.VirtualMethod"; }
  static std::string StaticBaseMethod() { return "TestObjectBase.StaticBaseMethod"; }
};

}  // namespace ZibScript::Test
