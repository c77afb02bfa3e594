#include "engine/NotCopied.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using engine::NotCopied;

namespace {

// A component-like owner: scene data copied by the default copy constructor, run state not.
struct Owner {
  std::string name = "template";
  NotCopied<int> moves = 3;
  NotCopied<float> delay = -1.f;
  NotCopied<bool> playing = false;
  NotCopied<std::string> handle;
  NotCopied<std::shared_ptr<int>> shared;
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

  const Owner copy = original;
  EXPECT_EQ(copy.name, "set by the scene");
  EXPECT_EQ(copy.moves, 3);  // the value the original started with, not 0
  EXPECT_FLOAT_EQ(copy.delay, -1.f);
  EXPECT_FALSE(copy.playing);
  EXPECT_TRUE(copy.handle.empty());
  EXPECT_EQ(copy.shared, nullptr);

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
