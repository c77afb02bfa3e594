#pragma once
// The laid-out form of a rich-text label: one record per character and, per material
// (a font, or the inline sprites), the quads that draw them. Effects may move the working
// vertex arrays and push them back (TextLabel::UpdateVertexData / UpdateGeometry).
//
// Quad identity lives in the UVs, as it would in a glyph atlas: the four vertices of the glyph
// in slot s of a material's glyph table carry u = s or s + 1 and v = 0 or 1. Reordering quads
// or copying UVs back therefore keeps each glyph where its UVs are.

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TextElementType { Character, Sprite };

struct TextGlyph {
  char32_t codePoint = 0;  // 0 for a sprite
  std::string font;
  float size = 0.f;
  bool bold = false;
  std::string spriteName;
};

struct TextCharacterInfo {
  char32_t character = 0;
  TextElementType elementType = TextElementType::Character;
  int index = 0;  // byte offset of the character in the label's text
  bool isVisible = false;
  int materialReferenceIndex = 0;
  int vertexIndex = 0;  // first of four in that material's arrays (visible characters only)
  int lineNumber = 0;
  float baseLine = 0.f;
  float pointSize = 0.f;
  float origin = 0.f;    // pen x before the character
  float xAdvance = 0.f;  // pen x after it
  Color32 color;
  bool bold = false;
  std::string spriteName;
  // Quad corners in the label's local space: bottom-left, top-left, top-right, bottom-right.
  Vector3 bottomLeft, topLeft, topRight, bottomRight;
};

struct TextMeshInfo {
  std::string material;  // the font name, or SPRITE_MATERIAL
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs0;
  std::vector<Color32> colors32;
  std::vector<TextGlyph> glyphs;  // by slot, see the note above

  static constexpr const char* SPRITE_MATERIAL = "<sprites>";

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  int quadCount() const { return vertexCount() / 4; }
  // The quad at position j takes the quad at order[j]; entries past this mesh's quads are left
  // out. Throws when what remains is not a permutation of the quads.
  void SortQuads(const std::vector<int>& order);
  // The glyph slot a quad shows, read from its UVs.
  int GlyphSlotOfQuad(int quad) const;
};

struct TextBounds {
  Vector3 min;
  Vector3 max;
  Vector3 size() const { return max - min; }
  Vector3 center() const { return (min + max) * 0.5f; }
};

struct TextInfo {
  int characterCount = 0;
  int spriteCount = 0;
  int lineCount = 0;
  std::vector<TextCharacterInfo> characterInfo;
  std::vector<TextMeshInfo> meshInfo;
  int materialCount() const { return static_cast<int>(meshInfo.size()); }
  // A deep copy of every material's vertex data.
  std::vector<TextMeshInfo> CopyMeshInfoVertexData() const { return meshInfo; }
};

}  // namespace engine
