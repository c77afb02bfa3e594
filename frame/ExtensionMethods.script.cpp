// ExtensionMethods as scripts see it.
#include "frame/ExtensionMethods.h"

#include <random>

#include "engine/Random.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/draw/Geometry.h"
#include "engine/draw/Material.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Renderer.h"
#include "script/interpreter/Registry.h"
#include "script/interpreter/Type.h"
#include "script/interpreter/TypeBuilder.h"

namespace {

// One of the enum's members, in the order the registry lists them; none for a type that is
// not an enum or has no members.
ZibScript::Value RandomEnumItem(const ZibScript::TypeArgs& types) {
  // The tests run left to right, so a null entry is caught before IsEnum is called on it.
  if (types.empty() || !types[0] || !types[0]->IsEnum()) return ZibScript::Value();
  const auto& members = types[0]->EnumMembers();
  if (members.empty()) return ZibScript::Value();
  // Relies on Range leaving out its upper bound: with four members the index has to stay within 0
  // to 3. The empty check above guarantees that there is at least one index to draw.
  const int index = engine::Random::Range(0, static_cast<int>(members.size()));
  // The member's own value goes into the result, not its position in the list, so an enum with
  // gaps in its numbering still gives a declared member.
  return ZibScript::Value::Enum(types[0], members[static_cast<std::size_t>(index)].second);
}

// The type, its base, and so on up to the root.
std::vector<const ZibScript::Type*> BaseTypesAndSelf(const ZibScript::TypeArgs& types) {
  std::vector<const ZibScript::Type*> chain;
  // An empty argument list and a null first argument both start the loop at null and give an empty
  // chain. Otherwise the type itself comes first and the root, whose BaseType is null, comes last.
  for (const ZibScript::Type* t = types.empty() ? nullptr : types[0]; t; t = t->BaseType()) chain.push_back(t);
  return chain;
}

}  // namespace

// Scripts reach only what is named in this block, so a method added to ExtensionMethods needs an
// entry here before a script can call it. Nested types are registered under the outer name and a
// dot, and that full string is the name given to the registry.
ZIBSCRIPT_REGISTER(ExtensionMethods) {
  using EM = ExtensionMethods;
  ZibScript::TypeBuilder<EM::Axis>("ExtensionMethods.Axis")
      .EnumMember("X", EM::Axis::X)
      .EnumMember("Y", EM::Axis::Y)
      .EnumMember("Z", EM::Axis::Z);
  // SaveToFile, which takes this enum, is in the unreachable list below, so scripts can name the
  // formats but cannot pass one to it.
  ZibScript::TypeBuilder<EM::EncodeType>("ExtensionMethods.EncodeType")
      .EnumMember("PNG", EM::EncodeType::PNG)
      .EnumMember("JPG", EM::EncodeType::JPG)
      .EnumMember("EXR", EM::EncodeType::EXR)
      .EnumMember("TGA", EM::EncodeType::TGA);
  // Both GetRotationAngle overloads return this struct, so scripts need its two fields to read the
  // result. The empty Constructor list registers the form that takes no arguments.
  ZibScript::TypeBuilder<EM::RotationAngleData>("ExtensionMethods.RotationAngleData", ZibScript::TypeKind::Struct)
      .Field("Angle", &EM::RotationAngleData::Angle)
      .Field("Side", &EM::RotationAngleData::Side)
      .Constructor<>();
  // start and end are bound as plain fields, while length goes in as a property with a single
  // accessor and no separate setter.
  ZibScript::TypeBuilder<EM::SerializableRangeInt>("ExtensionMethods.SerializableRangeInt", ZibScript::TypeKind::Struct)
      .Field("start", &EM::SerializableRangeInt::start)
      .Field("end", &EM::SerializableRangeInt::end)
      .Property("length", &EM::SerializableRangeInt::length)
      .Constructor<>();
  // Where a C++ name has overloads, its bare address is ambiguous, so a static_cast picks one
  // signature and each overload gets its own Method call under the same script name. RemoveJitters
  // is entered three times this way, for float, Vector2 and Quaternion. LogColored goes through a
  // lambda, turned into a plain function pointer by the plus sign, which fixes its script form to
  // two strings. The two generic methods receive their one type argument as TypeArgs instead of as
  // a C++ template parameter. Unreachable records the names left out, each group with its reason.
  ZibScript::TypeBuilder<EM>("ExtensionMethods")
      .Method("IsNonRandomColor", &EM::IsNonRandomColor)
      .Method("IsColor", &EM::IsColor)
      .Method("IsPowerUp", &EM::IsPowerUp)
      .Method("FormatTime", &EM::FormatTime)
      .Method("GetRemainingTimeString", static_cast<std::string (*)(TimeSpan)>(&EM::GetRemainingTimeString))
      .Method("GetRemainingTimeString",
              static_cast<std::string (*)(const DateTime&, const DateTime&)>(&EM::GetRemainingTimeString))
      .Method("GetRemainingTimeStringWithSeconds", &EM::GetRemainingTimeStringWithSeconds)
      .Method("ToFormatedString", static_cast<std::string (*)(int32_t)>(&EM::ToFormatedString))
      .Method("ToFormatedString", static_cast<std::string (*)(int64_t)>(&EM::ToFormatedString))
      .Method("ToRomanNumeral", &EM::ToRomanNumeral)
      .Method("ToStringWithThousandSeparator", static_cast<std::string (*)(int32_t)>(&EM::ToStringWithThousandSeparator))
      .Method("ToStringWithThousandSeparator", static_cast<std::string (*)(int64_t)>(&EM::ToStringWithThousandSeparator))
      .Method("GetStringProgressionBar", &EM::GetStringProgressionBar)
      .Method("LogColored", +[](const std::string& content, const std::string& color) { EM::LogColored(content, color); })
      .Method("Remap", &EM::Remap)
      .Method("Vector3ToVector2", &EM::Vector3ToVector2)
      .Method("Vector2ToVector3", &EM::Vector2ToVector3)
      .Method("RemoveJitters", static_cast<float (*)(float, float, float)>(&EM::RemoveJitters))
      .Method("RemoveJittersAngles", &EM::RemoveJittersAngles)
      .Method("SetTagRecursively", &EM::SetTagRecursively)
      .Method("SetLayerRecursively", &EM::SetLayerRecursively)
      .Method("FindTransformWithTagRecursively", &EM::FindTransformWithTagRecursively)
      .Method("GetTransformWithTagRecursively", &EM::GetTransformWithTagRecursively)
      .Method("GetTransformsWithTagRecursively", &EM::GetTransformsWithTagRecursively)
      .Method("DirCount", &EM::DirCount, ZibScript::Defaults(std::string()))
      .Method("ToStringWithThousandSeparator", static_cast<std::string (*)(uint32_t)>(&EM::ToStringWithThousandSeparator))
      .Method("FindTransformsWithTagRecursively", &EM::FindTransformsWithTagRecursively)
      .Method("GetRotationAngle",
              static_cast<EM::RotationAngleData (*)(const engine::Vector3&, const engine::Vector3&, const engine::Vector3&)>(
                  &EM::GetRotationAngle))
      .Method("GetRotationAngle",
              static_cast<EM::RotationAngleData (*)(const engine::Vector3&, const engine::Vector3&)>(&EM::GetRotationAngle))
      .Method("RemoveJitters",
              static_cast<engine::Vector2 (*)(const engine::Vector2&, const engine::Vector2&, float)>(&EM::RemoveJitters))
      .Method("RemoveJitters", static_cast<engine::Quaternion (*)(const engine::Quaternion&, const engine::Quaternion&,
                                                                  float)>(&EM::RemoveJitters))
      .Method("GetAxisSize", &EM::GetAxisSize)
      .Method("CreateRotMatrixXZPlane", &EM::CreateRotMatrixXZPlane)
      .Method("ExtractPosition", &EM::ExtractPosition)
      .Method("ExtractRotation", &EM::ExtractRotation)
      .Method("ExtractScale", &EM::ExtractScale)
      .Method("CopyToClipboard", &EM::CopyToClipboard)
      .GenericMethod("RandomEnumItem", 1, &RandomEnumItem)
      .GenericMethod("BaseTypesAndSelf", 1, &BaseTypesAndSelf)
      .Unreachable({"RandomItem", "Shuffle", "AddOnce", "Log", "ToSceneObjectList", "ToTransformList", "ToComponentList"},
                   "C++ templates over any list; scripts use the List methods")
      .Unreachable({"SafeKill", "SafeComplete"}, "tweens, sequences and curves have no script type yet")
      .Unreachable({"SetPivot", "SetLeft", "SetRight", "SetTop", "SetBottom", "SwitchToRectTransform", "TransformBoundsTo",
                    "SetAlpha"},
                   "interface engine types (rect transforms, labels, canvas groups, buttons, canvas scalers) have no script type yet")
      .Unreachable({"SaveToFile", "ResolveSharedMaterials", "InstantiateSharedMaterials"},
                   "render textures, materials and renderers have no script type yet");
}
