/*
 * Assembles the title object in code: a rect shaped like the picture, a CustomGUI that draws a
 * grid mesh, and a UIBandAndSquash whose springs act on that graphic. The sprite supplies the
 * aspect, the atlas rectangle and the texture. Without a sprite the object is still built, from
 * fallback values.
 */
#include "ui/TitleTemplates.h"

#include <memory>

#include "engine/draw/Mesh.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteLibrary.h"
#include "ui/CustomGUI.h"
#include "ui/TemplateParts.h"
#include "ui/UIBandAndSquash.h"

namespace UI {

namespace {

// A grid over the unit square about its centre, its UVs mirrored in x because the graphic's
// squash mirrors the mesh back, mapped into the sprite's place in its atlas.
std::shared_ptr<engine::Mesh> MirroredGrid(const engine::Rect& uv, int columns, int rows) {
  auto mesh = std::make_shared<engine::Mesh>();
  for (int j = 0; j <= rows; ++j) {
    for (int i = 0; i <= columns; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(columns);
      const float v = static_cast<float>(j) / static_cast<float>(rows);
      mesh->vertices.push_back(engine::Vector3{u - 0.5f, v - 0.5f, 0.f});
      // The left column (u = 0) samples uv.x + uv.width, the sprite's right edge, and the right
      // column samples uv.x.
      mesh->uv.push_back(engine::Vector2{uv.x + (1.f - u) * uv.width, uv.y + v * uv.height});
    }
  }
  // A row holds one vertex more than it has cells. With 32 columns the stride is 33, so the first
  // cell uses vertices 0, 33, 1 and 1, 33, 34.
  const int stride = columns + 1;
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      const int a = j * stride + i;
      mesh->triangles.insert(mesh->triangles.end(), {a, a + stride, a + 1, a + 1, a + stride, a + stride + 1});
    }
  }
  return mesh;
}

}  // namespace

CustomGUI* TitleTemplates::BuildGameTitle(engine::Transform* parent, float width) {
  engine::Sprite* picture = engine::SpriteLibrary::Get("ui/Title");
  // Height over width: an 800 x 200 picture gives 0.25. The width test also prevents a division by
  // zero.
  const float aspect = picture && picture->rect.width > 0 ? picture->rect.height / picture->rect.width : 0.25f;
  engine::RectTransform* rt =
      TemplateParts::Placed("GameTitle", parent, {0.5f, 0.5f}, {0.f, 0.f}, {width, width * aspect});
  auto* title = rt->gameObject()->AddComponent<CustomGUI>();
  title->raycastTarget = false;
  const engine::Rect uv = picture ? picture->uvRect() : engine::Rect(0.f, 0.f, 1.f, 1.f);
  title->mesh = MirroredGrid(uv, GRID_COLUMNS, GRID_ROWS);
  // These bounds match the grid's vertices, which run from -0.5 to 0.5 in x and y, so change both
  // together.
  title->vertMin = engine::Vector3{-0.5f, -0.5f, 0.f};
  title->vertMax = engine::Vector3{0.5f, 0.5f, 0.f};
  title->SetTexture(picture ? picture->texture : nullptr);

  auto* wobble = rt->gameObject()->AddComponent<UIBandAndSquash>();
  wobble->_customGUI = title;
  // Soft springs: a moving title sways, it never flaps.
  wobble->BendSpring.stifness = 0.3f;
  wobble->BendSpring.damping = 2.f;
  wobble->BendSpring.minValue = -0.6f;
  wobble->BendSpring.maxValue = 0.6f;
  wobble->SquashSpring.stifness = 0.4f;
  wobble->SquashSpring.damping = 2.f;
  wobble->SquashSpring.minValue = -0.3f;
  wobble->SquashSpring.maxValue = 0.6f;
  wobble->BendSpring.minVel = wobble->SquashSpring.minVel = -0.5f;
  wobble->BendSpring.maxVel = wobble->SquashSpring.maxVel = 0.5f;
  wobble->BendSensitivity = 0.002f;
  wobble->SquashSensitivity = 0.002f;
  wobble->RandMultStifness = 0.1f;
  return title;
}

}  // namespace UI
