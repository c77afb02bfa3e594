#pragma once
// How scripts meet the program's types: type names (keywords, usings, a cache, the registry),
// literals, conversions and casts through operator methods, conversion and parameter scores,
// overloads of methods, indexers and constructors, the two-operand operators and equality.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "script/interpreter/MemberInfo.h"
#include "script/interpreter/MethodDesc.h"
#include "script/interpreter/Value.h"

namespace ZibScript {

class TypeConversions {
 public:
  static constexpr int IMPOSSIBLE_SCORE = 2147483647;
  static constexpr int SCORE_BOUND = 2147483637;

  static const std::vector<std::string>& DefaultUsings();
  static void ResetUsings();
  // "Full.Class.Name" maps its short name; "Name.Space.*" adds a namespace.
  static void AddUsing(const std::string& path);
  static std::string ResolveUsingClass(const std::string& name);
  static const Type* ResolveType(const std::string& name);
  static const Type* MakeArrayType(const Type* elementType, int rank);

  static Value ParseLitteral(const std::string& text);
  static std::string StringSubstitutions(const std::string& text);
  static std::string StripTypeQualifiers(const std::string& text);

  static Value ConvertType(const Value& value, const Type* wanted);
  static const MethodInfo* GetCast(const Type* from, const Type* to);
  static bool CanConvertCast(const Type* from, const Type* to);
  static Value ConvertCast(const Value& value, const Type* to);

  // Lower is better; a null argument type stands for a null value.
  static int ConversionScore(const Type* argumentType, const Type* parameterType);
  static int ParamsCompatibilityScore(const std::vector<ParamInfo>& parameters, const std::vector<const Type*>& argumentTypes);

  static std::shared_ptr<MethodDesc> ResolveMethod(const Type* type, const std::string& name);
  static std::shared_ptr<MethodDesc> ResolveOperator(const std::string& symbol, const Type* type);
  static const PropertyInfo* ResolveIndexer(const Type* type, const std::vector<const Type*>& argumentTypes);
  static const ConstructorInfo* ResolveConstructor(const Type* type, const std::vector<const Type*>& argumentTypes);

  // The two-operand operators, decided once from their symbol (Unknown for any other text).
  enum class Operator : uint8_t {
    Add, Subtract, Multiply, Divide, Modulus, And, Or, Xor, LeftShift, RightShift,
    Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual, Unknown,
  };
  static Operator ParseOperator(const std::string& symbol);
  static const std::string& OperatorSymbol(Operator op);

  static Value Operation(const Value& a, const Value& b, const std::string& op);
  static Value Operation(const Value& a, const Value& b, Operator op);
  static bool InstancesAreEqual(const Value& a, const Value& b);
  static Value ShallowCopyValues(const Value& value, const Value& destination);

  static bool isStruct(const Type* type);
  static const Type* GetType(const Value& value);
  static std::vector<const Type*> GetTypes(const std::vector<Value>& values);

  // A method group as a script value (its text form is the group's).
  static Value MethodGroupValue(std::shared_ptr<MethodDesc> group);
  static std::shared_ptr<MethodDesc> AsMethodGroup(const Value& value);

 private:
  static Value Operation(const Value& a, const Value& b, Operator op, const std::string& symbol);
};

}  // namespace ZibScript
