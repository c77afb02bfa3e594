#pragma once
// Shows a picture stored as a text resource (PNG or JPG bytes) on the UI image of its object,
// whole or cropped to the image rectangle's aspect around a focal point.

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/NotCopied.h"
#include "engine/draw/ImageCodec.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"

namespace engine {
class Image;
}

class NativeImageLoader {
 public:
  // Decodes encoded picture bytes into the texture's pixels: the engine's codec, which the
  // backend provides; tests may put another in its place.
  static inline std::function<bool(const std::string& bytes, engine::Texture& texture)> Decode =
      &engine::ImageCodec::Decode;

  // The resource decoded into a width x height texture; none when missing or undecodable.
  static std::unique_ptr<engine::Texture> LoadImage(const std::string& path, int width, int height);
};

class NativeImage : public engine::Component {
  ENGINE_COMPONENT(NativeImage)

 public:
  NativeImage() = default;

  std::string ResourcePath;
  int ImageWidth = 1536;
  int ImageHeight = 2048;
  bool SmartCrop = false;
  float FocalPointX = 0.5f;
  float FocalPointY = 0.5f;

  void OnEnable() override;
  void OnDisable() override;

  void SetImage(const std::string& resource);
  void ReleaseImage();
  void UpdateSprite();

  // The part of a width x height picture shown in a frame of the given aspect (width / height).
  static engine::Rect SpriteRect(float width, float height, float frameAspect, bool smartCrop, float focalX,
                                 float focalY);

 private:
  engine::NotCopied<engine::Image*> _image{nullptr};
  engine::NotCopied<std::unique_ptr<engine::Texture>> _texture;
  engine::NotCopied<std::unique_ptr<engine::Sprite>> _sprite;
};
