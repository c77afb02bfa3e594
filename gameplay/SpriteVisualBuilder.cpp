/*
 * Assembles piece templates in code: a root with the visual, then the sprite, glow and face
 * objects beneath it, wired directly into the visual's protected references. The public builders
 * all end in Fill, which leaves the template ready for SpriteVisual::Awake to read the sorting
 * offsets and the rest scale. The shared materials are created on first use and handed to each
 * template.
 */
#include "gameplay/SpriteVisualBuilder.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/draw/Material.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/draw/SpriteRenderer.h"
#include "gameplay/PimboFace.h"
#include "gameplay/SpriteVisual.h"

namespace {

// Editor order of the extra renderers relative to the main one.
constexpr int GLOW_ORDER_OFFSET = -1;
// SpriteVisual adds this to the body's order each frame, so a body at 203 has its face at 204.
constexpr int FACE_ORDER_OFFSET = 1;

// The velocity limits are symmetric around 0. maxVel must not be negative, or the lower limit
// would lie above the upper one.
void SetSpring(SpringFloat& spring, float stifness, float damping, float maxVel) {
  spring.stifness = stifness;
  spring.damping = damping;
  spring.minVel = -maxVel;
  spring.maxVel = maxVel;
}

}  // namespace

engine::Material* SpriteVisualBuilder::MaskedSpriteMaterial() {
  // The static local is set on the first call, and later calls give the same pointer. Changing a
  // property of this material therefore changes it for all the visuals that share it.
  static engine::Material* material = engine::Material::Create("PieceMasked");
  return material;
}

engine::Material* SpriteVisualBuilder::SpriteMaterial() {
  static engine::Material* material = engine::Material::Create("Piece");
  return material;
}

SpriteVisual* SpriteVisualBuilder::Build(const std::string& name, const std::string& spriteName, int faceColumn) {
  SpriteVisual* visual = MakeRoot<SpriteVisual>(name);
  Fill(visual, spriteName, faceColumn);
  return visual;
}

void SpriteVisualBuilder::Fill(SpriteVisual* visual, const std::string& spriteName, int faceColumn) {
  engine::GameObject* root = visual->gameObject();
  engine::GameObject* spriteObject = engine::GameObject::Create("Sprite", root->transform());
  auto* main = spriteObject->AddComponent<engine::SpriteRenderer>();
  main->sprite = spriteName.empty() ? nullptr : engine::SpriteLibrary::Get(spriteName);
  main->SetSharedMaterial(MaskedSpriteMaterial());

  engine::GameObject* glowObject = engine::GameObject::Create("Glow", root->transform());
  auto* glow = glowObject->AddComponent<engine::SpriteRenderer>();
  glow->sprite = engine::SpriteLibrary::Get("pieces/Glow");
  // The glow starts fully transparent, so the first ShowGlow without a loop fades it in from
  // nothing.
  glow->color = engine::Color(1.f, 1.f, 1.f, 0.f);
  glow->sortingOrder = GLOW_ORDER_OFFSET;
  glowObject->SetActive(false);

  visual->_renderer = main;
  visual->_glowRenderer = glow;
  visual->MaskedSpriteMat = MaskedSpriteMaterial();
  visual->SpriteMat = SpriteMaterial();
  visual->Renderers.emplace_back(glow);

  // The atlas has eight columns, so a column outside 0 to 7 gives a visual without a face, and its
  // _pimboFace stays empty.
  if (faceColumn >= 0 && faceColumn < 8) {
    engine::GameObject* faceObject = engine::GameObject::Create("Face", root->transform());
    // The atlas is 8 x 4 cells; the quad is scaled down to one cell.
    faceObject->transform()->SetLocalScale(engine::Vector3(0.125f, 0.25f, 1.f));
    auto* faceRenderer = faceObject->AddComponent<engine::SpriteRenderer>();
    faceRenderer->sprite = engine::SpriteLibrary::Get("pieces/Faces");
    faceRenderer->SetSharedMaterial(MaskedSpriteMaterial());
    faceRenderer->sortingOrder = FACE_ORDER_OFFSET;
    visual->Renderers.emplace_back(faceRenderer);

    auto* face = root->AddComponent<PimboFace>();
    face->_renderer = faceRenderer;
    face->_spriteColumn = faceColumn;
    SetSpring(face->BendSpring, 0.6f, 2.f, 8.f);
    SetSpring(face->SquashSpring, 0.8f, 3.f, 8.f);
    face->SquashSpring.minValue = -0.6f;
    face->SquashSpring.maxValue = 0.6f;
    visual->_pimboFace = face;
  }
}

SpriteVisual* SpriteVisualBuilder::BuildForItem(Grid::Level::Cell::TileItem item) {
  const std::string name = Grid::ToString(item);
  const int value = static_cast<int>(item);
  // Kinds 1 to 6 are the coloured ones and use the columns 0 to 5: kind 3 gets column 2. Other
  // kinds pass -1 and have no face.
  const bool coloured = value >= 1 && value <= 6;
  return Build(name, "pieces/" + name, coloured ? value - 1 : -1);
}

SpriteVisual* SpriteVisualBuilder::BuildDefault() { return Build("DefaultSpriteVisual", ""); }
