#pragma once
// The small steps every code-built template repeats: rectangles placed on
// their parent, images and labels on them.

#include <string>

#include "engine/GameObject.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/SpriteLibrary.h"

namespace UI::TemplateParts {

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

}  // namespace UI::TemplateParts
