/*
 * Provides an object for the script language's tests, with fields, a property, an override, a
 * generic method and static members for scripts to use. The static members are shared by all
 * instances, so a value set by one script stays for the next.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "script/interpreter/Marshal.h"
#include "script/interpreter/Test/TestEnum.h"
#include "script/interpreter/Test/TestObjectBase.h"

namespace ZibScript::Test {

class TestObject : public TestObjectBase {
 public:
  int a = 0;
  // Null until assigned.
  std::shared_ptr<TestObject> t;
  // Starts as 0, which matches no member of the enumeration.
  TestEnum e{};
  ScriptArray<std::shared_ptr<TestObject>> ta;

  static std::string StaticField;
  static std::optional<std::string> GetStaticProperty() { return _staticProperty; }
  static void SetStaticProperty(std::optional<std::string> value) { _staticProperty = std::move(value); }

  std::string VirtualMethod() const override { return "TestObject.VirtualMethod"; }
  // Not registered: scripts must not reach it.
  void InternalMethod() const;
  int foo(int x, int y) const { return x + y; }
  // The full name of the one type argument.
  std::string GenericMethod(const TypeArgs& typeArguments) const;
  static std::string StaticMethod() { return "TestObjectBase.StaticMethod"; }

 private:
  static std::optional<std::string> _staticProperty;
};

}  // namespace ZibScript::Test
