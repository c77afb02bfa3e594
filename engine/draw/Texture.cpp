/*
 * Creates textures, keeps them alive in one owning list for the whole run, and gives
 * bounds-checked access to their pixels. Pixel storage may stay empty until something is written.
 */
#include "engine/draw/Texture.h"

#include <deque>
#include <memory>
#include <stdexcept>

namespace engine {

namespace {

// The list holds pointers, so a texture's address stays the same as more are added.
std::deque<std::unique_ptr<Texture>>& Assets() {
  static std::deque<std::unique_ptr<Texture>> assets;
  return assets;
}

}  // namespace

Texture::Texture(std::string textureName, int w, int h) : width(w), height(h) {
  if (w < 0 || h < 0) throw std::invalid_argument("Texture size must not be negative");
  name = std::move(textureName);
}

Texture* Texture::Create(const std::string& textureName, int w, int h) {
  Assets().push_back(std::make_unique<Texture>(textureName, w, h));
  return Assets().back().get();
}

Texture* Texture::whiteTexture() {
  static Texture* white = [] {
    Texture* t = Create("White", 1, 1);
    t->pixels.assign(1, Color32(255, 255, 255, 255));
    return t;
  }();
  return white;
}

Color32 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return Color32(0, 0, 0, 0);
  return pixels[static_cast<std::size_t>(y * width + x)];
}

// Leaves the version alone; call Apply after a group of writes to have them uploaded.
void Texture::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  // The first write allocates the whole picture as transparent black.
  if (pixels.empty()) pixels.assign(static_cast<std::size_t>(width * height), Color32(0, 0, 0, 0));
  pixels[static_cast<std::size_t>(y * width + x)] = c;
}

}  // namespace engine
