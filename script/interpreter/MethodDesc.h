#pragma once
// A method group: the public methods of one name on one type, with overload resolution.

#include <string>
#include <vector>

#include "script/interpreter/MemberInfo.h"

namespace ZibScript {

class MethodDesc {
 public:
  MethodDesc() : _name("(Anonymous)") {}
  MethodDesc(const Type* parentType, std::string name) : _parentType(parentType), _name(std::move(name)) {}

  std::vector<const MethodInfo*> overloads;

  const Type* ParentType() const { return _parentType; }
  const std::string& Name() const { return _name; }

  // The best overload for these argument types (a null entry is a null argument); generic
  // definitions take part only when `genericArguments` has their arity; with a wanted return
  // type its score is added. Null when nothing fits.
  const MethodInfo* resolveMethod(const std::vector<const Type*>& argumentTypes, const TypeArgs* genericArguments,
                                  const Type* returnType) const;

  // "Full.Type.Name.Method (n overloads)"
  std::string ToString() const;

 private:
  const Type* _parentType = nullptr;
  std::string _name;
};

}  // namespace ZibScript
