/*
 * Builds the mesh for a sprite drawn whole, in nine slices, or partly filled along a line or
 * around the centre. OnPopulateMesh picks the shape; the helpers add vertices in the rectangle's
 * local space and take texture coordinates from the sprite's part of the texture. Because the
 * settings are plain fields, the inputs of the last build are stored and compared to decide
 * whether a new mesh is needed.
 */
#include "engine/canvas/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"

namespace engine {

namespace {

void Quad(VertexHelper& vh, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1, Color32 c) {
  // Indices count from the vertices already present, so several quads can share one mesh, as the
  // slices do.
  int start = vh.currentVertCount();
  vh.AddVert({p0.x, p0.y, 0.f}, c, {uv0.x, uv0.y});
  vh.AddVert({p0.x, p1.y, 0.f}, c, {uv0.x, uv1.y});
  vh.AddVert({p1.x, p1.y, 0.f}, c, {uv1.x, uv1.y});
  vh.AddVert({p1.x, p0.y, 0.f}, c, {uv1.x, uv0.y});
  vh.AddTriangle(start, start + 1, start + 2);
  vh.AddTriangle(start + 2, start + 3, start);
}

}  // namespace

// Must gather the same values that InputsChanged compares. A new field that shapes the mesh
// belongs in both, or changing it would leave the old mesh on screen.
Image::Inputs Image::CurrentInputs() const {
  Inputs in;
  in.sprite = sprite;
  if (sprite) {
    in.spriteRect = sprite->rect;
    in.border = sprite->border;
    in.uv = sprite->uvRect();
  }
  in.type = type;
  in.preserveAspect = preserveAspect;
  in.fillCenter = fillCenter;
  in.fillClockwise = fillClockwise;
  in.fillMethod = fillMethod;
  in.fillOrigin = fillOrigin;
  in.fillAmount = fillAmount;
  // Only slices depend on the canvas's pixel density; asking costs a climb to the canvas.
  in.pixelsPerUnit = type == Type::Sliced ? pixelsPerUnit() : 1.f;
  if (RectTransform* rt = rectTransform()) in.rect = rt->rect();
  return in;
}

bool Image::InputsChanged() const {
  // Asked for every image every frame: the plain fields first, each compared as Inputs does.
  if (!_everBuilt) return true;
  const Inputs& b = _built;
  if (sprite != b.sprite || type != b.type || preserveAspect != b.preserveAspect || fillCenter != b.fillCenter ||
      fillClockwise != b.fillClockwise || fillMethod != b.fillMethod || fillOrigin != b.fillOrigin ||
      fillAmount != b.fillAmount)
    return true;
  if (sprite && (!(sprite->rect == b.spriteRect) || !(sprite->border == b.border) || !(sprite->uvRect() == b.uv)))
    return true;
  if ((type == Type::Sliced ? pixelsPerUnit() : 1.f) != b.pixelsPerUnit) return true;
  RectTransform* rt = rectTransform();
  return !((rt ? rt->rect() : Rect()) == b.rect);
}

void Image::RememberInputs() {
  _built = CurrentInputs();
  _everBuilt = true;
}

Texture* Image::mainTexture() const {
  return sprite && sprite->texture ? sprite->texture : defaultWhiteTexture();
}

bool Image::hasBorder() const {
  return sprite && (sprite->border.x > 0.f || sprite->border.y > 0.f || sprite->border.z > 0.f || sprite->border.w > 0.f);
}

float Image::pixelsPerUnit() const {
  float spritePpu = sprite ? sprite->pixelsPerUnit : 100.f;
  const Canvas* c = canvas();
  float reference = c ? c->referencePixelsPerUnit : 100.f;
  // Sprite pixels per canvas unit. A sprite density of 200 against a reference of 100 gives 2, so
  // a sprite 64 pixels wide prefers a width of 32. A result of zero or less becomes 1, since
  // callers divide by it.
  float ppu = spritePpu / (reference > 0.f ? reference : 100.f) * pixelsPerUnitMultiplier;
  return ppu > 0.f ? ppu : 1.f;
}

float Image::preferredWidth() const { return sprite ? sprite->rect.width / pixelsPerUnit() : 0.f; }
float Image::preferredHeight() const { return sprite ? sprite->rect.height / pixelsPerUnit() : 0.f; }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite) return;
  // The anchors are brought together first, so that the size delta alone gives the size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({preferredWidth(), preferredHeight()});
}

Rect Image::SpriteUV() const { return sprite ? sprite->uvRect() : Rect(0.f, 0.f, 1.f, 1.f); }

Rect Image::DrawingRect() const {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect();
  if (!preserveAspect || !sprite || sprite->rect.height <= 0.f || r.height <= 0.f) return r;
  float spriteRatio = sprite->rect.width / sprite->rect.height;
  float rectRatio = r.width / r.height;
  Vector2 pivot = rt->pivot();
  // A sprite relatively wider than the rectangle keeps the full width and loses height, otherwise
  // the reverse. A 200 by 100 sprite in a 100 by 100 rectangle gets a height of 50, and the pivot
  // shares out the spare 50: at 0.5 the drawing moves up by 25.
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  if (!rectTransform()) return;
  Rect r = DrawingRect();
  // Slices stretch over the full rectangle, so preserveAspect has no effect on them. A sliced
  // image without a border has nothing to keep unstretched and is drawn as a plain quad.
  if (type == Type::Sliced && hasBorder()) Sliced(vh, rectTransform()->rect());
  else if (type == Type::Filled) Filled(vh, r);
  else Simple(vh, r);
}

void Image::Simple(VertexHelper& vh, const Rect& r) const {
  Rect uv = SpriteUV();
  Quad(vh, r.min(), r.max(), uv.min(), uv.max(), Color32(color));
}

void Image::Sliced(VertexHelper& vh, const Rect& r) const {
  Rect uv = SpriteUV();
  const Vector4 b = sprite->border;  // left, bottom, right, top, in sprite pixels
  float ppu = pixelsPerUnit();
  Vector4 border{b.x / ppu, b.y / ppu, b.z / ppu, b.w / ppu};
  // Borders wider than the rectangle shrink in proportion.
  float bw = border.x + border.z, bh = border.y + border.w;
  // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, so the cut lines meet
  // instead of crossing. The texture cuts below use the unscaled border, so the whole corner is
  // shown smaller rather than cropped.
  if (bw > r.width && bw > 0.f) {
    float k = r.width / bw;
    border.x *= k;
    border.z *= k;
  }
  if (bh > r.height && bh > 0.f) {
    float k = r.height / bh;
    border.y *= k;
    border.w *= k;
  }
  float tw = sprite->texture ? static_cast<float>(sprite->texture->width) : sprite->rect.width;
  float th = sprite->texture ? static_cast<float>(sprite->texture->height) : sprite->rect.height;
  // Four cut positions on each axis bound the three strips. Positions use borders in canvas units,
  // texture coordinates use sprite pixels divided by the texture's size, and equal indices belong
  // together.
  float xs[4] = {r.xMin(), r.xMin() + border.x, r.xMax() - border.z, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + border.y, r.yMax() - border.w, r.yMax()};
  float us[4] = {uv.xMin(), uv.xMin() + b.x / tw, uv.xMax() - b.z / tw, uv.xMax()};
  float vs[4] = {uv.yMin(), uv.yMin() + b.y / th, uv.yMax() - b.w / th, uv.yMax()};
  Color32 c(color);
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (!fillCenter && x == 1 && y == 1) continue;
      // Skips cells without area, such as the strip of a missing border or a centre squeezed away
      // by shrunken borders.
      if (xs[x + 1] - xs[x] <= 0.f || ys[y + 1] - ys[y] <= 0.f) continue;
      Quad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, c);
    }
  }
}

void Image::Filled(VertexHelper& vh, const Rect& r) const {
  float amount = Mathf::Clamp01(fillAmount);
  if (amount <= 0.f) return;
  Rect uv = SpriteUV();
  Vector2 p0 = r.min(), p1 = r.max(), t0 = uv.min(), t1 = uv.max();
  if (fillMethod == FillMethod::Horizontal) {
    if (fillOrigin == static_cast<int>(OriginHorizontal::Right)) {
      // The rectangle and the texture range are cut by the same fraction, so the sprite is
      // uncovered rather than squashed. At 0.25 of a width of 200, filling from the right leaves
      // the last 50 units and the last quarter of the texture range.
      p0.x = p1.x - r.width * amount;
      t0.x = t1.x - uv.width * amount;
    } else {
      p1.x = p0.x + r.width * amount;
      t1.x = t0.x + uv.width * amount;
    }
    Quad(vh, p0, p1, t0, t1, Color32(color));
  } else if (fillMethod == FillMethod::Vertical) {
    if (fillOrigin == static_cast<int>(OriginVertical::Top)) {
      p0.y = p1.y - r.height * amount;
      t0.y = t1.y - uv.height * amount;
    } else {
      p1.y = p0.y + r.height * amount;
      t1.y = t0.y + uv.height * amount;
    }
    Quad(vh, p0, p1, t0, t1, Color32(color));
  } else {
    Radial(vh, r);
  }
}

void Image::Radial(VertexHelper& vh, const Rect& r) const {
  float amount = Mathf::Clamp01(fillAmount);
  // A full circle is the whole rectangle, so one quad does and no fan with a seam is needed.
  if (amount >= 1.f) {
    Simple(vh, r);
    return;
  }
  Rect uv = SpriteUV();
  Color32 c(color);
  Vector2 centre = r.center();
  // Start direction by origin, angles counter-clockwise from +x in degrees.
  static const float START[4] = {270.f, 0.f, 90.f, 180.f};
  float start = START[std::clamp(fillOrigin, 0, 3)];
  // The sign carries the direction, negative for clockwise. Origin 0 with a quarter filled
  // clockwise starts at 270 degrees, pointing down, and sweeps -90 to end at 180, pointing left.
  float sweep = 360.f * amount * (fillClockwise ? -1.f : 1.f);
  auto edgePoint = [&](float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    float hx = r.width * 0.5f, hy = r.height * 0.5f;
    // Distances along the ray to the vertical and horizontal sides; the nearer one is where it
    // leaves the rectangle. A ray almost parallel to a side gets a huge distance, which avoids
    // dividing by nearly zero.
    float tx = std::fabs(d.x) > 1e-6f ? hx / std::fabs(d.x) : 1e30f;
    float ty = std::fabs(d.y) > 1e-6f ? hy / std::fabs(d.y) : 1e30f;
    return centre + d * std::min(tx, ty);
  };
  auto uvOf = [&](Vector2 p) {
    return Vector2{uv.x + (r.width > 0.f ? (p.x - r.x) / r.width : 0.f) * uv.width,
                   uv.y + (r.height > 0.f ? (p.y - r.y) / r.height : 0.f) * uv.height};
  };
  // Angles to visit: the start, every rectangle corner passed, the end.
  std::vector<float> angles{start};
  float cornerAngles[4];
  for (int k = 0; k < 4; ++k) {
    float cx = (k == 0 || k == 3) ? r.xMax() : r.xMin();
    float cy = (k < 2) ? r.yMax() : r.yMin();
    cornerAngles[k] = std::atan2(cy - centre.y, cx - centre.x) * Mathf::Rad2Deg;
  }
  std::vector<float> passed;
  for (float ca : cornerAngles) {
    // Offset of the corner from the start along the sweep direction, in [0, 360).
    float off = sweep < 0.f ? Mathf::Repeat(start - ca, 360.f) : Mathf::Repeat(ca - start, 360.f);
    // The strict bounds leave out a corner lying right on the start or end, which would repeat a
    // point. In a square, the quarter sweep from 270 to 180 passes the lower left corner at offset
    // 45.
    if (off > 0.f && off < std::fabs(sweep)) passed.push_back(off);
  }
  // The corners must follow in sweep order, or the triangles of the fan would overlap.
  std::sort(passed.begin(), passed.end());
  for (float off : passed) angles.push_back(start + (sweep < 0.f ? -off : off));
  angles.push_back(start + sweep);
  int centreIndex = vh.currentVertCount();
  vh.AddVert({centre.x, centre.y, 0.f}, c, uvOf(centre));
  for (float a : angles) {
    Vector2 p = edgePoint(a);
    vh.AddVert({p.x, p.y, 0.f}, c, uvOf(p));
  }
  // The rim vertices follow the centre directly, so k and k + 1 are neighbours on the rim. The
  // angles 270, 225 and 180 give three rim points and two triangles.
  for (std::size_t k = 1; k + 1 < angles.size() + 1; ++k) {
    int a = centreIndex + static_cast<int>(k), b = a + 1;
    // Swapping the rim points for a counter-clockwise sweep keeps the same winding in both
    // directions, the one Quad uses too.
    if (sweep < 0.f) vh.AddTriangle(centreIndex, a, b);
    else vh.AddTriangle(centreIndex, b, a);
  }
}

}  // namespace engine
