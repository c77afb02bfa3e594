#include "ui/TitleWarpTemplate.h"

#include "engine/GameObject.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/Curve.h"
#include "ui/TextFx_Warp.h"

namespace UI {

TextFx_Warp* TitleWarpTemplate::AddTo(engine::TextLabel* label, bool grown) {
  auto* warp = label->gameObject()->AddComponent<TextFx_Warp>();
  // Flat at the ends, highest in the middle.
  warp->_vertexCurve = engine::Curve{engine::Keyframe(0.f, 0.f, 0.f, 4.f), engine::Keyframe(0.5f, 1.f),
                                     engine::Keyframe(1.f, 0.f, -4.f, 0.f)};
  // Read from past its end (not yet grown) back to before its start (grown): nothing, an
  // overshoot, then the character's own size.
  warp->_scaleCurve = engine::Curve{engine::Keyframe(0.f, 1.f), engine::Keyframe(0.4f, 1.25f),
                                    engine::Keyframe(1.f, 0.f)};
  warp->_curveScale = ARCH_HEIGHT;
  warp->_characterScale = 1.f;
  // The title keeps the place its template gives it.
  warp->_updatePos = false;
  warp->_scaleNorm = grown ? 1.f : 0.f;
  warp->m_TextComponent = label;
  return warp;
}

}  // namespace UI
