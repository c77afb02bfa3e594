/*
 * Exercises engine types as the script layer sees them: vectors as structures with operators, and
 * game objects and components reached through the registry. The fixture resets the process state
 * around each test, because the scene and the registry outlive a single test. Values are built
 * with ToValue, changed through type descriptions, and then compared with the engine's own
 * objects.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "script/interpreter/LocalVariable.h"
#include "script/interpreter/Registry.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/TypeBuilder.h"
#include "script/interpreter/TypeConversions.h"
#include "tests/support/ProcessState.h"

using namespace ZibScript;

namespace {

class Spinner : public engine::Component {
 public:
  ENGINE_COMPONENT(Spinner)

 public:
  float speed = 2.f;
};

class EngineTypes : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    // SetUp runs before every test, so the static flag keeps Spinner from being registered twice
    // in one process.
    static bool registered = false;
    if (!registered) {
      registered = true;
      TypeBuilder<Spinner>("ZibScript.Testing.Spinner").Base<engine::Component>().Field("speed", &Spinner::speed);
    }
  }
  void TearDown() override { ResetProcessStateForTests(); }
};

// Resolves short names such as Vector3 as well as qualified ones such as engine.Transform.
const Type* T(const char* name) { return TypeConversions::ResolveType(name); }

}  // namespace

TEST_F(EngineTypes, VectorsAreStructuresWithOperators) {
  const Type* vector = T("Vector3");
  ASSERT_NE(vector, nullptr);
  EXPECT_TRUE(TypeConversions::isStruct(vector));
  Value a = ToValue(engine::Vector3(1, 2, 3));
  Value sum = TypeConversions::Operation(a, ToValue(engine::Vector3(1, 1, 1)), "+");
  EXPECT_EQ(FromValue<engine::Vector3>(sum), engine::Vector3(2, 3, 4));
  EXPECT_EQ(TypeConversions::Operation(a, ToValue(engine::Vector3(1, 2, 3)), "==").ToString(), "True");
  // A two-component vector converts through its conversion operator.
  Value flat = TypeConversions::ConvertType(ToValue(engine::Vector2(5, 6)), vector);
  EXPECT_EQ(FromValue<engine::Vector3>(flat), engine::Vector3(5, 6, 0));
  // A static field has no receiver, so an empty Value is passed in its place. Setting y to 9 on
  // the result must leave the engine's constant at 1.
  Value up = vector->GetField("up")->GetValue(Value());
  vector->GetField("y")->SetValue(up, Value::Single(9));
  EXPECT_EQ(engine::Vector3::up.y, 1.f);  // the static is read as a copy
}

TEST_F(EngineTypes, SceneObjectsAndComponents) {
  engine::GameObject* go = engine::GameObject::Create("Board");
  auto* spinner = go->AddComponent<Spinner>();
  Registry& r = Registry::Instance();
  Value found = r.findSceneObject("Board");
  EXPECT_EQ(found.GetType(), T("GameObject"));
  EXPECT_TRUE(r.isSceneObject(found));
  Value component = r.getComponentByTypeName(found, "Spinner");
  EXPECT_EQ(component.Ptr<Spinner>(), spinner);
  // A base type name matches derived components too, and the transform is found ahead of the
  // spinner that was added later.
  EXPECT_EQ(r.getComponentByTypeName(found, "Component").GetType(), T("engine.Transform"));
  EXPECT_TRUE(r.getComponentByTypeName(found, "Missing").IsNull());

  // The transform's position is a structure property: written through the setter.
  Value transform = T("GameObject")->GetProperty("transform")->GetValue(found);
  T("engine.Transform")->GetProperty("position")->SetValue(transform, ToValue(engine::Vector3(4, 0, 0)));
  EXPECT_EQ(go->transform()->position(), engine::Vector3(4, 0, 0));

  // Values made earlier follow the lifetime of the engine object: once it is destroyed, they read
  // as null without being reassigned.
  engine::DestroyImmediate(go);
  EXPECT_TRUE(found.IsNull());
  EXPECT_TRUE(component.IsNull());
  EXPECT_TRUE(transform.IsNull());
  EXPECT_TRUE(r.findSceneObject("Board").IsNull());
}
