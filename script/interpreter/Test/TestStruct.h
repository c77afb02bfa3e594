#pragma once

#include <string>

#include "script/interpreter/Test/TestEnum.h"

namespace ZibScript::Test {

struct TestStruct {
  TestStruct() = default;
  TestStruct(int a_, int b_, TestEnum e_) : a(a_), b(b_), e(e_) {}

  int a = 0;
  int b = 0;
  TestEnum e{};

  // "(1,2,B)"; an unnamed enumeration value prints as its number.
  std::string ToString() const;
};

}  // namespace ZibScript::Test
