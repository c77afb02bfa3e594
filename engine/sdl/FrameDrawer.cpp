/*
 * Draws a frame: cameras with a target texture first, then the screen cameras with their blurs,
 * then the canvases. Cameras and canvases yield batches, and DrawBatchNow turns their vertices
 * into target pixels and picks a route: nothing for invisible ones, DrawAsRectangles for upright
 * quads, else triangles through _layers or SDL_RenderGeometry. _worldToScreen, _batches and
 * _vertices are scratch state passed between these steps, so the matrix must be set before a batch
 * with a camera is drawn. Cached textures are shared between draws, so tint and blend mode are set
 * before use and, on whole textures, put back afterwards.
 */
#include "engine/sdl/FrameDrawer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/canvas/Canvas.h"
#include "engine/draw/Camera.h"
#include "engine/canvas/CanvasBatcher.h"
#include "engine/draw/DrawQueue.h"
#include "engine/draw/FullScreenBlur.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Texture.h"
#include "engine/sdl/TextureCache.h"

namespace engine::sdl {

namespace {

// Clamped first, since converting a float outside the range of Uint8 is undefined: 1.5 gives 255
// and -1 gives 0.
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

// Blits the visible parts of a resampled picture with its top left at x, y. Fully transparent
// pixels change nothing in blending and additive modes, and an opaque pixel blended without tint
// is its own copy.
void BlitParts(SDL_Renderer* renderer, SDL_Texture* picture, const std::vector<ScaledPart>& parts, int x, int y,
               SDL_BlendMode mode) {
  // Callers put their tint on the picture beforehand, so it is read back here to tell whether a
  // plain copy would give the same pixels.
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(picture, &r, &g, &b);
  SDL_GetTextureAlphaMod(picture, &a);
  bool plain = mode == SDL_BLENDMODE_BLEND && r == 255 && g == 255 && b == 255 && a == 255;
  for (const ScaledPart& part : parts) {
    SDL_Rect at{x + part.x, y + part.y, part.w, part.h};
    if (part.opaque && plain && part.copy) {
      // The copy holds just this part, so it is drawn from its whole area; the other branch cuts
      // the part out of the full picture.
      SDL_RenderCopy(renderer, part.copy.get(), nullptr, &at);
      continue;
    }
    SDL_Rect from{part.x, part.y, part.w, part.h};
    // A picture opaque all over is copied from itself.
    SDL_SetTextureBlendMode(picture, part.opaque && plain && part.whole ? SDL_BLENDMODE_NONE : mode);
    SDL_RenderCopy(renderer, picture, &from, &at);
  }
  // The last part may have switched blending off, so the requested mode is put back.
  SDL_SetTextureBlendMode(picture, mode);
}

// The same layout as an ARGB8888 pixel. Untinted opaque white gives 0xffffffff.
std::uint32_t Argb(const SDL_Color& c) {
  return (static_cast<std::uint32_t>(c.a) << 24) | (static_cast<std::uint32_t>(c.r) << 16) |
         (static_cast<std::uint32_t>(c.g) << 8) | c.b;
}

// Tells the pictures of a texture's triangles apart from those of its pixels before an Apply.
std::uint64_t SourceKey(const Texture* texture, bool silhouette) {
  // 0 stands for no texture, and DrawBatchNow takes it as no key. The version is shifted up by one
  // so that bit 0 is free to separate a silhouette from the picture itself.
  if (!texture) return 0;
  return (reinterpret_cast<std::uintptr_t>(texture) * 0x9e3779b97f4a7c15ull) ^
         (static_cast<std::uint64_t>(static_cast<std::uint32_t>(texture->version())) << 1) ^ (silhouette ? 1u : 0u) ^
         (1ull << 63);
}

// The pixel rectangle a blit of dst covers.
SDL_Rect Pixels(const SDL_FRect& dst) {
  // Rounds both edges instead of the size, so neighbours neither gap nor overlap. From 10.4 with
  // width 10.4 the pixels run from 10 to 21, and a neighbour starting at 20.8 begins at 21.
  int x0 = Mathf::RoundToInt(dst.x), y0 = Mathf::RoundToInt(dst.y);
  return SDL_Rect{x0, y0, Mathf::RoundToInt(dst.x + dst.w) - x0, Mathf::RoundToInt(dst.y + dst.h) - y0};
}

// Whether a blit from src to the pixels `to` takes the resampled copy.
bool Resampled(const SDL_Rect& src, const SDL_Rect& to) {
  // Copies are made for changed sizes up to 1024 a side: 100x100 drawn at 200x150 qualifies, at
  // 1100x100 it does not.
  return (to.w != src.w || to.h != src.h) && to.w <= 1024 && to.h <= 1024;
}

}  // namespace

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, TextureCache& textures, TargetPixels pixels)
    : _renderer(renderer),
      _textures(textures),
      _pixels(pixels),
      _layers(renderer, pixels),
      _flat(renderer, pixels),
      _vertices(new std::vector<SDL_Vertex>()) {}

// _vertices is a plain owning pointer, allocated in the constructor.
FrameDrawer::~FrameDrawer() { delete _vertices; }

void FrameDrawer::Draw(int width, int height) {
  _triangles = 0;
  std::vector<Camera*> cameras = Camera::allCameras();
  // Done before any screen drawing, so the screen shows what these cameras see in this frame.
  for (Camera* camera : cameras) {
    if (camera->targetTexture) DrawToTexture(*camera);
  }
  bool cleared = false;
  for (Camera* camera : cameras) {
    if (camera->targetTexture) continue;
    // The first screen camera clears even without clearColor, since the target may still hold the
    // last frame. Later ones without it draw over what is there.
    if (camera->clearColor || !cleared) {
      Color c = camera->backgroundColor;
      SDL_SetRenderDrawColor(_renderer, Byte(c.r), Byte(c.g), Byte(c.b), 255);
      SDL_RenderClear(_renderer);
      cleared = true;
    }
    DrawCamera(*camera, width, height);
    FullScreenBlur* blur = camera->gameObject()->GetComponent<FullScreenBlur>();
    // Takes in everything drawn to the screen so far. The canvases come later and stay sharp.
    if (blur && blur->enabled() && blur->radius() > 0) Blur(blur->radius(), width, height);
  }
  // Without a screen camera the canvases are drawn over black.
  if (!cleared) {
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
  }
  DrawCanvases(width, height);
  // Both are told only after the frame's last draw, when none of their pictures is needed by it
  // any more.
  _textures.EndFrame();
  _layers.EndFrame();
}

void FrameDrawer::DrawCamera(const Camera& camera, int width, int height) {
  // DrawBatchNow reads this for batches that come with a camera.
  _worldToScreen = camera.worldToScreenMatrix();
  for (const DrawItem& item : DrawQueue::Collect(camera)) {
    _batches.clear();
    item.CollectBatches(_batches);
    for (const DrawBatch& batch : _batches) DrawBatchNow(batch, &camera, width, height);
  }
}

void FrameDrawer::DrawToTexture(const Camera& camera) {
  RenderTexture* rt = camera.targetTexture;
  if (rt->width <= 0 || rt->height <= 0) return;
  // One target is kept and remade when the size differs, so cameras of unlike sizes in one frame
  // make it anew at each change.
  if (!_target || _targetW != rt->width || _targetH != rt->height) {
    _target.reset(
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, rt->width, rt->height));
    _targetW = rt->width;
    _targetH = rt->height;
  }
  if (!_target || SDL_SetRenderTarget(_renderer, _target.get()) != 0) return;
  Color c = camera.backgroundColor;
  // The background's alpha is kept here, unlike on the screen, so the picture can have transparent
  // parts.
  SDL_SetRenderDrawColor(_renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  SDL_RenderClear(_renderer);
  DrawCamera(camera, rt->width, rt->height);
  rt->pixels.resize(static_cast<std::size_t>(rt->width) * static_cast<std::size_t>(rt->height));
  // Reads the current render target, so it has to come before the switch back. Apply is left out
  // when the read fails.
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rt->pixels.data(), rt->width * 4) == 0) rt->Apply();
  // Without this, the rest of the frame would be drawn into the texture.
  SDL_SetRenderTarget(_renderer, nullptr);
}

// With a null camera the positions are taken as screen pixels already. Vertices are converted into
// _vertices, which DrawAsRectangles reads and the additive pass recolours.
void FrameDrawer::DrawBatchNow(const DrawBatch& batch, const Camera* camera, int width, int height) {
  if (batch.indices.empty() || batch.vertices.empty()) return;
  SDL_Texture* text = nullptr;
  if (batch.text) {
    text = _textures.GetText(*batch.text);
    if (!text) return;
  }
  // Atlases are uploaded only when a blit or the triangles need them: most rectangles are drawn
  // from copies at their drawn size.
  const bool textured = text || (batch.texture && _textures.Drawable(batch.texture));
  std::vector<SDL_Vertex>& out = *_vertices;
  out.resize(batch.vertices.size());
  float h = static_cast<float>(height);
  for (std::size_t i = 0; i < batch.vertices.size(); ++i) {
    const DrawVertex& v = batch.vertices[i];
    Vector3 s = camera ? _worldToScreen.MultiplyPoint3x4(v.position) : v.position;
    // The engine's y runs up from the bottom and SDL's down from the top: on a height of 960, y =
    // 100 becomes 860. The texture's v is turned over below for the same reason.
    out[i].position = SDL_FPoint{s.x, h - s.y};
    // Neighbouring vertices mostly share their colour (compared exactly: Color's == is approximate).
    const Color& before = batch.vertices[i > 0 ? i - 1 : 0].color;
    if (i > 0 && v.color.r == before.r && v.color.g == before.g && v.color.b == before.b && v.color.a == before.a) {
      out[i].color = out[i - 1].color;
    } else {
      out[i].color = SDL_Color{Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
    }
    out[i].tex_coord = SDL_FPoint{v.uv.x, 1.f - v.uv.y};
  }
  SDL_BlendMode mode = ToSdl(batch.blend);
  // Nothing shows where every corner is fully transparent: blending or adding no alpha leaves
  // each pixel as it was (a full-screen blocker or a faded-out layer costs a pass otherwise).
  if (batch.blend == BlendMode::Alpha || batch.blend == BlendMode::Additive) {
    // Multiply and Opaque are not tested, as they can change pixels even at zero alpha. The
    // additive colour takes its alpha from the same vertices, so leaving early drops nothing
    // visible there either.
    bool clear = true;
    for (std::size_t i = 0; clear && i < out.size(); ++i) clear = out[i].color.a == 0;
    if (clear) return;
  }
  // True means the whole batch is done, additive colour and triangle count included. False means
  // nothing was drawn yet, so the triangles below can take all of it.
  if (textured && batch.blend != BlendMode::Multiply && DrawAsRectangles(batch, text, width, height)) return;
  SDL_Texture* texture = text;
  SDL_Texture* silhouette = text;  // text is rasterised white already
  if (textured && !text) {
    texture = _textures.Get(batch.texture);
    // Asked for only when there is a colour to add, which spares making a silhouette that is not
    // drawn.
    silhouette = batch.addColor ? _textures.Get(batch.texture, true) : nullptr;
  }
  // SDL takes the blend mode from the texture for textured triangles and from the renderer for
  // plain ones.
  if (texture) {
    SDL_SetTextureBlendMode(texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(_renderer, mode);
  }
  int count = static_cast<int>(batch.indices.size());
  // A text picture can be remade under the same handle; an atlas changes with its version.
  const std::uint64_t key = textured && !text ? SourceKey(batch.texture, false) : 0;
  // Text has a texture but no key and goes straight to SDL. Plain triangles have neither and are
  // still offered to _layers with key 0.
  if ((texture && !key) || !_layers.Draw(out, batch.indices, mode, width, height, texture, key))
    SDL_RenderGeometry(_renderer, texture, out.data(), static_cast<int>(out.size()), batch.indices.data(), count);
  _triangles += count / 3;
  if (batch.addColor) {
    // The additive colour lights the drawn shape: its silhouette, added once more.
    Color add = *batch.addColor;
    // The vertices' alpha is kept, so the added light fades with the shape. Overwriting is fine
    // because the next batch fills _vertices anew.
    for (std::size_t i = 0; i < out.size(); ++i) {
      Uint8 a = out[i].color.a;
      out[i].color = SDL_Color{Byte(add.r), Byte(add.g), Byte(add.b), a};
    }
    if (silhouette) {
      SDL_SetTextureBlendMode(silhouette, SDL_BLENDMODE_ADD);
    } else {
      SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_ADD);
    }
    const std::uint64_t glowKey = silhouette && !text ? SourceKey(batch.texture, true) : 0;
    if ((silhouette && !glowKey) ||
        !_layers.Draw(out, batch.indices, SDL_BLENDMODE_ADD, width, height, silhouette, glowKey))
      SDL_RenderGeometry(_renderer, silhouette, out.data(), static_cast<int>(out.size()), batch.indices.data(), count);
    // For text this is the same handle as texture, so the additive mode must not stay on it.
    if (silhouette) SDL_SetTextureBlendMode(silhouette, SDL_BLENDMODE_BLEND);
    _triangles += count / 3;
  }
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

// Draws a batch made of upright, single-coloured quads as blits or fills. All quads are examined
// before the first is drawn, so a false return leaves the target untouched. It tries a fill for a
// one-colour texture, then one composite picture for several pieces, then a Blit per quad.
bool FrameDrawer::DrawAsRectangles(const DrawBatch& batch, SDL_Texture* text, int width, int height) {
  const std::vector<SDL_Vertex>& v = *_vertices;
  std::size_t quads = batch.indices.size() / 6;
  if (batch.indices.size() % 6 != 0 || quads == 0) return false;
  struct Quad {
    SDL_FRect dst;
    SDL_Rect src;
    SDL_RendererFlip flip;
    SDL_Color color;
  };
  Quad blits[16];
  // Sixteen leaves room for a nine-slice picture; larger batches go to the triangles.
  if (quads > 16) return false;
  int tw = batch.texture ? batch.texture->width : 0, th = batch.texture ? batch.texture->height : 0;
  if (text) SDL_QueryTexture(text, nullptr, nullptr, &tw, &th);
  constexpr float EPS = 0.01f;
  for (std::size_t q = 0; q < quads; ++q) {
    int ids[4];
    int unique = 0;
    // Finds the four corners behind two triangles: indices 0, 1, 2, 2, 3, 0 give 0, 1, 2, 3. More
    // or fewer distinct corners are not a quad.
    for (std::size_t k = 0; k < 6; ++k) {
      int id = batch.indices[q * 6 + k];
      bool seen = false;
      for (int u = 0; u < unique; ++u) seen = seen || ids[u] == id;
      if (!seen) {
        if (unique == 4) return false;
        ids[unique++] = id;
      }
    }
    if (unique != 4) return false;
    const SDL_Vertex& a = v[static_cast<std::size_t>(ids[0])];
    float x0 = a.position.x, x1 = a.position.x, y0 = a.position.y, y1 = a.position.y;
    for (int id : ids) {
      const SDL_Vertex& p = v[static_cast<std::size_t>(id)];
      x0 = std::min(x0, p.position.x);
      x1 = std::max(x1, p.position.x);
      y0 = std::min(y0, p.position.y);
      y1 = std::max(y1, p.position.y);
      // A blit has one tint, so corners of different colours need the triangles.
      if (p.color.r != a.color.r || p.color.g != a.color.g || p.color.b != a.color.b || p.color.a != a.color.a)
        return false;
    }
    if (x1 - x0 < EPS || y1 - y0 < EPS) return false;
    // Every corner on the rectangle's corners, texture coordinates following the edges.
    float u0 = 0.f, u1 = 0.f, t0 = 0.f, t1 = 0.f;
    for (int id : ids) {
      const SDL_Vertex& p = v[static_cast<std::size_t>(id)];
      bool left = std::abs(p.position.x - x0) < EPS, right = std::abs(p.position.x - x1) < EPS;
      bool top = std::abs(p.position.y - y0) < EPS, bottom = std::abs(p.position.y - y1) < EPS;
      // A tilted quad has corners away from those of its bounding box and is turned down here.
      if (!(left || right) || !(top || bottom)) return false;
      (left ? u0 : u1) = p.tex_coord.x;
      (top ? t0 : t1) = p.tex_coord.y;
    }
    // A second pass, since the first kept just the last value seen for each edge. If both left
    // corners do not share one u, or both top corners one v, the texture is turned or skewed and a
    // blit cannot show it.
    for (int id : ids) {
      const SDL_Vertex& p = v[static_cast<std::size_t>(id)];
      bool left = std::abs(p.position.x - x0) < EPS, top = std::abs(p.position.y - y0) < EPS;
      if (std::abs(p.tex_coord.x - (left ? u0 : u1)) > 1e-4f || std::abs(p.tex_coord.y - (top ? t0 : t1)) > 1e-4f)
        return false;
    }
    if (std::min(u0, u1) < -1e-4f || std::max(u0, u1) > 1.f + 1e-4f || std::min(t0, t1) < -1e-4f ||
        std::max(t0, t1) > 1.f + 1e-4f)
      return false;  // repeating textures need the triangle path
    // A mirrored quad has its edges swapped so that the source size is positive: u from 0.5 to
    // 0.25 becomes 0.25 to 0.5 with a horizontal flip.
    int flip = SDL_FLIP_NONE;
    if (u1 < u0) {
      std::swap(u0, u1);
      flip |= SDL_FLIP_HORIZONTAL;
    }
    if (t1 < t0) {
      std::swap(t0, t1);
      flip |= SDL_FLIP_VERTICAL;
    }
    // Edges are rounded one by one, as in Pixels. On a texture 256 wide, u from 0.25 to 0.5 gives
    // x = 64 and width 64.
    SDL_Rect src{Mathf::RoundToInt(u0 * tw), Mathf::RoundToInt(t0 * th), 0, 0};
    src.w = Mathf::RoundToInt(u1 * tw) - src.x;
    src.h = Mathf::RoundToInt(t1 * th) - src.y;
    if (src.w <= 0 || src.h <= 0) return false;
    blits[q] = {SDL_FRect{x0, y0, x1 - x0, y1 - y0}, src, static_cast<SDL_RendererFlip>(flip), a.color};
  }
  SDL_BlendMode mode = ToSdl(batch.blend);
  Color32 solid;
  // An additive colour needs the silhouette as well, so such batches take the routes further down.
  if (!batch.addColor && batch.texture && _textures.UniformColor(batch.texture, solid)) {
    // One colour all over: a fill blends the same pixels as the blit would, far faster than
    // the renderer's tinted blit.
    for (std::size_t q = 0; q < quads; ++q) {
      const Quad& b = blits[q];
      // Texture and tint multiply as in a tinted blit: 128 with 128 gives 128 * 128 / 255 = 64.
      Uint8 a = static_cast<Uint8>(solid.a * b.color.a / 255);
      if (a == 0 && mode != SDL_BLENDMODE_NONE) continue;
      SDL_Color fill{static_cast<Uint8>(solid.r * b.color.r / 255), static_cast<Uint8>(solid.g * b.color.g / 255),
                     static_cast<Uint8>(solid.b * b.color.b / 255), a};
      // Where the blit would have put its pixels: a resampled copy at rounded edges, else the
      // renderer's own placement of the rectangle.
      SDL_Rect to = Pixels(b.dst);
      const std::vector<ScaledPart>* parts = nullptr;
      if (a < 255 && mode == SDL_BLENDMODE_BLEND && Resampled(b.src, to) && to.w > 0 && to.h > 0) {
        // A blended fill works pixel by pixel in plain C; a steady translucent colour blits
        // faster from a copy of it.
        if (SDL_Texture* copy = _textures.GetScaled(batch.texture, b.src.x, b.src.y, b.src.w, b.src.h, to.w, to.h,
                                                    false, &parts, Argb(b.color))) {
          // Repeatable, as _flat may run it more than once or not at all. It captures by
          // reference, so it must be used within this block.
          auto blit = [&] { BlitParts(_renderer, copy, *parts, to.x, to.y, mode); };
          // The texture's colour, the tint and the size make the copy, so they name the blend.
          const std::uint64_t key = (static_cast<std::uint64_t>(Argb(SDL_Color{solid.r, solid.g, solid.b, solid.a})) << 32 |
                                     Argb(b.color)) ^
                                    (static_cast<std::uint64_t>(to.w) * 0x9e3779b97f4a7c15ull + static_cast<std::uint64_t>(to.h));
          // False from _flat means the drawing is still to be done here.
          if (!_flat.Draw(key, to, width, height, blit)) blit();
          continue;
        }
      }
      SDL_SetRenderDrawColor(_renderer, fill.r, fill.g, fill.b, fill.a);
      // At full alpha blending would give the fill colour itself, so it is written without reading
      // what lies under it.
      SDL_SetRenderDrawBlendMode(_renderer, mode == SDL_BLENDMODE_BLEND && a == 255 ? SDL_BLENDMODE_NONE : mode);
      if (Resampled(b.src, to)) {
        if (to.w > 0 && to.h > 0) SDL_RenderFillRect(_renderer, &to);
      } else {
        SDL_RenderFillRectF(_renderer, &b.dst);
      }
    }
    // Back to the mode that Display::Init set on the renderer.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _triangles += static_cast<int>(quads) * 2;
    return true;
  }
  // Several quads of one colour (nine-slice pieces) as one picture, blitted once.
  SDL_Rect box{0, 0, 0, 0};
  bool together = quads > 1 && batch.texture && (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD);
  _pieces.clear();
  for (std::size_t q = 0; together && q < quads; ++q) {
    const Quad& b = blits[q];
    SDL_Rect to = Pixels(b.dst);
    const SDL_Color& c = blits[0].color;
    // A flipped piece or a second colour sends the batch to the quad-by-quad path.
    together = b.flip == SDL_FLIP_NONE && b.color.r == c.r && b.color.g == c.g && b.color.b == c.b &&
               b.color.a == c.a;
    // Pieces that cover no pixel are left out and do not stop the others from being joined.
    if (!together || to.w <= 0 || to.h <= 0) continue;
    // One piece drawn at its source size, or larger than 1024 on a side, is enough to give up
    // joining.
    together = Resampled(b.src, to);
    for (const CompositePiece& p : _pieces) {
      // Overlapping pieces blend twice when drawn singly but would blend once as a joined picture,
      // so they have to be disjoint. Touching is fine: a piece from 10 with width 10 and one
      // starting at 20 pass.
      together = together && (to.x >= p.x + p.w || p.x >= to.x + to.w || to.y >= p.y + p.h || p.y >= to.y + to.h);
    }
    _pieces.push_back(CompositePiece{b.src.x, b.src.y, b.src.w, b.src.h, to.x, to.y, to.w, to.h});
  }
  if (together && !_pieces.empty()) {
    int x0 = _pieces[0].x, y0 = _pieces[0].y, x1 = x0 + _pieces[0].w, y1 = y0 + _pieces[0].h;
    for (const CompositePiece& p : _pieces) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x + p.w);
      y1 = std::max(y1, p.y + p.h);
    }
    box = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    together = box.w <= 2048 && box.h <= 2048;
    // Moves the pieces to the picture's own origin: with the box at (40, 30), a piece at (50, 30)
    // goes to (10, 0). The later fallback works from blits, so it is unaffected.
    for (CompositePiece& p : _pieces) {
      p.x -= x0;
      p.y -= y0;
    }
  }
  if (together && !_pieces.empty()) {
    const std::vector<ScaledPart>* parts = nullptr;
    const std::vector<ScaledPart>* silhouetteParts = nullptr;
    const bool lit = batch.addColor.has_value();
    const SDL_Color& tint = blits[0].color;
    SDL_Texture* picture = nullptr;
    // A tint other than white is worked into the picture itself, so that BlitParts can treat it as
    // untinted.
    if (Argb(tint) != TextureCache::WHITE && mode == SDL_BLENDMODE_BLEND) {
      picture = _textures.GetComposite(batch.texture, _pieces, box.w, box.h, false, &parts, Argb(tint));
    }
    bool tinted = picture != nullptr;
    if (!picture) picture = _textures.GetComposite(batch.texture, _pieces, box.w, box.h, false, &parts);
    SDL_Texture* glow = picture && lit ? _textures.GetComposite(batch.texture, _pieces, box.w, box.h, true,
                                                                &silhouetteParts)
                                       : nullptr;
    // Checked before anything is drawn: if the glow cannot be had, the whole batch goes quad by
    // quad and the base is not blended twice.
    if (picture && (!lit || glow)) {
      const SDL_Color& c = blits[0].color;
      // A tinted picture already has the colour in it, and setting it again would apply it twice.
      if (!tinted) {
        SDL_SetTextureColorMod(picture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(picture, c.a);
      }
      BlitParts(_renderer, picture, *parts, box.x, box.y, mode);
      _triangles += static_cast<int>(quads) * 2;
      if (glow) {
        Color add = *batch.addColor;
        SDL_SetTextureColorMod(glow, Byte(add.r), Byte(add.g), Byte(add.b));
        // The glow follows the tint's alpha and so fades together with the shape.
        SDL_SetTextureAlphaMod(glow, c.a);
        BlitParts(_renderer, glow, *silhouetteParts, box.x, box.y, SDL_BLENDMODE_ADD);
        _triangles += static_cast<int>(quads) * 2;
      }
      return true;
    }
  }

  // The base quads are drawn before any glow, so a neighbouring quad cannot cover light already
  // added.
  for (std::size_t q = 0; q < quads; ++q) {
    const Quad& b = blits[q];
    Blit(batch.texture, text, b.src, b.dst, b.flip, false, b.color, mode);
  }
  _triangles += static_cast<int>(quads) * 2;
  if (batch.addColor) {
    Color add = *batch.addColor;
    for (std::size_t q = 0; q < quads; ++q) {
      const Quad& b = blits[q];
      Blit(batch.texture, text, b.src, b.dst, b.flip, true, SDL_Color{Byte(add.r), Byte(add.g), Byte(add.b), b.color.a},
           SDL_BLENDMODE_ADD);
    }
    _triangles += static_cast<int>(quads) * 2;
  }
  return true;
}

// Tries three sources in turn: a copy at the drawn size with the tint in it, an untinted copy with
// the tint set on it, and last the text picture or the whole texture. Text drawn without a source
// goes straight to the last.
void FrameDrawer::Blit(Texture* source, SDL_Texture* text, const SDL_Rect& src, const SDL_FRect& dst, int flip,
                       bool silhouette, const SDL_Color& modulation, int blendMode) {
  const auto mode = static_cast<SDL_BlendMode>(blendMode);
  SDL_Rect to = Pixels(dst);
  if (to.w <= 0 || to.h <= 0) return;
  // Scaled blits are the software renderer's slow path; a copy at the drawn size blits plainly.
  SDL_Texture* scaled = nullptr;
  const std::vector<ScaledPart>* parts = nullptr;
  const Uint8 r = modulation.r, g = modulation.g, b = modulation.b, a = modulation.a;
  const std::uint32_t tint = Argb(modulation);
  // Limited to plain blending without a flip, since BlitParts draws the parts unflipped and this
  // copy is made for that mode.
  if (source && Resampled(src, to) && tint != TextureCache::WHITE && flip == SDL_FLIP_NONE &&
      mode == SDL_BLENDMODE_BLEND) {
    // A tinted blit takes the renderer's slowest blitter; a copy with the tint in it does not.
    if (SDL_Texture* tinted =
            _textures.GetScaled(source, src.x, src.y, src.w, src.h, to.w, to.h, silhouette, &parts, tint)) {
      BlitParts(_renderer, tinted, *parts, to.x, to.y, mode);
      return;
    }
  }
  // A region blitted at its own size on whole pixels is drawn from a copy of it as well, so a
  // texture drawn only so and resampled is never uploaded whole.
  const bool whole = to.w == src.w && to.h == src.h && dst.x == static_cast<float>(to.x) &&
                     dst.y == static_cast<float>(to.y) && dst.w == static_cast<float>(to.w) &&
                     dst.h == static_cast<float>(to.h) && flip == SDL_FLIP_NONE &&
                     (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD);
  if (source && (Resampled(src, to) || whole))
    scaled = _textures.GetScaled(source, src.x, src.y, src.w, src.h, to.w, to.h, silhouette, &parts);
  if (scaled) {
    // These stay on the copy afterwards; this path sets them anew each time before drawing.
    SDL_SetTextureColorMod(scaled, r, g, b);
    SDL_SetTextureAlphaMod(scaled, a);
    // The parts are laid out for the unflipped picture, so a flipped one is drawn whole below.
    if (parts && flip == SDL_FLIP_NONE && (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD)) {
      BlitParts(_renderer, scaled, *parts, to.x, to.y, mode);
      return;
    }
    SDL_SetTextureBlendMode(scaled, mode);
    SDL_RenderCopyEx(_renderer, scaled, nullptr, &to, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  SDL_Texture* texture = text ? text : _textures.Get(source, silhouette);
  if (!texture) return;
  SDL_SetTextureBlendMode(texture, mode);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  // Uses the unrounded rectangle, unlike the copies, which are placed on whole pixels.
  SDL_RenderCopyExF(_renderer, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  // This texture is shared with later draws, so it goes back to no tint and plain blending.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void FrameDrawer::DrawCanvases(int width, int height) {
  for (Canvas* root : Canvas::RootCanvases()) {
    // World-space canvases are seen through the main camera; the others are in screen pixels.
    const Camera* camera = nullptr;
    if (root->renderMode == RenderMode::WorldSpace) {
      camera = Camera::main();
      // A world-space canvas is skipped when there is no main camera or when that camera draws
      // into a texture instead of the screen.
      if (!camera || camera->targetTexture) continue;
      _worldToScreen = camera->worldToScreenMatrix();
    }
    _batches.clear();
    CanvasBatcher::Collect(*root, _batches);
    // The null camera of a screen canvas tells DrawBatchNow to leave the positions as they are.
    for (const DrawBatch& batch : _batches) DrawBatchNow(batch, camera, width, height);
  }
}

// Blurs what is on the target so far. _blurSource keeps the last unblurred picture and _blurOutput
// its blurred form, so a still picture at the same radius costs a comparison instead of a new
// blur. Reachable target pixels are worked on directly; otherwise the picture is read back and
// drawn through a texture.
void FrameDrawer::Blur(int radius, int width, int height) {
  const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  int pitch = 0;
  std::uint32_t* target = _pixels.Get(width, height, pitch);
  if (target) {
    // Compared and blurred in place; only the rows that changed are taken.
    const bool fresh = _blurSource.size() != n;
    if (fresh) _blurSource.resize(n);
    bool changed = fresh || radius != _blurRadius;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof *target;
    for (int y = 0; y < height; ++y) {
      // The target's rows may be longer than the width, while the kept picture has none of that
      // padding.
      const std::uint32_t* row = target + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch);
      std::uint32_t* kept = _blurSource.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
      if (fresh || std::memcmp(row, kept, rowBytes) != 0) {
        // Taken before the blurred picture overwrites the target, so next frame's sharp picture is
        // compared with a sharp one.
        std::memcpy(kept, row, rowBytes);
        changed = true;
      }
    }
    if (changed) {
      // Apply needs separate input and output, which working from the kept copy provides.
      _blurFilter.Apply(_blurSource.data(), width, height, radius, _blurOutput);
      _blurRadius = radius;
      // The texture of the read-back path no longer matches the output, should that path be taken
      // next.
      _blurUploaded = false;
    }
    // Needed even when nothing changed, because the frame was drawn sharp again.
    for (int y = 0; y < height; ++y)
      std::memcpy(target + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch),
                  _blurOutput.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width), rowBytes);
    return;
  }
  // The target's own layout, so reading is a plain copy.
  _blurInput.resize(n);
  // When the read fails, the frame simply stays sharp.
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, _blurInput.data(), width * 4) != 0) return;
  bool remade = false;
  SDL_Texture* texture = _blurTexture.For(_renderer, width, height, &remade);
  if (remade) {
    // A new texture has no picture in it yet. Emptying the source makes the comparison below fail,
    // which brings a fresh blur and an upload.
    _blurSource.clear();
    _blurUploaded = false;
  }
  if (!texture) return;
  if (radius != _blurRadius || _blurInput != _blurSource) {
    _blurFilter.Apply(_blurInput.data(), width, height, radius, _blurOutput);
    // Swapped instead of copied: the picture just read becomes the kept one, and the old buffer
    // takes the next read.
    _blurSource.swap(_blurInput);
    _blurRadius = radius;
    _blurUploaded = false;
  }
  // Uploads only a new result, while the copy to the target below happens on each call.
  if (!_blurUploaded) {
    SDL_UpdateTexture(texture, nullptr, _blurOutput.data(), width * 4);
    _blurUploaded = true;
  }
  SDL_RenderCopy(_renderer, texture, nullptr, nullptr);
}

}  // namespace engine::sdl
