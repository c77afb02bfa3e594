/*
 * Loads the game scene and then works on the live GameManager and its Save through the script
 * registry, by type and member name, as a configuration script would. Each test runs a few frames,
 * fetches the manager through the Instance property, and compares what the registry reads or
 * writes with the C++ object that LoadGame returned.
 */
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "script/interpreter/Marshal.h"

using frametest::GameSceneTest;

// Configuration scripts change the manager's and the save's public members by name.
TEST_F(GameSceneTest, ManagerAndSaveMembersAreReachableByName) {
  GameManager* game = LoadGame();
  engine::Application::RunFrames(5);
  auto& registry = ZibScript::Registry::Instance();
  const ZibScript::Type* managerType = registry.FindType("GameManager");
  ASSERT_NE(managerType, nullptr);
  // Instance is read with an empty Value as its target, since no object is needed to reach it. The
  // manager found here is then the target for the members below.
  ZibScript::Value manager = managerType->GetProperty("Instance")->GetValue(ZibScript::Value());
  ASSERT_FALSE(manager.IsNull());

  managerType->GetField("FirstRetryPrice")->SetValue(manager, ZibScript::ToValue(150));
  EXPECT_EQ(game->FirstRetryPrice, 150);

  ZibScript::Value save = managerType->GetProperty("Save")->GetValue(manager);
  const ZibScript::Type* saveType = registry.FindType("Save");
  ASSERT_NE(saveType, nullptr);
  // The Save value has to refer to the live save and not to a copy: the 1234 written through it is
  // read back from game->Save().
  saveType->GetField("Coins")->SetValue(save, ZibScript::ToValue(1234));
  EXPECT_EQ(game->Save()->Coins, 1234);
  EXPECT_EQ(ZibScript::FromValue<std::string>(saveType->GetField("ABTestPanel")->GetValue(save)), "NotSet");
}

// The members that scripts could not reach before read the manager's own values.
TEST_F(GameSceneTest, ScriptsReadTheManagersContentPathsStartTimeAndTileColors) {
  GameManager* game = LoadGame();
  engine::Application::RunFrames(5);
  const ZibScript::Type* managerType = ZibScript::Registry::Instance().FindType("GameManager");
  ASSERT_NE(managerType, nullptr);
  ZibScript::Value manager = managerType->GetProperty("Instance")->GetValue(ZibScript::Value());
  auto text = [&](const char* name) {
    return ZibScript::FromValue<std::string>(managerType->GetProperty(name)->GetValue(manager));
  };
  EXPECT_EQ(text("DownloadableContentPath"), game->DownloadableContentPath());
  EXPECT_EQ(text("DownloadableContentOutPath"), game->DownloadableContentOutPath());
  // Two empty strings would compare equal too, so this makes sure that a real path was compared.
  EXPECT_FALSE(game->DownloadableContentPath().empty());
  EXPECT_EQ(ZibScript::FromValue<DateTime>(managerType->GetProperty("StartTime")->GetValue(manager)).Ticks(),
            game->StartTime().Ticks());
  const ZibScript::Value colors = managerType->GetField("TileColors")->GetValue(manager);
  EXPECT_EQ(ZibScript::Registry::Instance().Enumerate(colors).size(), game->TileColors.size());
  // The template may be unset, so both sides are compared for null instead of requiring an object.
  EXPECT_EQ(managerType->GetField("DefaultSpriteVisualTemplate")->GetValue(manager).IsNull(),
            game->DefaultSpriteVisualTemplate.Get() == nullptr);
}
