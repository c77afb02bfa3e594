#pragma once
// The small steps every code-built template repeats: rectangles placed on
// their parent, images, labels, buttons and bursts on them.

#include <string>

#include "engine/GameObject.h"
#include "engine/canvas/Button.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/SpriteLibrary.h"

namespace UI::TemplateParts {

// The interface's dark brown text, and the veil drawn over the screen behind a panel.
inline const engine::Color TEXT_DARK = engine::Color::FromHex("#5a3d1e");
inline const engine::Color DIM = engine::Color{0.05f, 0.03f, 0.12f, 0.55f};

inline engine::RectTransform* NewRect(const std::string& name, engine::Transform* parent) {
  return static_cast<engine::RectTransform*>(
      engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->transform());
}

// Anchored to the given fractions of the parent, with insets (left, bottom) and (right, top).
inline engine::RectTransform* Anchored(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin,
                                       engine::Vector2 anchorMax, engine::Vector2 offsetMin = {},
                                       engine::Vector2 offsetMax = {}) {
  engine::RectTransform* rt = NewRect(name, parent);
  rt->SetAnchorMin(anchorMin);
  rt->SetAnchorMax(anchorMax);
  rt->SetOffsetMin(offsetMin);
  rt->SetOffsetMax(offsetMax);
  return rt;
}

inline engine::RectTransform* Stretched(const std::string& name, engine::Transform* parent,
                                        engine::Vector2 offsetMin = {}, engine::Vector2 offsetMax = {}) {
  return Anchored(name, parent, {0.f, 0.f}, {1.f, 1.f}, offsetMin, offsetMax);
}

// A fixed-size rectangle at an anchor point of its parent.
inline engine::RectTransform* Placed(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                     engine::Vector2 position, engine::Vector2 size,
                                     engine::Vector2 pivot = {0.5f, 0.5f}) {
  engine::RectTransform* rt = NewRect(name, parent);
  rt->SetAnchorMin(anchor);
  rt->SetAnchorMax(anchor);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

// An image of a library sprite (sliced when the sprite has borders), or a plain colour.
inline engine::Image* AddImage(engine::RectTransform* rt, const std::string& sprite,
                               engine::Color color = engine::Color::white, bool raycastTarget = true) {
  auto* image = rt->gameObject()->AddComponent<engine::Image>();
  if (!sprite.empty()) {
    image->sprite = engine::SpriteLibrary::Get(sprite);
    if (image->sprite && image->hasBorder()) image->type = engine::Image::Type::Sliced;
  }
  image->color = color;
  image->raycastTarget = raycastTarget;
  return image;
}

inline engine::TextLabel* AddLabel(engine::RectTransform* rt, const std::string& text, float size,
                                   engine::Color color = engine::Color::white,
                                   engine::TextAlignment alignment = engine::TextAlignment::Center) {
  auto* label = rt->gameObject()->AddComponent<engine::TextLabel>();
  label->text = text;
  label->fontSize = size;
  label->color = color;
  label->alignment = alignment;
  label->raycastTarget = false;
  return label;
}

// A sprite button with a centred caption; returns the button, the caption through `label`.
inline engine::Button* AddButton(engine::RectTransform* rt, const std::string& sprite, const std::string& caption,
                                 float size, engine::TextLabel** label = nullptr) {
  engine::Image* image = AddImage(rt, sprite);
  auto* button = rt->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = image;
  // A picture button has no caption.
  if (caption.empty() && !label) return button;
  engine::TextLabel* text =
      AddLabel(Anchored("Label", rt, {0.f, 0.f}, {1.f, 1.f}, {10.f, 14.f}, {-10.f, -6.f}), caption, size);
  if (label) *label = text;
  return button;
}

// A one-shot burst that waits to be played.
inline engine::ParticleSystem* AddBurst(const std::string& name, engine::Transform* parent, engine::Color color,
                                        int count) {
  engine::RectTransform* rt = Placed(name, parent, {0.5f, 0.5f}, {}, {10.f, 10.f});
  auto* fx = rt->gameObject()->AddComponent<engine::ParticleSystem>();
  fx->main.playOnAwake = false;
  fx->main.loop = false;
  fx->main.duration = 0.5f;
  fx->main.startLifetime = {0.3f, 0.6f};
  fx->main.startSpeed = {250.f, 450.f};
  fx->main.startSize = {12.f, 24.f};
  fx->main.startColor = color;
  fx->emission.rateOverTime = 0.f;
  fx->emission.bursts = {engine::ParticleBurst{0.f, count, 1, 0.01f, 1.f}};
  fx->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  fx->shape.radius = 20.f;
  return fx;
}

// Bold captions use the bold face of the same family.
inline engine::TextLabel* Bold(engine::TextLabel* label) {
  label->font = "DejaVuSans-Bold";
  return label;
}

}  // namespace UI::TemplateParts
