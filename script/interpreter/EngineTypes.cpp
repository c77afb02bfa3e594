// The engine's classes as scripts see them (the ones the default usings name, and what they
// lead to), and the scene queries scripts use to find objects and components.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "script/interpreter/TypeBuilder.h"

namespace ZibScript {

using engine::Color;
using engine::Component;
using engine::GameObject;
using engine::Mathf;
using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector4;

namespace {

// An empty type that gives TypeBuilder something to attach engine.Time to. It has no data, because
// the properties registered on it read and write through the engine's Time functions.
struct TimeStatics {};

// Registers the value structures, one builder chain for each. Operators carry the names .NET gives
// them, such as op_Addition, so they must be spelled exactly. The unary plus turns each lambda
// into a plain function pointer, from which the parameter and result types can be read.
void RegisterVectors() {
  // Multiplication is registered twice so that the number may stand on either side. Division is
  // done by component, (6, 4) / 2 giving (3, 2), and a zero divisor follows float rules and does
  // not throw. The implicit conversion from Vector3 drops z, so (1, 2, 3) becomes (1, 2).
  TypeBuilder<Vector2>("engine.Vector2", TypeKind::Struct)
      .Field("x", &Vector2::x)
      .Field("y", &Vector2::y)
      .Field("zero", &Vector2::zero)
      .Field("one", &Vector2::one)
      .Field("up", &Vector2::up)
      .Field("down", &Vector2::down)
      .Field("left", &Vector2::left)
      .Field("right", &Vector2::right)
      .Property("magnitude", &Vector2::magnitude)
      .Property("sqrMagnitude", &Vector2::sqrMagnitude)
      .Property("normalized", &Vector2::normalized)
      .Method("Dot", &Vector2::Dot)
      .Method("Distance", &Vector2::Distance)
      .Method("Lerp", &Vector2::Lerp)
      .Method("MoveTowards", &Vector2::MoveTowards)
      .Method("Angle", &Vector2::Angle)
      .Operator("op_Addition", +[](Vector2 a, Vector2 b) { return a + b; })
      .Operator("op_Subtraction", +[](Vector2 a, Vector2 b) { return a - b; })
      .Operator("op_Multiply", +[](Vector2 a, float s) { return a * s; })
      .Operator("op_Multiply", +[](float s, Vector2 a) { return a * s; })
      .Operator("op_Division", +[](Vector2 a, float s) { return Vector2(a.x / s, a.y / s); })
      .Operator("op_Implicit", +[](Vector3 v) { return Vector2(v.x, v.y); })
      .Constructor<float, float>()
      .ToString(&Vector2::ToString);

  // Inequality is the negation of the engine's equality, so the two cannot disagree. Together with
  // the conversion on Vector2, op_Implicit here lets either vector type be given where the other
  // is expected. Each conversion is registered on the type it produces.
  TypeBuilder<Vector3>("engine.Vector3", TypeKind::Struct)
      .Field("x", &Vector3::x)
      .Field("y", &Vector3::y)
      .Field("z", &Vector3::z)
      .Field("zero", &Vector3::zero)
      .Field("one", &Vector3::one)
      .Field("up", &Vector3::up)
      .Field("down", &Vector3::down)
      .Field("left", &Vector3::left)
      .Field("right", &Vector3::right)
      .Field("forward", &Vector3::forward)
      .Field("back", &Vector3::back)
      .Property("magnitude", &Vector3::magnitude)
      .Property("sqrMagnitude", &Vector3::sqrMagnitude)
      .Property("normalized", &Vector3::normalized)
      .Method("Dot", &Vector3::Dot)
      .Method("Cross", &Vector3::Cross)
      .Method("Distance", &Vector3::Distance)
      .Method("Lerp", &Vector3::Lerp)
      .Method("MoveTowards", &Vector3::MoveTowards)
      .Method("Scale", &Vector3::Scale)
      .Method("Angle", &Vector3::Angle)
      .Operator("op_Addition", +[](const Vector3& a, const Vector3& b) { return a + b; })
      .Operator("op_Subtraction", +[](const Vector3& a, const Vector3& b) { return a - b; })
      .Operator("op_Multiply", +[](const Vector3& a, float s) { return a * s; })
      .Operator("op_Multiply", +[](float s, const Vector3& a) { return a * s; })
      .Operator("op_Division", +[](const Vector3& a, float s) { return a / s; })
      .Operator("op_Equality", +[](const Vector3& a, const Vector3& b) { return a == b; })
      .Operator("op_Inequality", +[](const Vector3& a, const Vector3& b) { return !(a == b); })
      .Operator("op_Implicit", +[](Vector2 v) { return Vector3(v); })
      .Constructor<float, float, float>()
      .Constructor<float, float>()
      .ToString(&Vector3::ToString);

  // This chain registers no operators and no conversions, so adding or scaling a Vector4 has to be
  // done through its fields or Lerp. The constructor takes all four components.
  TypeBuilder<Vector4>("engine.Vector4", TypeKind::Struct)
      .Field("x", &Vector4::x)
      .Field("y", &Vector4::y)
      .Field("z", &Vector4::z)
      .Field("w", &Vector4::w)
      .Field("zero", &Vector4::zero)
      .Field("one", &Vector4::one)
      .Method("Dot", &Vector4::Dot)
      .Method("Lerp", &Vector4::Lerp)
      .Constructor<float, float, float, float>();

  // Both constructor parameters are int, and so are the operands' components in the operators.
  // There is no conversion to or from Vector2 in either chain.
  TypeBuilder<Vector2Int>("engine.Vector2Int", TypeKind::Struct)
      .Field("x", &Vector2Int::x)
      .Field("y", &Vector2Int::y)
      .Field("zero", &Vector2Int::zero)
      .Field("one", &Vector2Int::one)
      .Property("magnitude", &Vector2Int::magnitude)
      .Operator("op_Addition", +[](Vector2Int a, Vector2Int b) { return a + b; })
      .Operator("op_Subtraction", +[](Vector2Int a, Vector2Int b) { return a - b; })
      .Operator("op_Equality", +[](Vector2Int a, Vector2Int b) { return a == b; })
      .Operator("op_Inequality", +[](Vector2Int a, Vector2Int b) { return !(a == b); })
      .Constructor<int, int>();

  // The one default belongs to the last parameter, alpha. A script's Color(1, 0, 0) therefore
  // means (1, 0, 0, 1), while a fourth argument overrides the 1.
  TypeBuilder<Color>("engine.Color", TypeKind::Struct)
      .Field("r", &Color::r)
      .Field("g", &Color::g)
      .Field("b", &Color::b)
      .Field("a", &Color::a)
      .Field("white", &Color::white)
      .Field("black", &Color::black)
      .Field("red", &Color::red)
      .Field("green", &Color::green)
      .Field("blue", &Color::blue)
      .Field("clear", &Color::clear)
      .Constructor<float, float, float, float>(Defaults(1.f));

  // No constructor is registered, so this chain offers scripts identity and the Euler methods as
  // sources of a rotation. Each cast picks one overload, since the address of an overloaded
  // function is ambiguous without it.
  TypeBuilder<Quaternion>("engine.Quaternion", TypeKind::Struct)
      .Field("identity", &Quaternion::identity)
      .Property("eulerAngles", &Quaternion::eulerAngles)
      .Method("Euler", static_cast<Quaternion (*)(float, float, float)>(&Quaternion::Euler))
      .Method("Euler", static_cast<Quaternion (*)(const Vector3&)>(&Quaternion::Euler));
}

// Abs, Min, Max and Clamp are registered once for float and once for int. With the float versions
// alone, a call on integers would give a float back. A new overload needs its own cast line,
// because the name by itself does not say which function is meant.
void RegisterMathf() {
  // The constants are handed over by value and the functions by address.
  TypeBuilder<Mathf>("engine.Mathf")
      .Constant("PI", Mathf::PI)
      .Constant("Deg2Rad", Mathf::Deg2Rad)
      .Constant("Rad2Deg", Mathf::Rad2Deg)
      .Constant("Epsilon", Mathf::Epsilon)
      .Method("Abs", static_cast<float (*)(float)>(&Mathf::Abs))
      .Method("Abs", static_cast<int (*)(int)>(&Mathf::Abs))
      .Method("Min", static_cast<float (*)(float, float)>(&Mathf::Min))
      .Method("Min", static_cast<int (*)(int, int)>(&Mathf::Min))
      .Method("Max", static_cast<float (*)(float, float)>(&Mathf::Max))
      .Method("Max", static_cast<int (*)(int, int)>(&Mathf::Max))
      .Method("Clamp", static_cast<float (*)(float, float, float)>(&Mathf::Clamp))
      .Method("Clamp", static_cast<int (*)(int, int, int)>(&Mathf::Clamp))
      .Method("Clamp01", &Mathf::Clamp01)
      .Method("Lerp", &Mathf::Lerp)
      .Method("InverseLerp", &Mathf::InverseLerp)
      .Method("Approximately", &Mathf::Approximately)
      .Method("Sign", &Mathf::Sign)
      .Method("Floor", &Mathf::Floor)
      .Method("Ceil", &Mathf::Ceil)
      .Method("Round", &Mathf::Round)
      .Method("FloorToInt", &Mathf::FloorToInt)
      .Method("CeilToInt", &Mathf::CeilToInt)
      .Method("RoundToInt", &Mathf::RoundToInt)
      .Method("Sqrt", &Mathf::Sqrt)
      .Method("Pow", &Mathf::Pow)
      .Method("Sin", &Mathf::Sin)
      .Method("Cos", &Mathf::Cos)
      .Method("Repeat", &Mathf::Repeat)
      .Method("PingPong", &Mathf::PingPong)
      .Method("MoveTowards", &Mathf::MoveTowards);
}

// The order of the chains is not one of inheritance: GameObject and Component name engine::Object
// as their base before its own chain runs further down. Bases and property types are therefore
// referred to by C++ type and not by script name.
void RegisterSceneObjects() {
  // The active state has getters only; scripts change it through SetActive. By contrast, layer and
  // tag are bound directly to the members, with no engine function called in between.
  TypeBuilder<GameObject>("engine.GameObject")
      .Base<engine::Object>()
      .Field("layer", &GameObject::layer)
      .Field("tag", &GameObject::tag)
      .Property("transform", &GameObject::transform)
      .Property("activeSelf", &GameObject::activeSelf)
      .Property("activeInHierarchy", &GameObject::activeInHierarchy)
      .Method("SetActive", &GameObject::SetActive)
      .Method("CompareTag", &GameObject::CompareTag)
      .Method("Find", &GameObject::Find);
  // Only enabled has a setter, and a write to it goes through SetEnabled. The other properties are
  // read-only to scripts.
  TypeBuilder<Component>("engine.Component")
      .Base<engine::Object>()
      .Property("gameObject", &Component::gameObject)
      .Property("transform", &Component::transform)
      .Property("enabled", &Component::enabled, &Component::SetEnabled)
      .Property("isActiveAndEnabled", &Component::isActiveAndEnabled);
  // SetParent takes a second argument, and a function pointer does not carry C++ default
  // arguments. The parent setter is therefore a lambda that calls it with one, and the method
  // repeats the default for scripts: SetParent(p) means SetParent(p, true).
  TypeBuilder<Transform>("engine.Transform")
      .Base<Component>()
      .Property("parent", &Transform::parent, +[](Transform& t, Transform* parent) { t.SetParent(parent); })
      .Property("childCount", &Transform::childCount)
      .Property("position", &Transform::position, &Transform::SetPosition)
      .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
      .Property("localScale", &Transform::localScale, &Transform::SetLocalScale)
      .Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles)
      .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
      .Method("SetParent", &Transform::SetParent, Defaults(true))
      .Method("GetChild", &Transform::GetChild)
      .Method("Find", &Transform::Find)
      .Method("GetSiblingIndex", &Transform::GetSiblingIndex)
      .Method("SetSiblingIndex", &Transform::SetSiblingIndex);
  // Each lambda has one exact signature, which gives scripts two Destroy overloads, one at once
  // and one with a delay. All three forward to the engine's free functions, so the rules of
  // destruction stay there.
  TypeBuilder<engine::Object>("engine.Object")
      .Method("Destroy", +[](engine::Object* o) { engine::Destroy(o); })
      .Method("Destroy", +[](engine::Object* o, float delay) { engine::Destroy(o, delay); })
      .Method("DestroyImmediate", +[](engine::Object* o) { engine::DestroyImmediate(o); });
  // Of these, timeScale alone can be written; the rest are given a getter and no setter.
  TypeBuilder<TimeStatics>("engine.Time")
      .Property("deltaTime", &engine::Time::deltaTime)
      .Property("unscaledDeltaTime", &engine::Time::unscaledDeltaTime)
      .Property("time", &engine::Time::time)
      .Property("unscaledTime", &engine::Time::unscaledTime)
      .Property("frameCount", &engine::Time::frameCount)
      .Property("timeScale", &engine::Time::timeScale, &engine::Time::SetTimeScale);
}

// Fills three function slots of the shared registry, through which code that knows only the
// Registry can query the scene. Running it again replaces the functions with the same ones.
void InstallSceneQueries() {
  Registry& r = Registry::Instance();
  // Uses the same engine function that scripts reach as GameObject.Find, so both ways of searching
  // agree on names and paths.
  r.findSceneObject = [](const std::string& nameOrPath) { return ToReference(GameObject::Find(nameOrPath)); };
  // Null is ruled out before the type is asked for. The comparison is for the exact GameObject
  // type, so components and other engine objects give false.
  r.isSceneObject = [](const Value& v) { return !v.IsNull() && v.GetType() == TypeOf<GameObject>(); };
  // A component whose registered type has that short or full name, or a subclass of it.
  r.getComponentByTypeName = [](const Value& sceneObject, const std::string& typeName) -> Value {
    auto* go = FromValue<GameObject*>(sceneObject);
    if (!go) return Value();
    // Components are tried in the object's own order and the first match wins, even if a later one
    // matches the name more closely.
    for (Component* c : go->components()) {
      // A destroyed component can still be in the list; it is passed over so that a script is not
      // handed one.
      if (c->IsDestroyed()) continue;
      Value v = ToReference(c);
      // Climbs from the component's type to the root. Asked for engine.Component, a Transform
      // fails on its own name and matches one step up, at its base.
      for (const Type* t = v.GetType(); t; t = t->BaseType())
        if (t->Name() == typeName || t->FullName() == typeName) return v;
    }
    // No match gives the same empty Value as a missing object, so the caller cannot tell the two
    // apart.
    return Value();
  };
}

}  // namespace

// The queries are installed last. They look up the GameObject type when called, not here, so they
// depend on the registration above having run by the time of the first query.
void RegisterEngineTypes() {
  RegisterVectors();
  RegisterMathf();
  RegisterSceneObjects();
  InstallSceneQueries();
}

}  // namespace ZibScript
