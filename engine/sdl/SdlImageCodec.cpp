/*
 * Encodes textures to PNG or JPG bytes and decodes image bytes into textures, using SDL2_image on
 * memory alone. Install hands Encode and Decode to ImageCodec as its backend. Both report failure
 * through their result, and Decode writes to the target texture only once the image has been
 * loaded and converted.
 */
#include "engine/sdl/SdlImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <vector>

#include "engine/Log.h"
#include "engine/draw/ImageCodec.h"
#include "engine/draw/Texture.h"

namespace engine::sdl {

namespace {

// A write-only stream into a growing string.
SDL_RWops* StringWriter(std::string* out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->hidden.unknown.data1 = out;
  rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
    auto* target = static_cast<std::string*>(ctx->hidden.unknown.data1);
    target->append(static_cast<const char*>(ptr), size * num);
    // SDL counts items here, not bytes, as fwrite does; anything less than num would read as a
    // failed write.
    return num;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
  };
  rw->size = [](SDL_RWops* ctx) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
  };
  rw->close = [](SDL_RWops* ctx) -> int {
    // Only the stream is freed. The string belongs to the caller and holds the result afterwards.
    SDL_FreeRW(ctx);
    return 0;
  };
  return rw;
}

std::optional<std::string> Encode(const Texture& texture, ImageFormat format, int quality) {
  if (texture.width <= 0 || texture.height <= 0 ||
      texture.pixels.size() != static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height)) {
    Log::Warning("Image not encoded: texture " + texture.name + " has no pixels");
    return std::nullopt;
  }
  // SDL wants a writable pointer and the surface only borrows it, so this copy has to outlive the
  // surface.
  std::vector<Color32> pixels = texture.pixels;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), texture.width, texture.height, 32,
                                                      texture.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return std::nullopt;
  std::string bytes;
  SDL_RWops* rw = StringWriter(&bytes);
  int rc = -1;
  if (rw) {
    // The 1 makes SDL2_image close the stream, which frees it through the close function above.
    rc = format == ImageFormat::PNG ? IMG_SavePNG_RW(s, rw, 1) : IMG_SaveJPG_RW(s, rw, 1, quality);
  }
  SDL_FreeSurface(s);
  if (rc != 0 || bytes.empty()) {
    Log::Warning(std::string("Image not encoded: ") + IMG_GetError());
    return std::nullopt;
  }
  return bytes;
}

bool Decode(const std::string& bytes, Texture& into) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return false;
  SDL_Surface* raw = IMG_Load_RW(rw, 1);
  if (!raw) {
    Log::Warning(std::string("Image not decoded: ") + IMG_GetError());
    return false;
  }
  // RGBA32 means red, green, blue, alpha in memory order on any machine, so the bytes below can be
  // read by index whatever the image's own format was.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!rgba) return false;
  into.width = rgba->w;
  into.height = rgba->h;
  into.pixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are found by pitch, because a surface row may be padded beyond its four bytes a pixel.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const Uint8* p = row + x * 4;
      into.pixels[static_cast<std::size_t>(y * rgba->w + x)] = Color32(p[0], p[1], p[2], p[3]);
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  into.Apply();
  return true;
}

}  // namespace

void SdlImageCodec::Install() { ImageCodec::SetBackend(Encode, Decode); }

}  // namespace engine::sdl
