/*
 * Converts points between world, viewport and screen space for an orthographic view, and finds the
 * enabled cameras. World and screen conversions both pass through viewport space, so the pixel
 * size, the aspect and the camera's transform each enter at one step. Picking rays build on the
 * same conversions and all run parallel to the forward axis. A camera without a transform is
 * treated as standing at the origin, unrotated.
 */
#include "engine/draw/Camera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/draw/RenderTexture.h"

namespace engine {

namespace {

// Enabled cameras on active objects of loaded scenes, in hierarchy order.
std::vector<Camera*> EnabledCameras() {
  std::vector<Camera*> cameras;
  std::vector<Scene*> scenes;
  // The instance list is a shortcut that promises no hierarchy order. It is enough when it yields
  // at most one camera and that camera's scene is loaded; otherwise the result is rebuilt by the
  // scene search below.
  bool known = true;  // every candidate is in a loaded scene
  for (Camera* c : Camera::instances()) {
    if (!c->isActiveAndEnabled() || c->gameObject()->IsDestroyed()) continue;
    if (scenes.empty()) scenes = SceneManager::LoadedScenes();
    Scene* scene = c->gameObject()->scene();
    known = known && scene && std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
    cameras.push_back(c);
  }
  // Several cameras keep the order of the hierarchy among equal depths.
  if (cameras.size() <= 1 && known) return cameras;
  cameras.clear();
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (c->isActiveAndEnabled()) cameras.push_back(c);
  }
  return cameras;
}

}  // namespace

float Camera::aspect() const {
  // Zero or a negative value counts as not set.
  if (_aspect > 0.f) return _aspect;
  int h = pixelHeight();
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.f;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height : Screen::height(); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  Vector3 origin = transform() ? transform()->position() : Vector3();
  Quaternion rot = transform() ? transform()->rotation() : Quaternion::identity;
  // Undoing the rotation after subtracting the origin leaves z as the distance along the forward
  // axis.
  Vector3 local = Quaternion::Inverse(rot) * (world - origin);
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  // With orthographicSize 5 and aspect 2, halfW is 10, so a local x of 5 gives 5 / 20 + 0.5 =
  // 0.75. A view with no extent returns the centre instead of dividing by zero.
  return {halfW != 0.f ? local.x / (2.f * halfW) + 0.5f : 0.5f, halfH != 0.f ? local.y / (2.f * halfH) + 0.5f : 0.5f,
          local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  Vector3 origin = transform() ? transform()->position() : Vector3();
  Quaternion rot = transform() ? transform()->rotation() : Quaternion::identity;
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  Vector3 local((viewport.x - 0.5f) * 2.f * halfW, (viewport.y - 0.5f) * 2.f * halfH, viewport.z);
  return origin + rot * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  return {w > 0.f ? screen.x / w : 0.f, h > 0.f ? screen.y / h : 0.f, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  Vector3 forward = transform() ? transform()->forward() : Vector3::forward;
  // The incoming z is dropped: the ray starts on the near plane whatever depth the caller passed.
  return Ray(ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane)), forward);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

bool Camera::ScreenPointToPlane(const Vector3& screen, Vector3& hit, float planeZ) const {
  Ray ray = ScreenPointToRay(screen);
  // The plane's normal faces the camera; a ray that starts behind it still finds it.
  Plane plane(Vector3(0.f, 0.f, -1.f), Vector3(0.f, 0.f, planeZ));
  float denom = Vector3::Dot(ray.direction, plane.normal);
  // A ray almost parallel to the plane would divide by nearly zero; hit is left untouched then.
  if (Mathf::Abs(denom) < 1e-6f) return false;
  // From z = -9.7 looking along +z at planeZ 0, denom is -1 and the dot product 9.7, so enter is
  // 9.7. It turns negative when the plane lies behind the start.
  float enter = -(Vector3::Dot(ray.origin, plane.normal) + plane.distance) / denom;
  hit = ray.GetPoint(enter);
  return true;
}

Matrix4x4 Camera::worldToScreenMatrix() const {
  Vector3 origin = transform() ? transform()->position() : Vector3();
  Quaternion rot = transform() ? transform()->rotation() : Quaternion::identity;
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  // The rightmost factor applies first: move the camera to the origin, then undo its rotation.
  Matrix4x4 view = Matrix4x4::Rotate(Quaternion::Inverse(rot)) * Matrix4x4::Translate(-origin);
  Matrix4x4 toScreen = Matrix4x4::identity;
  // Pixels per world unit: 1920 pixels over a halfW of 10 give 96. The half-size offsets put the
  // camera's axis in the middle of the picture, and the untouched third row keeps z as the
  // distance. Must agree with WorldToScreenPoint.
  toScreen(0, 0) = halfW != 0.f ? w / (2.f * halfW) : 0.f;
  toScreen(0, 3) = w * 0.5f;
  toScreen(1, 1) = halfH != 0.f ? h / (2.f * halfH) : 0.f;
  toScreen(1, 3) = h * 0.5f;
  return toScreen * view;
}

float Camera::DistanceTo(const Vector3& world) const {
  Vector3 origin = transform() ? transform()->position() : Vector3();
  Vector3 forward = transform() ? transform()->forward() : Vector3::forward;
  return Vector3::Dot(world - origin, forward);
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras = EnabledCameras();
  // Stable, because a plain sort could reorder cameras of equal depth.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

Camera* Camera::main() {
  std::vector<Camera*> cameras = EnabledCameras();
  for (Camera* c : cameras) {
    // The first tagged camera in hierarchy order wins; depth plays no part.
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace engine
