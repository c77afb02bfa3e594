/*
 * Checks the ready-made tweens for sprite alpha, canvas group alpha and material values, run by
 * the frame loop at a quarter second per frame. One test samples them halfway and at the end, and
 * the other destroys the target midway and passes a null one.
 */
#include <gtest/gtest.h>

#include "tests/engine/TweenFrameTest.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/draw/Material.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

class TweenRenderTest : public TweenFrameTest {};

}  // namespace

TEST_F(TweenRenderTest, RendererGroupAndMaterialValuesMove) {
  GameObject* go = GameObject::Create("piece");
  auto* sprite = go->AddComponent<SpriteRenderer>();
  auto* group = go->AddComponent<CanvasGroup>();
  // A local object that the tweens point to, so they must be over before the test body ends. The
  // four frames below cover their full second.
  Material material("flash");
  material.SetFloat("_FlashAmount", 0.f);
  RenderTweens::Fade(sprite, 0.f, 1.f).SetEase(Ease::Linear);
  RenderTweens::Fade(group, 0.5f, 1.f).SetEase(Ease::Linear);
  RenderTweens::Float(&material, "_FlashAmount", 2.f, 1.f).SetEase(Ease::Linear);
  RenderTweens::Color(&material, "_Tint", Color(1.f, 0.f, 0.f, 1.f), 1.f).SetEase(Ease::Linear);
  Application::RunFrames(2);
  // Half a second in, the sprite's alpha has gone from 1 to 0.5, the group's from 1 towards 0.5 is
  // at 0.75, and the float from 0 to 2 is at 1.
  EXPECT_NEAR(0.5f, sprite->color.a, 1e-4f);
  EXPECT_NEAR(0.75f, group->alpha, 1e-4f);
  EXPECT_NEAR(1.f, material.GetFloat("_FlashAmount"), 1e-4f);
  Application::RunFrames(2);
  EXPECT_NEAR(0.f, sprite->color.a, 1e-4f);
  EXPECT_NEAR(2.f, material.GetFloat("_FlashAmount"), 1e-4f);
  EXPECT_NEAR(1.f, material.GetColor("_Tint").r, 1e-4f);
}

// No link is set here: the tween has to notice by itself that its renderer is gone. A null target
// is refused when the tween is made, and the cast only selects the sprite overload.
TEST_F(TweenRenderTest, DestroyedRendererEndsItsTween) {
  GameObject* go = GameObject::Create("piece");
  auto* sprite = go->AddComponent<SpriteRenderer>();
  Tween fade = RenderTweens::Fade(sprite, 0.f, 1.f);
  Application::RunFrames(1);
  Destroy(go);
  Application::RunFrames(2);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_THROW(RenderTweens::Fade(static_cast<SpriteRenderer*>(nullptr), 0.f, 1.f), std::invalid_argument);
}
