#include "ui/TutoHandTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/canvas/Canvas.h"
#include "ui/TemplateParts.h"
#include "ui/TutoHand.h"
#include "ui/UAHandScript.h"

namespace UI {

namespace {

using engine::Keyframe;
using engine::Vector2;
using namespace TemplateParts;

// The picture is 160 x 212; its fingertip sits at (62, 8) from the top left.
constexpr float HAND_WIDTH = TutoHandTemplates::HAND_HEIGHT * 160.f / 212.f;
const Vector2 FINGERTIP_PIVOT{62.f / 160.f, 1.f - 8.f / 212.f};
// The hand leans so that it points up and to the left and keeps off the cells it shows.
constexpr float HAND_LEAN_DEGREES = 18.f;
constexpr float LIFTED = 1.15f;
constexpr float RING_ALPHA = 0.6f;

const std::string HAND = "Visual/Hand";
const std::string RING = "Visual/Ring";

engine::AnimationTrack Track(const std::string& path, const std::string& property, engine::Curve curve) {
  return engine::AnimationTrack{path, property, std::move(curve)};
}

// The hand's size and the ring's, both axes alike.
std::vector<engine::AnimationTrack> Scales(const std::string& path, const engine::Curve& curve) {
  return {Track(path, "localScale.x", curve), Track(path, "localScale.y", curve)};
}

engine::AnimationClipPtr Clip(const std::string& name, engine::WrapMode wrap, float duration, const engine::Curve& hand,
                              const engine::Curve& ringAlpha, const engine::Curve& ringScale) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->wrapMode = wrap;
  clip->duration = duration;
  for (auto& track : Scales(HAND, hand)) clip->tracks.push_back(std::move(track));
  for (auto& track : Scales(RING, ringScale)) clip->tracks.push_back(std::move(track));
  clip->tracks.push_back(Track(RING, "color.a", ringAlpha));
  return clip;
}

void AddClips(engine::Animation& anim) {
  // Down: the lifted hand presses and the ring opens under the fingertip.
  anim.AddClip(Clip("UIHand_HandDown", engine::WrapMode::Once, 0.2f, {Keyframe(0.f, LIFTED), Keyframe(0.2f, 1.f)},
                    {Keyframe(0.f, 0.f), Keyframe(0.2f, RING_ALPHA)}, {Keyframe(0.f, 0.5f), Keyframe(0.2f, 1.f)}));
  // Up: the hand lifts and the ring fades.
  anim.AddClip(Clip("UIHand_HandUp", engine::WrapMode::Once, 0.2f, {Keyframe(0.f, 1.f), Keyframe(0.2f, LIFTED)},
                    {Keyframe(0.f, RING_ALPHA), Keyframe(0.2f, 0.f)}, {Keyframe(0.f, 1.f), Keyframe(0.2f, 1.3f)}));
  // Tap: press, hold a moment, lift, again.
  anim.AddClip(Clip("UIHand_Tap", engine::WrapMode::Loop, 1.f,
                    {Keyframe(0.f, LIFTED), Keyframe(0.25f, 1.f), Keyframe(0.45f, 1.f), Keyframe(0.7f, LIFTED),
                     Keyframe(1.f, LIFTED)},
                    {Keyframe(0.f, 0.f), Keyframe(0.25f, RING_ALPHA), Keyframe(0.7f, 0.f), Keyframe(1.f, 0.f)},
                    {Keyframe(0.f, 0.5f), Keyframe(0.25f, 1.f), Keyframe(0.7f, 1.4f), Keyframe(1.f, 1.4f)}));
}

}  // namespace

TutoHand* TutoHandTemplates::BuildHand(engine::Transform* canvas) {
  // Placed by its position in screen pixels, so it is a point at the canvas's corner.
  engine::RectTransform* root = Placed("TutoHand", canvas, {0.f, 0.f}, {}, {}, {0.5f, 0.5f});
  root->gameObject()->SetActive(false);
  auto* anim = root->gameObject()->AddComponent<engine::Animation>();
  anim->playAutomatically = false;
  AddClips(*anim);
  auto* hand = root->gameObject()->AddComponent<TutoHand>();
  hand->Anim = anim;

  engine::RectTransform* visual = Placed("Visual", root, {0.5f, 0.5f}, {}, {});
  hand->VisualRoot = visual->gameObject();
  engine::RectTransform* ring = Placed("Ring", visual, {0.5f, 0.5f}, {}, {120.f, 120.f});
  AddImage(ring, "ui/TapRing", engine::Color(1.f, 1.f, 1.f, 0.f), false);
  engine::RectTransform* picture = Placed("Hand", visual, {0.5f, 0.5f}, {}, {HAND_WIDTH, HAND_HEIGHT}, FINGERTIP_PIVOT);
  picture->SetLocalEulerAngles({0.f, 0.f, HAND_LEAN_DEGREES});
  AddImage(picture, "ui/TutoHand", engine::Color::white, false);
  return hand;
}

UAHandScript* TutoHandTemplates::BuildFinger(engine::Transform* canvas) {
  auto* finger = canvas->gameObject()->AddComponent<UAHandScript>();
  finger->Canvas = canvas->gameObject()->GetComponent<engine::Canvas>();
  engine::RectTransform* root = Placed("UAHandRoot", canvas, {0.f, 0.f}, {}, {});
  finger->UAHandRoot = root->gameObject();
  // The shadow sits a little lower and to the right, as if the finger hovered over the screen.
  engine::RectTransform* shadow = Placed("UAHandShadow", root, {0.5f, 0.5f}, {14.f, -18.f}, {HAND_WIDTH, HAND_HEIGHT},
                                         FINGERTIP_PIVOT);
  shadow->SetLocalEulerAngles({0.f, 0.f, HAND_LEAN_DEGREES});
  finger->UAHandShadow = AddImage(shadow, "ui/TutoHand", engine::Color(0.f, 0.f, 0.f, 0.f), false);
  engine::RectTransform* picture = Placed("UAHand", root, {0.5f, 0.5f}, {}, {HAND_WIDTH, HAND_HEIGHT}, FINGERTIP_PIVOT);
  picture->SetLocalEulerAngles({0.f, 0.f, HAND_LEAN_DEGREES});
  finger->UAHand = AddImage(picture, "ui/TutoHand", engine::Color(1.f, 1.f, 1.f, 0.f), false);
  return finger;
}

}  // namespace UI
