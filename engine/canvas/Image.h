#pragma once
// Draws a sprite over its rectangle: simple (optionally keeping the sprite's aspect), sliced
// by the sprite's nine-slice border, or filled to a fraction horizontally, vertically or
// radially. Without a sprite it is a plain rectangle in its colour.

#include "engine/canvas/Graphic.h"
#include "engine/canvas/LayoutElement.h"

namespace engine {

class Sprite;

class Image : public Graphic, public ILayoutElement {
  KindMark _layoutSource{this, ComponentKind::LayoutSource};
  ENGINE_COMPONENT(Image)

 public:
  // Tiled is drawn as Simple.
  enum class Type { Simple, Sliced, Tiled, Filled };
  // Radial90 and Radial180 are drawn as Radial360.
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  Sprite* sprite = nullptr;
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;        // one of the Origin enums, by fillMethod
  float fillAmount = 1.f;    // 0..1
  bool fillClockwise = true;
  float pixelsPerUnitMultiplier = 1.f;

  Texture* mainTexture() const override;
  bool hasBorder() const;
  // Sprite pixels per canvas unit.
  float pixelsPerUnit() const;
  // Sizes the rectangle to the sprite.
  void SetNativeSize();

  float preferredWidth() const override;
  float preferredHeight() const override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;
  bool InputsChanged() const override;
  void RememberInputs() override;

 private:
  Rect DrawingRect() const;
  Rect SpriteUV() const;
  void Simple(VertexHelper& vh, const Rect& r) const;
  void Sliced(VertexHelper& vh, const Rect& r) const;
  void Filled(VertexHelper& vh, const Rect& r) const;
  void Radial(VertexHelper& vh, const Rect& r) const;

  // What the mesh is made from.
  struct Inputs {
    const Sprite* sprite = nullptr;
    Rect spriteRect;
    Vector4 border;
    Rect uv;
    Type type = Type::Simple;
    bool preserveAspect = false, fillCenter = true, fillClockwise = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.f, pixelsPerUnit = 1.f;
    Rect rect;
    bool operator==(const Inputs&) const = default;
  };
  Inputs CurrentInputs() const;
  Inputs _built;
  bool _everBuilt = false;
};

}  // namespace engine
