/*
 * Exercises the console by registering lambdas as commands, running text lines through Execute and
 * checking the result's ok flag and message. Argument types come from the lambda's parameters, so
 * each test picks a signature to select the parsing it wants. The command table is shared by the
 * whole process, so the fixture clears it around each test.
 */
#include "engine/Console.h"

#include <gtest/gtest.h>

using engine::Console;

namespace {

// The gap between 1 and 5 leaves 3 as a number that names no fruit, which the "Pick 3" case relies
// on.
enum class Fruit { Apple = 0, Banana = 1, Cherry = 5 };

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Console::Clear();
    Console::RegisterEnum<Fruit>("Fruit", {{"Apple", Fruit::Apple}, {"Banana", Fruit::Banana}, {"Cherry", Fruit::Cherry}});
  }
  void TearDown() override { Console::Clear(); }
};

}  // namespace

TEST_F(ConsoleTest, TypedArgumentsReachTheCommand) {
  int count = 0;
  float speed = 0;
  bool flag = false;
  std::string text;
  Fruit fruit = Fruit::Apple;
  Console::Register("Set", this, [&](int c, float s, bool f, std::string t, Fruit fr) {
    count = c, speed = s, flag = f, text = t, fruit = fr;
  });
  // Quotes keep two words as one argument, and enum names match in any case.
  auto r = Console::Execute("Set 12 0.5 true \"two words\" cherry");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(12, count);
  EXPECT_FLOAT_EQ(0.5f, speed);
  EXPECT_TRUE(flag);
  EXPECT_EQ("two words", text);
  EXPECT_EQ(Fruit::Cherry, fruit);
  // Numbers work too: 0 is accepted as a bool, and 1 selects Banana by value.
  ASSERT_TRUE(Console::Execute("Set 1 1 0 x 1").ok);
  EXPECT_EQ(Fruit::Banana, fruit);
}

TEST_F(ConsoleTest, ErrorsSayWhatIsWrong) {
  Console::Register("Add", this, [](int a, int b) { return a + b; });
  Console::Register("Pick", this, [](Fruit) {});
  struct Case {
    std::string line, fragment;
  };
  const Case cases[] = {
      {"Nope 1", "unknown command: Nope"},
      {"Add 1", "Add takes 2 arguments, got 1 (usage: Add <int> <int>)"},
      {"Add 1 2 3", "takes 2 arguments, got 3"},
      {"Add 1 x", "argument 2 must be a whole number, got 'x'"},
      {"Add 1.5 2", "argument 1 must be a whole number, got '1.5'"},
      {"Pick Durian", "argument 1 must be one of Fruit (Apple, Banana, Cherry), got 'Durian'"},
      {"Pick 3", "got '3'"},
      {"", "empty command"},
  };
  // Matching a fragment lets a case check just the part of the message it is about.
  for (const Case& c : cases) {
    auto r = Console::Execute(c.line);
    EXPECT_FALSE(r.ok) << c.line;
    EXPECT_NE(std::string::npos, r.message.find(c.fragment)) << c.line << " -> " << r.message;
  }
  // Command names ignore case, and a returned value becomes the message text.
  auto sum = Console::Execute("add 2 3");
  EXPECT_TRUE(sum.ok);
  EXPECT_EQ("5", sum.message);
}

TEST_F(ConsoleTest, DefaultsFillTrailingArguments) {
  int got = 0;
  // Defaults are given as text, so "10" still has to become an int when the argument is left out.
  Console::Register("Give", this, [&](int amount) { got = amount; }).Defaults({"10"});
  EXPECT_TRUE(Console::Execute("Give").ok);
  EXPECT_EQ(10, got);
  EXPECT_TRUE(Console::Execute("Give 3").ok);
  EXPECT_EQ(3, got);
}

TEST_F(ConsoleTest, CompletionAndOwners) {
  int owner = 0;
  // The local's address serves as the owner key; both commands share it, so one call removes them.
  Console::Register("PickFruit", &owner, [](Fruit) {});
  Console::Register("Print", &owner, [] {});
  EXPECT_EQ((std::vector<std::string>{"PickFruit", "Print"}), Console::Complete("p"));
  EXPECT_EQ((std::vector<std::string>{"Print"}), Console::Complete("pr"));
  EXPECT_EQ((std::vector<std::string>{"Banana"}), Console::Complete("PickFruit b"));
  // The trailing space starts an empty argument, which matches all three fruits.
  EXPECT_EQ(3u, Console::Complete("PickFruit ").size());
  Console::UnregisterOwner(&owner);
  EXPECT_TRUE(Console::Commands().empty());
}

TEST_F(ConsoleTest, CommandMayUnregisterItself) {
  // The entry is removed while its own callable is still running, so Execute has to finish without
  // relying on the table still holding it.
  Console::Register("Once", this, [this] { Console::Unregister("Once"); });
  EXPECT_TRUE(Console::Execute("Once").ok);
  EXPECT_FALSE(Console::Has("Once"));
}

TEST_F(ConsoleTest, ExceptionsBecomeFailures) {
  Console::Register("Boom", this, [] { throw std::runtime_error("bad data"); });
  auto r = Console::Execute("Boom");
  EXPECT_FALSE(r.ok);
  // The exception's text follows the command name, and nothing escapes Execute.
  EXPECT_EQ("Boom failed: bad data", r.message);
}
