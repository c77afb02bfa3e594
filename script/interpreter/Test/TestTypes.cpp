// The types the script language's own tests call.

#include <iostream>

#include "script/interpreter/Test/TestObject.h"
#include "script/interpreter/Test/TestStruct.h"
#include "script/interpreter/TypeBuilder.h"

namespace ZibScript::Test {

std::string TestObject::StaticField;
std::optional<std::string> TestObject::_staticProperty;

void TestObject::InternalMethod() const { std::cout << "Internal Method" << std::endl; }

// Only the first argument is read; at() throws std::out_of_range for an empty list.
std::string TestObject::GenericMethod(const TypeArgs& typeArguments) const { return typeArguments.at(0)->FullName(); }

// The enumeration value is looked up by number. A default-constructed struct prints "(0,0,0)",
// since 0 has no name.
std::string TestStruct::ToString() const {
  const Type* type = TypeOf<TestEnum>();
  auto name = type->EnumName(static_cast<int64_t>(e));
  return "(" + std::to_string(a) + "," + std::to_string(b) + "," + (name ? *name : std::to_string(static_cast<int>(e))) + ")";
}

// Describes each test type under the name that scripts use for it, the enumeration before its
// users and the base before the derived class. A member left out here, such as InternalMethod, is
// not added to the type's description.
void RegisterTestTypes() {
  TypeBuilder<TestEnum>("ZibScript.Test.TestEnum").EnumMember("A", TestEnum::A).EnumMember("B", TestEnum::B);
  TypeBuilder<TestStruct>("ZibScript.Test.TestStruct", TypeKind::Struct)
      .Field("a", &TestStruct::a)
      .Field("b", &TestStruct::b)
      .Field("e", &TestStruct::e)
      .Constructor<int, int, TestEnum>()
      .ToString(&TestStruct::ToString);
  TypeBuilder<TestObjectBase>("ZibScript.Test.TestObjectBase")
      .Field("b", &TestObjectBase::b)
      .Method("BaseMethod", &TestObjectBase::BaseMethod)
      .Method("VirtualMethod", &TestObjectBase::VirtualMethod)
      .Method("StaticBaseMethod", &TestObjectBase::StaticBaseMethod)
      .Constructor<>();
  // VirtualMethod is listed again although the base has it: Type::GetMethods then returns this
  // entry in place of the inherited one, as name and parameters match. StaticBaseMethod is not
  // repeated, and GetMethods does not pass on a base's static methods.
  TypeBuilder<TestObject>("ZibScript.Test.TestObject")
      .Base<TestObjectBase>()
      .Field("a", &TestObject::a)
      .Field("t", &TestObject::t)
      .Field("e", &TestObject::e)
      .Field("ta", &TestObject::ta)
      .Field("StaticField", &TestObject::StaticField)
      .Property("StaticProperty", &TestObject::GetStaticProperty, &TestObject::SetStaticProperty)
      .Method("VirtualMethod", &TestObject::VirtualMethod)
      .Method("foo", &TestObject::foo)
      .GenericMethod("GenericMethod", 1, &TestObject::GenericMethod)
      .Method("StaticMethod", &TestObject::StaticMethod)
      .Constructor<>();
}

}  // namespace ZibScript::Test
