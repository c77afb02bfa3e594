#pragma once

namespace ZibScript::Test {

// No member has the value 0.
enum class TestEnum { A = 1, B = 2 };

}  // namespace ZibScript::Test
