/*
 * Checks layer names and masks, point queries and raycasts against box colliders placed in a
 * scene. Queries run directly after the colliders are set up or moved, with no frame in between;
 * only a deferred Destroy needs a step. Each test starts from reset process state, so no collider
 * from an earlier test can be hit.
 */
#include "engine/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "tests/support/ProcessState.h"

using namespace engine;

namespace {

class Physics2DTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProcessStateForTests(); }
  void TearDown() override { ResetProcessStateForTests(); }

  // With the default unit size, a box reaches 0.5 to each side of its position.
  BoxCollider2D* Box(const char* name, Vector3 position, int layer, Vector2 size = Vector2::one) {
    GameObject* go = GameObject::Create(name);
    go->layer = layer;
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = size;
    return box;
  }
};

}  // namespace

TEST_F(Physics2DTest, LayerNamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Cell"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  // An unknown name adds no bit to the mask.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Cell", "Nope"}), (1 << 0) | (1 << 8));
  LayerMask::SetLayerName(9, "Pipes");
  EXPECT_EQ(LayerMask::LayerToName(9), "Pipes");
  EXPECT_THROW(LayerMask::SetLayerName(32, "x"), std::out_of_range);
}

TEST_F(Physics2DTest, OverlapPointPicksTheTopColliderOnTheMask) {
  const int cell = LayerMask::GetMask({"Cell"});
  // The smaller z is on top, so front (-1) beats back (1). The box at z -5 beats both, but sits on
  // layer 5 and shows up only when the query is not limited to Cell.
  BoxCollider2D* back = Box("back", {0, 0, 1}, 8);
  BoxCollider2D* front = Box("front", {0, 0, -1}, 8);
  BoxCollider2D* ui = Box("ui", {0, 0, -5}, 5);

  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}, cell), front);
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), ui);
  EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0.f}, cell), nullptr);  // just outside the unit box
  EXPECT_EQ(Physics2D::OverlapPointAll({0.f, 0.f}, cell), (std::vector<Collider2D*>{front, back}));

  front->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.f, 0.f}, cell), back);
  back->gameObject()->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.f, 0.f}, cell), nullptr);
  back->gameObject()->SetActive(true);
  Destroy(back->gameObject());
  // Destroy takes effect during the step, so the query has to come after it.
  Application::Step();
  EXPECT_EQ(Physics2D::OverlapPoint({0.f, 0.f}, cell), nullptr);
}

TEST_F(Physics2DTest, CollidersFollowTheirTransform) {
  BoxCollider2D* box = Box("b", {5, 5, 0}, 0, {2, 1});
  // The centre moves to (6, 5), so the box covers x 5 to 7 and y 4.5 to 5.5.
  box->offset = {1, 0};
  EXPECT_TRUE(Physics2D::OverlapPoint({6.9f, 5.f}));
  box->transform()->SetRotation(Quaternion::Euler(0, 0, 90));  // now 1 wide, 2 tall, offset up
  EXPECT_FALSE(Physics2D::OverlapPoint({6.9f, 5.f}));
  EXPECT_TRUE(Physics2D::OverlapPoint({5.f, 6.9f}));
  // Offset and size both double: the centre is (5, 7) and the box covers y 5 to 9.
  box->transform()->SetLocalScale({2, 2, 1});
  EXPECT_TRUE(Physics2D::OverlapPoint({5.f, 8.9f}));
}

TEST_F(Physics2DTest, RaycastHitsTheNearestAlongTheRay) {
  BoxCollider2D* near = Box("near", {3, 0, 0}, 8);
  Box("far", {6, 0, 0}, 8);
  // The direction is not unit length, yet the distance comes back in world units: the near box's
  // left face is at 3 - 0.5 = 2.5.
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, near);
  EXPECT_FLOAT_EQ(hit.distance, 2.5f);
  EXPECT_EQ(hit.point, Vector2(2.5f, 0));
  EXPECT_EQ(hit.normal, Vector2(-1, 0));

  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.f));       // too short
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));            // wrong way
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10.f, 1));   // other layer
  // A ray that starts inside a box hits it at distance 0.
  RaycastHit2D inside = Physics2D::Raycast({3, 0}, {1, 0});
  EXPECT_EQ(inside.collider, near);
  EXPECT_FLOAT_EQ(inside.distance, 0.f);
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 2u);

  // A camera ray straight into the board has no 2D direction: it tests the point.
  RaycastHit2D down = Physics2D::Raycast({6.2f, 0.3f}, Vector2::zero, Mathf::Infinity, LayerMask::GetMask({"Cell"}));
  ASSERT_TRUE(down);
  EXPECT_EQ(down.collider->gameObject()->name, "far");
  EXPECT_FLOAT_EQ(down.distance, 0.f);
  // x = 4.5 lies in the gap between the boxes, which end at 3.5 and begin at 5.5.
  EXPECT_FALSE(Physics2D::Raycast({4.5f, 0.f}, Vector2::zero));
}
