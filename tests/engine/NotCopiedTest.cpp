#include "engine/NotCopied.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/canvas/Image.h"
#include "tests/support/ProcessState.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

using engine::NotCopied;

namespace {

// A component-like owner: scene data copied by the default copy constructor, run state not.
struct Tint {
  float r = 0.f, a = 0.f;
};

struct Owner {
  std::string name = "template";
  NotCopied<int> moves{3};
  NotCopied<float> delay{-1.f};
  NotCopied<bool> playing{false};
  NotCopied<std::string> handle;
  NotCopied<std::shared_ptr<int>> shared;
  NotCopied<Tint> tint{Tint{1.f, 1.f}};
};

}  // namespace

TEST(NotCopiedTest, ACopyTakesTheSceneDataAndStartsItsRunStateAfresh) {
  Owner original;
  original.name = "set by the scene";
  original.moves += 4;
  ++original.moves;
  original.delay = 2.5f;
  original.playing = true;
  original.handle = "running";
  original.shared = std::make_shared<int>(7);
  original.tint.a = 0.25f;

  const Owner copy = original;
  EXPECT_EQ(copy.name, "set by the scene");
  EXPECT_EQ(copy.moves, 3);  // the value the original started with, not 0
  EXPECT_FLOAT_EQ(copy.delay, -1.f);
  EXPECT_FALSE(copy.playing);
  EXPECT_TRUE(copy.handle.empty());
  EXPECT_EQ(copy.shared, nullptr);
  EXPECT_FLOAT_EQ(copy.tint.a, 1.f);  // a plain struct, like a number, starts as declared
  EXPECT_FLOAT_EQ(copy.tint.r, 1.f);

  // The original keeps its run state, and the fields read and assign like plain ones.
  EXPECT_EQ(original.moves, 8);
  EXPECT_EQ(original.handle.size(), 7u);
  EXPECT_EQ(*original.shared, 7);
  Owner other;
  other.moves = original.moves;
  other.handle = original.handle;
  EXPECT_EQ(other.moves, 8);
  EXPECT_EQ(other.handle, "running");
  other.handle = {};
  EXPECT_TRUE(other.handle.empty());
}

// A number or pointer read into `auto`, swapped, or met in `p ? p->field : nullptr` would be a
// fresh copy holding the initial value: none of these compiles. A handle read alone keeps its
// current value.
template <class A, class B>
concept Conditional = requires(bool c, A a, B b) { c ? a : b; };
static_assert(!std::is_convertible_v<NotCopied<int>&, NotCopied<int>>);
static_assert(!std::is_convertible_v<NotCopied<int*>&&, NotCopied<int*>>);
static_assert(!Conditional<NotCopied<int*>&, std::nullptr_t>);
static_assert(Conditional<NotCopied<int>&, int>);

TEST(NotCopiedTest, TheFieldAloneKeepsItsCurrentValue) {
  Owner a, b;
  a.moves = 10;
  a.handle = "a";
  a.tint.a = 0.5f;
  b.handle = "b";
  const int moves = a.moves;
  auto handle = a.handle;
  auto tint = a.tint;
  EXPECT_EQ(moves, 10);
  EXPECT_EQ(true ? a.moves : 0, 10);
  EXPECT_EQ(handle, "a");
  EXPECT_FLOAT_EQ(tint.a, 0.5f);
  std::swap(a.handle, b.handle);
  EXPECT_EQ(a.handle, "b");
  EXPECT_EQ(b.handle, "a");

  // A callback moved out of its field, or from one field to another, still calls.
  NotCopied<std::function<int()>> callback;
  callback = [] { return 5; };
  std::function<int()> taken = std::move(callback);
  callback = nullptr;
  EXPECT_EQ(taken(), 5);
  NotCopied<std::function<int()>> first, second;
  first = [] { return 6; };
  second = std::move(first);
  EXPECT_EQ(second(), 6);
}

// The engine's own components mark their run state the same way: a copy of a faded graphic
// starts with the plain white tint and keeps the colour the scene gave it.
TEST(NotCopiedTest, ACopiedGraphicKeepsItsColourButNotItsFade) {
  ResetProcessStateForTests();
  engine::GameObject* original = engine::GameObject::Create("original");
  auto* image = original->AddComponent<engine::Image>();
  image->color = engine::Color(0.2f, 0.4f, 0.6f, 1.f);
  image->CrossFadeColor(engine::Color(0.f, 0.f, 0.f, 0.f), 0.f, true, true);
  ASSERT_FLOAT_EQ(image->tint().a, 0.f);

  auto* copy = engine::Instantiate(original)->GetComponent<engine::Image>();
  EXPECT_FLOAT_EQ(copy->color.b, 0.6f);
  EXPECT_FLOAT_EQ(copy->tint().a, 1.f);
  EXPECT_FLOAT_EQ(copy->tint().r, 1.f);
  ResetProcessStateForTests();
}
