/*
 * Keeps the active render texture in one function-local static that SetActive replaces and
 * active() reads.
 */
#include "engine/draw/RenderTexture.h"

namespace engine {

namespace {

Ref<RenderTexture>& Active() {
  static Ref<RenderTexture> active;
  return active;
}

}  // namespace

RenderTexture* RenderTexture::active() { return Active().Get(); }
void RenderTexture::SetActive(RenderTexture* texture) { Active().Reset(texture); }

}  // namespace engine
