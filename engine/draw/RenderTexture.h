#pragma once
// A texture a camera draws into (Camera::targetTexture); the backend leaves the drawn pixels
// in `pixels` after each frame. One render texture may be the active target.

#include "engine/draw/Texture.h"

namespace engine {

class RenderTexture final : public Texture {
 public:
  RenderTexture(int w, int h) : Texture("RenderTexture", w, h) {}

  static RenderTexture* active();
  static void SetActive(RenderTexture* texture);
};

}  // namespace engine
