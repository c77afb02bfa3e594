/*
 * RemapReferences passes the label reference through the clone map; ScaleText and Start have empty
 * bodies.
 */
#include "ui/TextFx_TextApparition.h"

#include "engine/CloneMap.h"
#include "engine/canvas/TextLabel.h"

namespace UI {

void TextFx_TextApparition::ScaleText() {}

void TextFx_TextApparition::Start() {}

void TextFx_TextApparition::RemapReferences(const engine::CloneMap& map) { map.Remap(m_TextComponent); }

}  // namespace UI
