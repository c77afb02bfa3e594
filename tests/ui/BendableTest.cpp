#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "UITestSupport.h"
#include "engine/canvas/VertexHelper.h"
#include "engine/draw/Mesh.h"
#include "ui/CustomGUI.h"
#include "ui/UIBandAndSquash.h"

namespace UI {

struct BendableTestAccess {
  static void SetGraphic(UIBandAndSquash& wobble, CustomGUI* graphic) { wobble._customGUI = graphic; }
  static void SetCell(CustomGUI& graphic, int x, int y) { graphic._uvOffset = {x, y}; }
};

}  // namespace UI

using namespace uitest;
using UI::CustomGUI;
using engine::Vector3;

namespace {

class BendableTest : public UITestBase {
 protected:
  void SetUp() override {
    UITestBase::SetUp();
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Graphic", canvas->transform());
    rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetSizeDelta({200.f, 100.f});
    graphic = go->AddComponent<CustomGUI>();
  }
  // One quad over the unit square about its centre.
  static std::shared_ptr<engine::Mesh> Quad(bool withUV) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{-0.5f, -0.5f, 0.f}, {0.5f, -0.5f, 0.f}, {0.5f, 0.5f, 0.f}, {-0.5f, 0.5f, 0.f}};
    if (withUV) mesh->uv = {{0.f, 0.f}, {0.125f, 0.f}, {0.125f, 0.25f}, {0.f, 0.25f}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
  }

  // What the canvas draws (the graphic's field `mesh` hides the base's accessor).
  const engine::VertexHelper& Built() { return static_cast<engine::Graphic*>(graphic)->mesh(); }

  engine::RectTransform* rt = nullptr;
  CustomGUI* graphic = nullptr;
};

TEST_F(BendableTest, TheDistortionMirrorsSquashesAndCurlsAroundACircle) {
  struct Case {
    Vector3 p;
    float squash, bend, reference;
    Vector3 expected;
  };
  const Case cases[] = {
      // Flat: only mirrored.
      {{0.3f, 0.2f, 1.f}, 0.f, 0.f, 0.f, {-0.3f, 0.2f, 1.f}},
      // A bend of 0.01 either way leaves the mesh straight.
      {{0.3f, 0.2f, 0.f}, 0.f, 0.01f, 0.f, {-0.3f, 0.2f, 0.f}},
      {{0.3f, 0.2f, 0.f}, 0.f, -0.01f, 0.f, {-0.3f, 0.2f, 0.f}},
      // Squash 1 at the middle height halves the width and stretches the height by a quarter.
      {{0.4f, 0.f, 0.f}, 1.f, 0.f, 0.f, {-0.2f, 0.f, 0.f}},
      {{0.4f, 0.4f, 0.f}, 1.f, 0.f, 0.f, {-0.4f * 0.66f, 0.5f, 0.f}},
      // Curled: radius 1/bend about (-r, -reference), height turned into an angle.
      {{0.f, 0.5f, 0.f}, 0.f, 0.5f, 0.f, {2.f * std::cos(0.25f) - 2.f, 2.f * std::sin(0.25f), 0.f}},
      {{0.f, 0.f, 0.f}, 0.f, 0.5f, 0.5f, {2.f * std::cos(0.25f) - 2.f, 2.f * std::sin(0.25f) - 0.5f, 0.f}},
  };
  for (const Case& c : cases) {
    const Vector3 d = CustomGUI::Distort(c.p, c.squash, c.bend, c.reference);
    EXPECT_NEAR(d.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(d.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(d.z, c.expected.z, 1e-5f);
  }
  // Just past the threshold the mesh bends around a circle of radius about 99.
  const Vector3 slight = CustomGUI::Distort({0.f, 1.f, 0.f}, 0.f, 0.0101f, 0.f);
  EXPECT_NEAR(slight.y, (1.f / 0.0101f) * std::sin(0.0101f), 1e-4f);
  EXPECT_LT(slight.x, 0.f);
}

TEST_F(BendableTest, TheMeshIsStretchedToTheRectangleAndTexturedFromItsAtlasCell) {
  // No mesh: nothing is drawn.
  EXPECT_EQ(Built().currentVertCount(), 0);

  graphic->mesh = Quad(true);
  graphic->zThickness = 2.f;
  graphic->scaleFactor = 0.5f;
  graphic->UpdateMesh();
  const engine::VertexHelper& built = Built();
  ASSERT_EQ(built.currentVertCount(), 4);
  EXPECT_EQ(built.currentIndexCount(), 6);
  // Scaled by the rectangle and the factor, mirrored in x.
  EXPECT_FLOAT_EQ(built.vertices()[1].position.x, -50.f);
  EXPECT_FLOAT_EQ(built.vertices()[2].position.y, 25.f);

  struct Offset {
    int x, y;
    float u, v;
  };
  for (Offset o : {Offset{0, 0, 0.125f, 0.25f}, Offset{3, 1, 0.5f, 0.5f}}) {
    UI::BendableTestAccess::SetCell(*graphic, o.x, o.y);
    graphic->UpdateMesh();
    EXPECT_FLOAT_EQ(Built().vertices()[2].uv0.x, o.u);
    EXPECT_FLOAT_EQ(Built().vertices()[2].uv0.y, o.v);
  }
}

TEST_F(BendableTest, AMeshWithoutUVsTakesThemFromItsExtentAndAFlatExtentGivesZero) {
  graphic->mesh = Quad(false);
  graphic->vertMin = {-0.5f, -0.5f, 0.f};
  graphic->vertMax = {0.5f, 0.5f, 0.f};
  graphic->UpdateMesh();
  EXPECT_FLOAT_EQ(Built().vertices()[2].uv0.x, 1.f);
  EXPECT_FLOAT_EQ(Built().vertices()[0].uv0.y, 0.f);
  // An extent left unset has no width: the UVs stay 0 instead of dividing by zero.
  graphic->vertMin = graphic->vertMax = Vector3{};
  graphic->UpdateMesh();
  for (const engine::UIVertex& v : Built().vertices()) {
    EXPECT_EQ(v.uv0.x, 0.f);
    EXPECT_EQ(v.uv0.y, 0.f);
  }
}

TEST_F(BendableTest, MovementWobblesTheGraphicThroughItsSprings) {
  struct Case {
    Vector3 move;
    float bend;    // sign of the bend, 0 for none
    bool squashed;
  };
  const Case cases[] = {
      {{60.f, 0.f, 0.f}, 1.f, false},
      {{-60.f, 0.f, 0.f}, -1.f, false},
      {{0.f, 60.f, 0.f}, 0.f, true},
      {{0.f, -60.f, 0.f}, 0.f, true},
  };
  float squashUp = 0.f;
  for (const Case& c : cases) {
    // A graphic out of any canvas stays where it is put: here at the origin, so its first
    // frame sees no movement.
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Loose");
    auto* loose = go->AddComponent<CustomGUI>();
    loose->mesh = Quad(true);
    auto* wobble = go->AddComponent<UI::UIBandAndSquash>();
    UI::BendableTestAccess::SetGraphic(*wobble, loose);
    wobble->BendSensitivity = 0.01f;
    wobble->SquashSensitivity = 0.01f;
    RunSeconds(0.2f);
    EXPECT_EQ(loose->Bend(), 0.f);
    go->transform()->SetPosition(c.move);
    RunSeconds(0.25f);
    if (c.bend != 0.f) {
      EXPECT_GT(loose->Bend() * c.bend, 0.01f) << c.move.x;
      EXPECT_EQ(loose->Squash(), 0.f);
    } else {
      EXPECT_EQ(loose->Bend(), 0.f);
      EXPECT_GT(loose->Squash(), 0.01f) << c.move.y;
      // Up and down squash alike.
      if (c.move.y > 0.f) {
        squashUp = loose->Squash();
      } else {
        EXPECT_NEAR(loose->Squash(), squashUp, 1e-5f);
      }
    }
    // A push too small to move the springs by more than a hundredth leaves the graphic alone.
    engine::GameObject* still = engine::GameObject::CreateWith<engine::RectTransform>("Still");
    auto* quiet = still->AddComponent<CustomGUI>();
    auto* gentle = still->AddComponent<UI::UIBandAndSquash>();
    UI::BendableTestAccess::SetGraphic(*gentle, quiet);
    gentle->InjectGiggleForce(0.1f, 0.1f);
    RunSeconds(0.2f);
    EXPECT_EQ(quiet->Bend(), 0.f);
    EXPECT_EQ(quiet->Squash(), 0.f);
    engine::DestroyImmediate(go);
    engine::DestroyImmediate(still);
  }
}

}  // namespace
