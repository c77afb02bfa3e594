/*
 * Passes image encoding and decoding on to two functions held in one shared slot, which SetBackend
 * fills.
 */
#include "engine/draw/ImageCodec.h"

#include "engine/Log.h"

namespace engine {

namespace {

struct Backend {
  ImageCodec::EncodeFn encode;
  ImageCodec::DecodeFn decode;
};

// Built on first call, so it is ready even if SetBackend runs during static initialisation.
Backend& TheBackend() {
  static Backend backend;
  return backend;
}

}  // namespace

std::optional<std::string> ImageCodec::Encode(const Texture& texture, ImageFormat format, int jpgQuality) {
  // Calling an empty std::function would throw, so a missing codec becomes an ordinary failure.
  if (!TheBackend().encode) {
    Log::Warning("No image codec installed: cannot encode");
    return std::nullopt;
  }
  return TheBackend().encode(texture, format, jpgQuality);
}

bool ImageCodec::Decode(const std::string& bytes, Texture& into) {
  if (!TheBackend().decode) {
    Log::Warning("No image codec installed: cannot decode");
    return false;
  }
  return TheBackend().decode(bytes, into);
}

void ImageCodec::SetBackend(EncodeFn encode, DecodeFn decode) {
  TheBackend().encode = std::move(encode);
  TheBackend().decode = std::move(decode);
}

// Looks at the encoder alone; SetBackend replaces both functions together.
bool ImageCodec::hasBackend() { return static_cast<bool>(TheBackend().encode); }

}  // namespace engine
