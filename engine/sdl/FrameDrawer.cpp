#include "engine/sdl/FrameDrawer.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/CanvasBatcher.h"
#include "engine/draw/DrawQueue.h"
#include "engine/draw/FullScreenBlur.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Texture.h"
#include "engine/sdl/TextureCache.h"

namespace engine::sdl {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.f)); }

SDL_BlendMode ToSdl(BlendMode mode) {
  switch (mode) {
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MUL;
    case BlendMode::Opaque:
      return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

}  // namespace

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, TextureCache& textures)
    : _renderer(renderer), _textures(textures), _vertices(new std::vector<SDL_Vertex>()) {}

FrameDrawer::~FrameDrawer() {
  if (_blurTexture) SDL_DestroyTexture(_blurTexture);
  delete _vertices;
}

void FrameDrawer::Draw(int width, int height) {
  _triangles = 0;
  std::vector<Camera*> cameras = Camera::allCameras();
  bool cleared = false;
  for (Camera* camera : cameras) {
    if (camera->targetTexture) continue;
    if (camera->clearColor || !cleared) {
      Color c = camera->backgroundColor;
      SDL_SetRenderDrawColor(_renderer, Byte(c.r), Byte(c.g), Byte(c.b), 255);
      SDL_RenderClear(_renderer);
      cleared = true;
    }
    DrawCamera(*camera, width, height);
    FullScreenBlur* blur = camera->gameObject()->GetComponent<FullScreenBlur>();
    if (blur && blur->enabled() && blur->radius() > 0) Blur(blur->radius(), width, height);
  }
  if (!cleared) {
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
  }
  DrawCanvases(width, height);
  _textures.EndFrame();
}

void FrameDrawer::DrawCamera(const Camera& camera, int width, int height) {
  for (const DrawItem& item : DrawQueue::Collect(camera)) {
    _batches.clear();
    item.CollectBatches(_batches);
    for (const DrawBatch& batch : _batches) DrawBatchNow(batch, &camera, width, height);
  }
}

void FrameDrawer::DrawBatchNow(const DrawBatch& batch, const Camera* camera, int width, int height) {
  if (batch.indices.empty() || batch.vertices.empty()) return;
  SDL_Texture* texture = nullptr;
  SDL_Texture* silhouette = nullptr;
  if (batch.text) {
    texture = _textures.GetText(*batch.text);
    if (!texture) return;
    silhouette = texture;  // text is rasterised white already
  } else if (batch.texture) {
    texture = _textures.Get(batch.texture);
    if (batch.addColor) silhouette = _textures.Get(batch.texture, true);
  }
  std::vector<SDL_Vertex>& out = *_vertices;
  out.resize(batch.vertices.size());
  float h = static_cast<float>(height);
  for (std::size_t i = 0; i < batch.vertices.size(); ++i) {
    const DrawVertex& v = batch.vertices[i];
    Vector3 s = camera ? camera->WorldToScreenPoint(v.position) : v.position;
    out[i].position = SDL_FPoint{s.x, h - s.y};
    out[i].color = SDL_Color{Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
    out[i].tex_coord = SDL_FPoint{v.uv.x, 1.f - v.uv.y};
  }
  (void)width;
  SDL_BlendMode mode = ToSdl(batch.blend);
  if (texture) {
    SDL_SetTextureBlendMode(texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(_renderer, mode);
  }
  int count = static_cast<int>(batch.indices.size());
  SDL_RenderGeometry(_renderer, texture, out.data(), static_cast<int>(out.size()), batch.indices.data(), count);
  _triangles += count / 3;
  if (batch.addColor) {
    // The additive colour lights the drawn shape: its silhouette, added once more.
    Color add = *batch.addColor;
    for (std::size_t i = 0; i < out.size(); ++i) {
      Uint8 a = out[i].color.a;
      out[i].color = SDL_Color{Byte(add.r), Byte(add.g), Byte(add.b), a};
    }
    if (silhouette) {
      SDL_SetTextureBlendMode(silhouette, SDL_BLENDMODE_ADD);
    } else {
      SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_ADD);
    }
    SDL_RenderGeometry(_renderer, silhouette, out.data(), static_cast<int>(out.size()), batch.indices.data(), count);
    if (silhouette) SDL_SetTextureBlendMode(silhouette, SDL_BLENDMODE_BLEND);
    _triangles += count / 3;
  }
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void FrameDrawer::DrawCanvases(int width, int height) {
  _batches.clear();
  CanvasBatcher::CollectAll(_batches);
  for (const DrawBatch& batch : _batches) DrawBatchNow(batch, nullptr, width, height);
}

void FrameDrawer::BoxBlur(std::vector<unsigned char>& rgba, int width, int height, int radius) {
  if (radius <= 0 || width <= 0 || height <= 0) return;
  std::vector<unsigned char> tmp(rgba.size());
  auto pass = [&](const std::vector<unsigned char>& src, std::vector<unsigned char>& dst, bool horizontal) {
    int lines = horizontal ? height : width;
    int length = horizontal ? width : height;
    int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
      auto at = [&](int i) {
        i = std::clamp(i, 0, length - 1);
        int x = horizontal ? i : line, y = horizontal ? line : i;
        return static_cast<std::size_t>(y * width + x) * 4;
      };
      int sum[4] = {0, 0, 0, 0};
      for (int i = -radius; i <= radius; ++i) {
        std::size_t p = at(i);
        for (int c = 0; c < 4; ++c) sum[c] += src[p + static_cast<std::size_t>(c)];
      }
      for (int i = 0; i < length; ++i) {
        std::size_t o = at(i);
        for (int c = 0; c < 4; ++c) dst[o + static_cast<std::size_t>(c)] = static_cast<unsigned char>(sum[c] / window);
        std::size_t add = at(i + radius + 1), drop = at(i - radius);
        for (int c = 0; c < 4; ++c) sum[c] += src[add + static_cast<std::size_t>(c)] - src[drop + static_cast<std::size_t>(c)];
      }
    }
  };
  for (int iteration = 0; iteration < 2; ++iteration) {
    pass(rgba, tmp, true);
    pass(tmp, rgba, false);
  }
}

void FrameDrawer::Blur(int radius, int width, int height) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) return;
  BoxBlur(pixels, width, height, radius);
  if (!_blurTexture || _blurW != width || _blurH != height) {
    if (_blurTexture) SDL_DestroyTexture(_blurTexture);
    _blurTexture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    _blurW = width;
    _blurH = height;
  }
  if (!_blurTexture) return;
  SDL_UpdateTexture(_blurTexture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(_blurTexture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(_renderer, _blurTexture, nullptr, nullptr);
}

}  // namespace engine::sdl
