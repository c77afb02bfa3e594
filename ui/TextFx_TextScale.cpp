/*
 * Splits _text into characters and rebuilds the label's text from them, so _text stays the
 * untagged source and the label's own text is overwritten at each Update.
 */
#include "ui/TextFx_TextScale.h"

#include <vector>

#include "engine/CloneMap.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/canvas/TextLabel.h"

namespace UI {

namespace {

// The text split into whole characters (UTF-8 sequences); a broken byte stands alone.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is 0xE, so
    // three.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text counts as a single byte, which keeps the reads
    // below in range.
    if (i + length > text.size()) length = 1;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        length = 1;
        break;
      }
    }
    out.push_back(text.substr(i, length));
    i += length;
  }
  return out;
}

}  // namespace

void TextFx_TextScale::ScaleText() {
  if (!m_TextComponent) m_TextComponent = GetComponent<engine::TextLabel>();
  engine::TextLabel* label = m_TextComponent.Get();
  if (!label) return;
  const std::vector<std::string> characters = Characters(_text);
  const float n = static_cast<float>(characters.size());
  std::string result;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // With speedMult and _scale at 1 and NormTime 0.5, character 1 of 4 reads the curve at 0.25; a
    // value of 0.8 there becomes 80%. Empty text never gets here, so n is not 0.
    const float value =
        _curve.Evaluate(speedMult * (2.f * NormTime - 1.f) + (static_cast<float>(i) / n) * speedMult) * _scale * 100.f;
    result += engine::Format("<size={0}%>{1}", value, characters[i]);
  }
  label->text = result;
}

void TextFx_TextScale::Update() { ScaleText(); }

void TextFx_TextScale::RemapReferences(const engine::CloneMap& map) { map.Remap(m_TextComponent); }

}  // namespace UI
