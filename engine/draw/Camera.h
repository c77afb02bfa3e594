#pragma once
// The orthographic camera: what part of the world the screen shows. Screen points are pixels
// with the origin at the bottom left; viewport points run 0..1; z of a screen or viewport
// point is the distance in front of the camera along its forward axis.

#include <vector>

#include "engine/Component.h"
#include "engine/Instances.h"
#include "engine/Math.h"
#include "engine/draw/Geometry.h"

namespace engine {

class RenderTexture;

// Every camera is listed, so that a frame with one camera need not search the scenes for it.
class Camera : public Component, public InstanceList<Camera> {
  ENGINE_COMPONENT(Camera)

 public:
  float orthographicSize = 5.f;  // half the visible height, world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  float depth = 0.f;              // cameras draw in increasing depth
  int cullingMask = -1;           // object layers drawn
  Color backgroundColor = Color(0.19f, 0.3f, 0.47f, 1.f);
  bool clearColor = true;         // false: draw over what earlier cameras drew
  RenderTexture* targetTexture = nullptr;

  // Width over height: the set value, else the pixel size's.
  float aspect() const;
  void SetAspect(float value) { _aspect = value; }
  void ResetAspect() { _aspect = 0.f; }
  // The target texture's size, else the screen's.
  int pixelWidth() const;
  int pixelHeight() const;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane through the screen point, along the camera's forward axis.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;
  // Where the ray through the screen point meets the plane z = planeZ; false when it misses.
  bool ScreenPointToPlane(const Vector3& screen, Vector3& hit, float planeZ = 0.f) const;
  // World to screen pixels in one matrix (x, y pixels, z distance), for converting many points.
  Matrix4x4 worldToScreenMatrix() const;
  // Distance of a world point in front of the camera.
  float DistanceTo(const Vector3& world) const;

  // The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
  static Camera* main();
  // Enabled cameras on active objects, by depth.
  static std::vector<Camera*> allCameras();

 private:
  float _aspect = 0.f;
};

}  // namespace engine
