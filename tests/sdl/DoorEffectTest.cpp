// The framed rolling door drawn for materials with a frame texture: the frame around the quad,
// the slats inside it rolling up as the door opens, and the whole fading out.
#include <gtest/gtest.h>

#include <memory>

#include "DrawTestSupport.h"
#include "engine/draw/Material.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/MeshFilter.h"
#include "engine/draw/MeshRenderer.h"

namespace {

using engine::Vector3;

class DoorEffectTest : public drawtest::OffscreenTest {
 protected:
  void SetUp() override {
    OffscreenTest::SetUp();
    engine::GameObject* go = engine::GameObject::Create("Door");
    auto mesh = std::make_shared<engine::Mesh>();
    // A 2 x 2 quad at the origin: 96 pixels a unit, from (174, 384) to (366, 576) on screen.
    mesh->vertices = {Vector3(-1.f, -1.f, 0.f), Vector3(1.f, -1.f, 0.f), Vector3(1.f, 1.f, 0.f), Vector3(-1.f, 1.f, 0.f)};
    mesh->uv = {engine::Vector2(0.f, 0.f), engine::Vector2(1.f, 0.f), engine::Vector2(1.f, 1.f), engine::Vector2(0.f, 1.f)};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    go->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    door = engine::Material::Create("Door");
    door->SetMainTexture(drawtest::SolidTexture(engine::Color32(255, 255, 255, 255)));
    door->SetTexture("_FrameTex", drawtest::SolidTexture(engine::Color32(220, 30, 30, 255)));
    door->SetVector("_Size", engine::Vector4(2.f, 2.f, 0.f, 0.f));
    door->SetFloat("_Open", 0.f);
    renderer->SetSharedMaterial(door);
  }
  static bool Red(SDL_Color c) { return c.r > 180 && c.g < 80; }
  static bool White(SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }
  static bool Dark(SDL_Color c) { return c.r < 40 && c.g < 40 && c.b < 40; }

  engine::Material* door = nullptr;
};

TEST_F(DoorEffectTest, TheFrameSurroundsSlatsThatRollUpAsTheDoorOpens) {
  const int left = 174 + 10, centre = 270, low = 480 - 48, high = 480 + 48;
  EXPECT_TRUE(Red(PixelAt(left, 480)));
  EXPECT_TRUE(Red(PixelAt(centre, 576 - 8)));
  EXPECT_TRUE(White(PixelAt(centre, low)));
  EXPECT_TRUE(White(PixelAt(centre, high)));
  // Half open: the lower half of the doorway is clear, the upper half still closed.
  door->SetFloat("_Open", 0.5f);
  EXPECT_TRUE(Dark(PixelAt(centre, low)));
  EXPECT_TRUE(White(PixelAt(centre, high)));
  EXPECT_TRUE(Red(PixelAt(left, 480)));
  door->SetFloat("_Open", 1.f);
  EXPECT_TRUE(Dark(PixelAt(centre, high)));
  EXPECT_TRUE(Red(PixelAt(left, 480)));
  // Faded out, nothing of it is left.
  door->SetFloat("_Fade", 0.f);
  EXPECT_TRUE(Dark(PixelAt(left, 480)));
}

TEST_F(DoorEffectTest, AMaterialWithoutAFrameDrawsAPlainMesh) {
  door->SetTexture("_FrameTex", nullptr);
  door->SetFloat("_Open", 1.f);
  // The frame texture set to none on purpose: the mesh shows its main texture everywhere.
  EXPECT_TRUE(White(PixelAt(270, 480)));
  EXPECT_TRUE(White(PixelAt(184, 480)));
}

}  // namespace
