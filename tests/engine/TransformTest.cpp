/*
 * Checks how local values, parents and cached world values combine in a Transform. Small trees are
 * changed through local setters, world setters and SetParent, and the world values read back are
 * compared with hand-worked numbers or with a fresh walk up the parent chain. Further tests cover
 * sibling order, and a Transform subclass whose change hook counts calls. The objects live in
 * process-wide state, so the fixture resets it around each test.
 */
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "tests/support/ProcessState.h"

using namespace engine;

namespace {

class TransformTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProcessStateForTests(); }
  void TearDown() override { ResetProcessStateForTests(); }
};

class CountingTransform : public Transform {
  ENGINE_COMPONENT(CountingTransform)

 public:
  int changes = 0;

 protected:
  // Counts calls only, so a test can tell one notification per setter from none or several.
  void OnTransformChanged() override { ++changes; }
};

}  // namespace

TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
  Transform* parent = GameObject::Create("P")->transform();
  Transform* child = GameObject::Create("C", parent)->transform();
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
  parent->SetLocalScale({2, 2, 1});
  child->SetLocalPosition({1, 0, 0});

  // The child's (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees to (0, 2, 0), then moved
  // by 10 along x.
  EXPECT_EQ(child->position(), Vector3(10, 2, 0));
  EXPECT_NEAR(child->eulerAngles().z, 90.f, 1e-3f);
  EXPECT_EQ(child->lossyScale(), Vector3(2, 2, 1));
  EXPECT_EQ(child->right(), Vector3::up);
  EXPECT_EQ(parent->InverseTransformPoint(child->position()), Vector3(1, 0, 0));

  // Moving the parent afterwards moves the child's cached world matrix too.
  parent->SetPosition({0, 0, 0});
  EXPECT_EQ(child->position(), Vector3(0, 2, 0));

  child->SetPosition({5, 5, 0});
  EXPECT_EQ(child->position(), Vector3(5, 5, 0));
  // The inverse path: the parent is at the origin, so (5, 5, 0) turned back by 90 degrees is (5,
  // -5, 0), and dividing by the scale of 2 gives (2.5, -2.5, 0).
  EXPECT_EQ(child->localPosition(), Vector3(2.5f, -2.5f, 0));
}

// World matrices and positions are kept until a local value or a parent changes somewhere
// above. After each change, every transform of a small tree must read exactly what a fresh walk
// of its parent chain gives, including one whose own matrix was never worked out.
TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeAbove) {
  Transform* g = GameObject::Create("G")->transform();
  Transform* p = GameObject::Create("P", g)->transform();
  Transform* c = GameObject::Create("C", p)->transform();
  Transform* d = GameObject::Create("D", c)->transform();
  Transform* h = GameObject::Create("H")->transform();
  // G, P, C and D form one chain, and H is a separate root that later takes P over.
  const std::vector<Transform*> all = {g, p, c, d, h};
  // Rebuilds the world matrix from local values alone, so no kept value can leak into the expected
  // result. It is a std::function because the lambda has to call itself.
  std::function<Matrix4x4(const Transform*)> fresh = [&fresh](const Transform* t) {
    Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    return t->parent() ? fresh(t->parent()) * local : local;
  };
  // Compares bit patterns, so even a rounding difference or a zero of the other sign counts as a
  // mismatch.
  auto bits = [](const Vector3& v) {
    return std::array<std::uint32_t, 3>{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                                        std::bit_cast<std::uint32_t>(v.z)};
  };
  auto check = [&](const char* step) {
    for (Transform* t : all) {
      // The expected position is the local position passed through the parent's matrix. Taking it
      // from the transform's own matrix could round differently and fail the bit comparison.
      const Vector3 want = t->parent() ? fresh(t->parent()).MultiplyPoint3x4(t->localPosition()) : t->localPosition();
      EXPECT_EQ(bits(t->position()), bits(want)) << step << " " << t->gameObject()->name;
      EXPECT_EQ(t->localToWorldMatrix().values, fresh(t).values) << step << " " << t->gameObject()->name;
    }
  };
  g->SetLocalPosition({1.5f, -2.f, 0.f});
  p->SetLocalRotation(Quaternion::Euler(0, 0, 33));
  c->SetLocalPosition({0.3f, 0.7f, 0.f});
  d->SetLocalPosition({-1.1f, 0.2f, 0.f});
  h->SetLocalScale({0.5f, 2.f, 1.f});
  // Besides checking, this reads the position and matrix of all five transforms, so each later
  // change starts with everything already worked out.
  check("start");

  // C's position read (its parent's matrix worked out), its own matrix not: then G moves.
  p->SetLocalScale({1.2f, 1.2f, 1.f});
  (void)c->position();
  // C's matrix is already out of date here but its position was just read. An update that skipped
  // C because of the stale matrix would leave that position wrong.
  g->SetLocalPosition({4.f, 1.f, 0.f});
  check("grandparent moved under a half-read child");

  g->SetLocalRotation(Quaternion::Euler(0, 0, -50));
  (void)d->position();
  // The setter has to convert through G's rotated matrix into P's local position, and C and D must
  // follow.
  p->SetPosition({0.25f, 9.f, 0.f});
  check("world setter on the parent");

  p->SetParent(h, false);
  check("parent moved under another root, keeping its local values");
  h->Translate({1.f, 1.f, 0.f});
  check("new root moved");
  // This compares kept values with C's new local values; whether the pose itself is held is
  // covered by the next test.
  c->SetParent(g, true);
  check("child moved keeping its world placement");
  d->SetParent(nullptr);
  check("grandchild made a root");
  h->SetPositionAndRotation({-3.f, 0.5f, 0.f}, Quaternion::Euler(0, 0, 12));
  check("new root placed");
}

// With the parent at (3, 0, 0) and scale 2, keeping the world pose turns (1, 1, 0) into local ((1
// - 3) / 2, 1 / 2, 0) = (-1, 0.5, 0) and the scale into 0.5. Keeping local values instead moves y
// to world (3 + 2, 2, 0) = (5, 2, 0).
TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
  Transform* a = GameObject::Create("A")->transform();
  a->SetPosition({3, 0, 0});
  a->SetLocalScale({2, 2, 2});
  Transform* x = GameObject::Create("X")->transform();
  x->SetPosition({1, 1, 0});

  x->SetParent(a, true);
  EXPECT_EQ(x->position(), Vector3(1, 1, 0));
  EXPECT_EQ(x->localPosition(), Vector3(-1, 0.5f, 0));
  EXPECT_EQ(x->localScale(), Vector3(0.5f, 0.5f, 0.5f));

  Transform* y = GameObject::Create("Y")->transform();
  y->SetLocalPosition({1, 1, 0});
  y->SetParent(a, false);
  EXPECT_EQ(y->localPosition(), Vector3(1, 1, 0));
  EXPECT_EQ(y->position(), Vector3(5, 2, 0));

  LogCapture log;
  // x is already a child of a, so this would close a loop. The call logs an error and leaves the
  // parent as it was, without throwing.
  a->SetParent(x);  // into its own descendant: refused
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "own descendant"));
}

// Moving c first gives c, a, b. An index past the end is clamped, so 99 puts a last and gives c,
// b, a; GetChild, in contrast, throws for an index out of range.
TEST_F(TransformTest, SiblingOrder) {
  Transform* p = GameObject::Create("P")->transform();
  Transform* a = GameObject::Create("a", p)->transform();
  Transform* b = GameObject::Create("b", p)->transform();
  Transform* c = GameObject::Create("c", p)->transform();
  c->SetAsFirstSibling();
  EXPECT_EQ(p->GetChild(0), c);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  a->SetSiblingIndex(99);
  EXPECT_EQ(p->GetChild(2), a);
  EXPECT_EQ(b->GetSiblingIndex(), 1);
  EXPECT_THROW(p->GetChild(3), std::out_of_range);

  Transform* root2 = GameObject::Create("root2")->transform();
  root2->SetAsFirstSibling();
  // Roots have an order of their own in the scene: root2 was created after P but now comes before
  // it.
  EXPECT_EQ(SceneManager::GetActiveScene()->GetRootGameObjects().front(), root2->gameObject());
}

TEST_F(TransformTest, SubclassTransformAndChangeHook) {
  GameObject* go = GameObject::CreateWith<CountingTransform>("ui");
  auto* t = dynamic_cast<CountingTransform*>(go->transform());
  ASSERT_NE(t, nullptr);
  t->SetLocalPosition({1, 0, 0});
  t->SetLocalScale({2, 2, 2});
  // One call for each of the two setters; creating the object adds none.
  EXPECT_EQ(t->changes, 2);
  GameObject* copy = Instantiate(go);
  EXPECT_NE(dynamic_cast<CountingTransform*>(copy->transform()), nullptr);  // the copy keeps the subclass
  EXPECT_EQ(copy->transform()->localScale(), Vector3(2, 2, 2));
}
