#pragma once
// PNG and JPG encoding and decoding of textures. The engine layer knows no image library: the
// backend installs the codec (engine/sdl SdlImageCodec::Install); until then every call fails
// with a warning.

#include <functional>
#include <optional>
#include <string>

namespace engine {

class Texture;

enum class ImageFormat { PNG, JPG };

class ImageCodec {
 public:
  // The texture's pixels as a file's bytes; nullopt on failure.
  static std::optional<std::string> Encode(const Texture& texture, ImageFormat format, int jpgQuality = 90);
  // Replaces the texture's size and pixels with the decoded image; false on failure.
  static bool Decode(const std::string& bytes, Texture& into);

  using EncodeFn = std::function<std::optional<std::string>(const Texture&, ImageFormat, int)>;
  using DecodeFn = std::function<bool(const std::string&, Texture&)>;
  static void SetBackend(EncodeFn encode, DecodeFn decode);
  static bool hasBackend();
};

}  // namespace engine
