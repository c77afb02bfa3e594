// ExtensionMethods as scripts see it.
#include "frame/ExtensionMethods.h"

#include "engine/canvas/RectTransform.h"
#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(ExtensionMethods) {
  using EM = ExtensionMethods;
  ZibScript::TypeBuilder<EM::Axis>("ExtensionMethods.Axis")
      .EnumMember("X", EM::Axis::X)
      .EnumMember("Y", EM::Axis::Y)
      .EnumMember("Z", EM::Axis::Z);
  ZibScript::TypeBuilder<EM::RotationAngleData>("ExtensionMethods.RotationAngleData", ZibScript::TypeKind::Struct)
      .Field("Angle", &EM::RotationAngleData::Angle)
      .Field("Side", &EM::RotationAngleData::Side)
      .Constructor<>();
  ZibScript::TypeBuilder<EM::SerializableRangeInt>("ExtensionMethods.SerializableRangeInt", ZibScript::TypeKind::Struct)
      .Field("start", &EM::SerializableRangeInt::start)
      .Field("end", &EM::SerializableRangeInt::end)
      .Property("length", &EM::SerializableRangeInt::length)
      .Constructor<>();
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
      .Method("RemoveJitters", static_cast<engine::Vector2 (*)(const engine::Vector2&, const engine::Vector2&, float)>(&EM::RemoveJitters))
      .Method("GetRotationAngle", static_cast<EM::RotationAngleData (*)(const engine::Vector3&, const engine::Vector3&, const engine::Vector3&)>(&EM::GetRotationAngle))
      .Method("GetRotationAngle", static_cast<EM::RotationAngleData (*)(const engine::Vector3&, const engine::Vector3&)>(&EM::GetRotationAngle))
      .Method("FindTransformsWithTagRecursively", &EM::FindTransformsWithTagRecursively)
      .Unreachable({"RandomItem", "Shuffle", "AddOnce", "Log", "ToSceneObjectList", "ToTransformList"}, "C++ templates over any list; scripts use the List methods")
      .Unreachable({"SafeKill", "SafeComplete"}, "tweens, sequences and curves have no script type yet")
      .Unreachable({"SetPivot", "SetLeft", "SetRight", "SetTop", "SetBottom"}, "interface engine types (rect transforms, labels, canvas groups, buttons, canvas scalers) have no script type yet");
}
