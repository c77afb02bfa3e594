#pragma once
// Builds the sprite visual templates of the pieces, as an editor would have set them up: an
// inactive root with the visual (and the face for coloured pieces), a "Sprite" child holding the
// main renderer, a hidden "Glow" child behind it and a "Face" child in front of it.

#include <string>
#include <vector>

#include "board/Level.h"
#include "engine/GameObject.h"

namespace engine {
class Material;
}

class SpriteVisual;

class SpriteVisualBuilder {
 public:
  // Run-long materials shared by every piece: while maskable, and while not.
  static engine::Material* MaskedSpriteMaterial();
  static engine::Material* SpriteMaterial();

  // A template named `name` drawing the sprite `spriteName` ("pieces/Blue"); a face of that
  // atlas column when faceColumn is 0 to 7, none when it is negative.
  static SpriteVisual* Build(const std::string& name, const std::string& spriteName, int faceColumn = -1);
  // The same with a visual of a class derived from SpriteVisual.
  template <class T>
  static T* BuildAs(const std::string& name, const std::string& spriteName) {
    T* visual = MakeRoot<T>(name);
    Fill(visual, spriteName, -1);
    return visual;
  }
  // The template of a piece kind: the sprite named after the kind, a face for the six colours.
  static SpriteVisual* BuildForItem(Grid::Level::Cell::TileItem item);
  // The template used for kinds that have none of their own: a plain sprite, set per piece.
  static SpriteVisual* BuildDefault();

 private:
  template <class T>
  static T* MakeRoot(const std::string& name) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->SetActive(false);
    return root->AddComponent<T>();
  }
  static void Fill(SpriteVisual* visual, const std::string& spriteName, int faceColumn);
};
