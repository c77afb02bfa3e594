// Framing the board in the part of the screen the interface leaves free, the screenshot fit, and
// the border mesh drawn behind the board.
#include <algorithm>

#include "board/CameraRig.h"
#include "board/EditorPalette.h"
#include "board/LevelView.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/MeshFilter.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/RenderTexture.h"
#include "frame/BoostController.h"
#include "frame/GameManager.h"
#include "gameplay/TiledSurface.h"
#include "ui/UIController.h"

namespace Grid {

namespace {

engine::Camera* GameCamera() {
  CameraRig* rig = CameraRig::Instance();
  return rig ? rig->Camera.Get() : nullptr;
}

// The boost bar takes the footer only in the levels that show it.
bool BoostsEnabled() {
  GameManager* game = GameManager::Instance();
  const ::BoostController* boosts = game ? game->BoostController.Get() : nullptr;
  return boosts && boosts->BoostEnabled();
}

// What the interface keeps free at the bottom of the screen, in pixels from the bottom edge: the
// footer's top when the boost bar shows, the editor palette's top while it is shown (its top,
// not its height, so that a palette raised above a banner is kept free too).
float BottomReserve(UIController* ui) {
  float palette = 0.f;
  if (EditorPalette* editor = EditorPalette::Instance(); editor && editor->gameObject()->activeInHierarchy()) {
    const engine::Rect area = editor->GetPaletteArea();
    palette = area.y + area.height;
  }
  const engine::Rect footer = ui && BoostsEnabled() ? ui->GetFooterArea() : engine::Rect{};
  return std::max(footer.y + footer.height, palette);
}

}  // namespace

void LevelView::UpdateCamera() {
  if (!_load._level) return;
  engine::Camera* camera = GameCamera();
  if (!camera) return;
  const float W = static_cast<float>(_load._level->Width());
  const float H = static_cast<float>(_load._level->Height());
  const float fitW = std::max(8.f, W + 0.5f);
  const float fitH = std::max(6.5f, H + 1.5f);
  UIController* ui = UIController::Instance();
  const float screenW = static_cast<float>(engine::Screen::width());
  const float screenH = static_cast<float>(engine::Screen::height());
  engine::Rect area = ui ? ui->GetGameplayArea() : engine::Rect{0.f, 0.f, screenW, screenH};
  const float bottom = BottomReserve(ui);
  area.y += bottom;
  area.height -= bottom;
  if (area.height <= 0.f || area.width <= 0.f || screenW <= 0.f || screenH <= 0.f) {
    engine::Log::Warning("The interface leaves no room for the board: the camera keeps its place");
    return;
  }
  const float s = fitW / fitH > area.width / area.height ? fitW * 0.5f * (screenH / screenW)
                                                         : fitH * 0.5f * (screenH / area.height);
  const float u = 2.f * s / screenH;
  const float a = u * area.height * 0.5f - (H - 0.5f);
  const float b = u * (screenH - (area.y + area.height)) - u * screenH * 0.5f + 0.7f;
  const float y = a + 0.2f * (b - a);
  camera->transform()->SetPosition(engine::Vector3((W - 1.f) * 0.5f, y, -10.f));
  camera->orthographicSize = s;
  if (engine::Transform* quad = BGQuad.Get()) {
    const float h = 2.f * s;
    quad->SetLocalScale(engine::Vector3(std::max(h * 3.f * 0.25f, h * screenW / screenH), h, 1.f));
    quad->SetPosition(engine::Vector3((W - 1.f) * 0.5f, y, 5.f));
  }
}

void LevelView::UpdateCameraScreenshot() {
  if (!_load._level) return;
  engine::Camera* camera = GameCamera();
  if (!camera) return;
  float width = static_cast<float>(engine::Screen::width());
  float height = static_cast<float>(engine::Screen::height());
  if (engine::RenderTexture* target = camera->targetTexture) {
    width = static_cast<float>(target->width);
    height = static_cast<float>(target->height);
  }
  if (width <= 0.f || height <= 0.f) return;
  const float W = static_cast<float>(_load._level->Width());
  const float H = static_cast<float>(_load._level->Height());
  const float fitW = std::max(6.5f, W + 0.5f);
  const float fitH = std::max(6.5f, H + 1.5f);
  const float s = fitW / fitH > width / height ? fitW * 0.5f * height / width : fitH * 0.5f;
  camera->transform()->SetPosition(engine::Vector3((W - 1.f) * 0.5f, (1.f - H) * 0.5f, -10.f));
  camera->orthographicSize = s;
}

void LevelView::UpdateBorderMesh() {
  if (::TiledSurface* bg = BGSurface.Get()) bg->Refresh();
  engine::MeshFilter* border = BorderMeshFilter.Get();
  if (!border) return;
  engine::MeshFilter* background = BGMeshFilter.Get();
  border->sharedMesh = background ? background->sharedMesh : nullptr;
  if (auto* renderer = border->GetComponent<engine::MeshRenderer>()) renderer->sortingOrder = -100000;
}

}  // namespace Grid
