/*
 * Clones an object that carries two components with instance counts, and checks that the clone
 * keeps the field values and that the counts follow both creation and destruction.
 */
#include "engine/Instances.h"

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/draw/SortingGroup.h"
#include "tests/support/ProcessState.h"

using namespace engine;

namespace {

class InstancesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    Application::UseFixedStep(0.02f);
  }
  void TearDown() override { ResetProcessStateForTests(); }
};

}  // namespace

// The groups' copy constructors are the default ones: a copy keeps every field and is counted.
TEST_F(InstancesTest, CopiesOfCountedComponentsKeepTheirFieldsAndAreCounted) {
  // The counts are compared with their starting values, so instances that exist already do not
  // matter.
  const int groupsBefore = CanvasGroup::count();
  const int sortingBefore = SortingGroup::count();
  GameObject* original = GameObject::Create("original");
  auto* group = original->AddComponent<CanvasGroup>();
  group->alpha = 0.25f;
  group->ignoreParentGroups = true;
  original->AddComponent<SortingGroup>()->sortingOrder = 7;

  GameObject* copy = Instantiate(original);
  // One for the original and one for the copy; a copy that went uncounted would leave this at one.
  EXPECT_EQ(CanvasGroup::count(), groupsBefore + 2);
  EXPECT_EQ(SortingGroup::count(), sortingBefore + 2);
  EXPECT_FLOAT_EQ(copy->GetComponent<CanvasGroup>()->alpha, 0.25f);
  EXPECT_TRUE(copy->GetComponent<CanvasGroup>()->ignoreParentGroups);
  EXPECT_EQ(copy->GetComponent<SortingGroup>()->sortingOrder, 7);

  Destroy(original);
  Destroy(copy);
  // Destroy takes effect at the end of the frame, so the counts fall back only after this step.
  Application::Step();
  EXPECT_EQ(CanvasGroup::count(), groupsBefore);
  EXPECT_EQ(SortingGroup::count(), sortingBefore);
}
