/*
 * Loads a picture resource into a texture, cuts a sprite from it and puts that on the object's UI
 * image. Enabling runs SetImage, which releases the old picture, loads the new one and calls
 * UpdateSprite; disabling releases it again. The component owns texture and sprite while the image
 * holds only a raw pointer, so the image must be detached before either is freed.
 */
#include "frame/NativeImage.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"

std::unique_ptr<engine::Texture> NativeImageLoader::LoadImage(const std::string& path, int width, int height) {
  std::optional<std::string> bytes = engine::Resources::LoadText(path);
  if (!bytes) {
    engine::Log::Warning("NativeImage: no picture resource " + path);
    return nullptr;
  }
  auto texture = std::make_unique<engine::Texture>(path, width, height);
  // An unset decoder counts as a failed decode, and the caller gets null in both cases.
  if (!Decode || !Decode(*bytes, *texture)) {
    engine::Log::Warning("NativeImage: cannot decode " + path);
    return nullptr;
  }
  texture->Apply();
  return texture;
}

// A copy shows nothing until it is enabled and loads its own picture.

void NativeImage::OnEnable() {
  if (!ResourcePath.empty()) SetImage(ResourcePath);
}

void NativeImage::OnDisable() { ReleaseImage(); }

void NativeImage::SetImage(const std::string& resource) {
  // Released first, so a failed load leaves the image hidden instead of showing the previous
  // picture.
  ReleaseImage();
  _image = gameObject()->GetComponent<engine::Image>();
  _texture = NativeImageLoader::LoadImage(resource, ImageWidth, ImageHeight);
  UpdateSprite();
}

// Without a picture the image draws nothing, rather than a box of its colour.
void NativeImage::ReleaseImage() {
  _image = gameObject() ? gameObject()->GetComponent<engine::Image>() : nullptr;
  if (_image) {
    _image->sprite = nullptr;
    _image->SetEnabled(false);
  }
  // The sprite goes before the texture, because it was built with a pointer to it.
  _sprite.reset();
  _texture.reset();
}

void NativeImage::UpdateSprite() {
  if (!_image || !_texture) return;
  float aspect = 1.f;
  if (engine::RectTransform* rect = _image->rectTransform()) {
    engine::Rect frame = rect->rect();
    // A frame without height keeps the aspect of 1 and avoids a division by zero.
    if (frame.height > 0) aspect = frame.width / frame.height;
  }
  const engine::Rect shown = SpriteRect(static_cast<float>(ImageWidth), static_cast<float>(ImageHeight), aspect,
                                        SmartCrop, FocalPointX, FocalPointY);
  // The crop counts rows from the bottom, the sprite from the top of the picture.
  const engine::Rect fromTop(shown.x, static_cast<float>(ImageHeight) - shown.y - shown.height, shown.width,
                             shown.height);
  _sprite = std::make_unique<engine::Sprite>(ResourcePath, _texture.get(), fromTop, engine::Vector2(0, 0));
  _image->sprite = _sprite.get();
  _image->SetEnabled(true);
}

// Keeps the full width or height and cuts the other side to the frame's aspect, with y counted
// from the bottom. Width and height must be positive.
engine::Rect NativeImage::SpriteRect(float width, float height, float frameAspect, bool smartCrop, float focalX,
                                     float focalY) {
  if (!smartCrop) return engine::Rect(0, 0, width, height);
  const float pictureAspect = width / height;
  if (frameAspect > pictureAspect) {
    // The frame is wider than the picture, so rows are cut. For 1536 x 2048 and aspect 1, half is
    // 768; a focal y of 0.9 gives 1843, clamped to 1280 so the crop stays inside, and the result
    // starts at y 512. UpdateSprite turns that into 2048 - 512 - 1536 = 0, the top of the picture.
    const float half = width / frameAspect / 2.f;
    const float centre = std::min(std::max(focalY * height, half), height - half);
    return engine::Rect(0, centre - half, width, 2.f * half);
  }
  // The frame is narrower, so columns are cut: aspect 0.5 on the same picture gives half 512 and,
  // with focal x 0.5, a crop from x 256 to 1280.
  const float half = frameAspect * height / 2.f;
  const float centre = std::min(std::max(focalX * width, half), width - half);
  return engine::Rect(centre - half, 0, 2.f * half, height);
}
