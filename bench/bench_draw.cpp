// One frame of a busy board in the software renderer at 540x960: 600 sprites, 40 meshes and
// 150 canvas images and labels. The figure to watch is ms per frame (aim: under 8), the median of
// five runs (the min shows the figure without a noisy neighbour). --screenshot=<file.png> saves
// the last frame drawn, to check that a faster drawer still draws the same picture.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/Camera.h"
#include "engine/draw/MaterialPropertyBlock.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/MeshFilter.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/sdl/Display.h"
#include "engine/sdl/FrameDrawer.h"

using namespace engine;

namespace {

// Set by main before the benchmarks run; empty means no picture. Each run of BM_DrawFrame saves to
// the same path, so the last one's picture remains.
std::string screenshotPath;

void BuildScene() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition(Vector3(4.5f, -7.f, -10.f));
  cam->AddComponent<Camera>()->orthographicSize = 9.f;

  const char* pieces[] = {"pieces/Pink", "pieces/Blue", "pieces/Green", "pieces/Yellow", "pieces/Purple", "pieces/Orange"};
  Sprite* faces = SpriteLibrary::Get("pieces/Faces");
  // 10 x 20 cells, each a background, a piece and a face: 600 sprites.
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 20; ++y) {
      Vector3 at(static_cast<float>(x), static_cast<float>(-y), 0.f);
      GameObject* cell = GameObject::Create("cell");
      cell->transform()->SetPosition(at);
      auto* back = cell->AddComponent<SpriteRenderer>();
      back->sprite = SpriteLibrary::Get("board/Cell");
      back->sortingOrder = -1000;
      GameObject* piece = GameObject::Create("piece", cell->transform());
      auto* body = piece->AddComponent<SpriteRenderer>();
      // A step in x moves one colour on (7 % 6 = 1) and a step in y moves three, so neighbours
      // always differ. Cell (2, 1) gives 17 % 6 = 5, orange.
      body->sprite = SpriteLibrary::Get(pieces[(x * 7 + y * 3) % 6]);
      // Rows lie 100 apart, so the ten columns of one row never reach the next: cell (3, 2) gets
      // 203 and its face 204. The lowest is 0, above the backgrounds at -1000 and the meshes at
      // -500.
      body->sortingOrder = x + 100 * y;
      MaterialPropertyBlock clip;
      clip.SetVector("_ClipLine", Vector4(0.f, 1.f, 0.f, 10000.f));
      // x + y runs from 0 to 28, so the white add colour falls on the diagonals 0, 9, 18 and 27:
      // 23 of the 200 pieces.
      clip.SetColor("_AddColor", (x + y) % 9 == 0 ? Color(1.f, 1.f, 1.f, 0.f) : Color::clear);
      body->SetPropertyBlock(clip);
      GameObject* face = GameObject::Create("face", piece->transform());
      auto* f = face->AddComponent<SpriteRenderer>();
      f->sprite = faces;
      f->drawMode = SpriteDrawMode::Sliced;
      f->SetSize(Vector2(1.f, 1.f));
      f->sortingOrder = body->sortingOrder + 1;
      MaterialPropertyBlock cellOfAtlas;
      // The first two numbers scale the texture to an eighth by a quarter, the last two shift it.
      // Cell (3, 7) gives 10 % 8 = 2 and so starts at 0.25, which spreads eight different faces
      // over the board.
      cellOfAtlas.SetVector("_MainTex_ST", Vector4(0.125f, 0.25f, 0.125f * ((x + y) % 8), 0.75f));
      f->SetPropertyBlock(cellOfAtlas);
    }
  }
  // 40 meshes of 8 x 8 quads.
  for (int i = 0; i < 40; ++i) {
    GameObject* go = GameObject::Create("mesh");
    // Ten meshes to a row, rows five units apart: mesh 23 sits at x = 3, y = -10.
    go->transform()->SetPosition(Vector3(static_cast<float>(i % 10), static_cast<float>(-(i / 10) * 5), 0.5f));
    auto mesh = std::make_shared<Mesh>();
    // Nine points a side make eight quads, and neighbouring quads share their corners: 81 vertices
    // in a mesh.
    for (int v = 0; v <= 8; ++v) {
      for (int u = 0; u <= 8; ++u) {
        mesh->vertices.emplace_back(u * 0.125f, v * 0.125f, 0.f);
        mesh->colors.emplace_back(0.2f, 0.4f, 0.8f, 0.5f);
      }
    }
    for (int v = 0; v < 8; ++v) {
      for (int u = 0; u < 8; ++u) {
        // `a` is the quad's first corner, and a step of 9 leads to the next row of vertices. For u
        // = 2, v = 1 it is 11, giving the triangles 11, 12, 22 and 11, 22, 21. That makes 128
        // triangles a mesh.
        int a = v * 9 + u;
        for (int k : {a, a + 1, a + 10, a, a + 10, a + 9}) mesh->triangles.push_back(k);
      }
    }
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    go->AddComponent<MeshRenderer>()->sortingOrder = -500;
  }
  // 150 canvas elements: 100 images and 50 labels.
  GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
  root->AddComponent<Canvas>();
  for (int i = 0; i < 150; ++i) {
    GameObject* go = GameObject::CreateWith<RectTransform>("ui", root->transform());
    // The object was created with a RectTransform, so the cast finds one.
    auto* rect = dynamic_cast<RectTransform*>(go->transform());
    rect->SetSizeDelta(Vector2(80.f, 40.f));
    // Six columns from -225 to 225 and 25 rows from -450 to 462. Elements 40 high at a spacing of
    // 38 overlap the next row by 2.
    rect->SetAnchoredPosition(Vector2(static_cast<float>((i % 6) * 90 - 225), static_cast<float>((i / 6) * 38 - 450)));
    // Every third element is a label, each with its own text from "x2" to "x149".
    if (i % 3 == 2) {
      auto* label = go->AddComponent<TextLabel>();
      label->text = "x" + std::to_string(i);
      label->fontSize = 24.f;
    } else {
      auto* image = go->AddComponent<Image>();
      image->sprite = SpriteLibrary::Get("ui/Button");
      image->type = Image::Type::Sliced;
    }
  }
}

void BM_DrawFrame(benchmark::State& state) {
  Application::ResetForTests();
  std::string error;
  auto display = sdl::Display::OpenOffscreen(540, 960, error);
  if (!display) {
    state.SkipWithError(error.c_str());
    return;
  }
  BuildScene();
  // No Draw hook is registered here, so this Step updates the new scene without drawing it. The
  // timed loop then calls DrawFrame alone, and game updates stay out of the figure.
  Application::Step();
  display->DrawFrame();  // rasterises the atlases and fonts once
  double totalMs = 0.0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    display->DrawFrame();
    // Makes the compiler treat the drawn pixels as used, so their writes can't be moved out of the
    // timed stretch or dropped.
    benchmark::ClobberMemory();
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  // The mean over this run's frames: 100 frames in 700 ms give 7.
  state.counters["ms_per_frame"] = state.iterations() > 0 ? totalMs / static_cast<double>(state.iterations()) : 0.0;
  state.counters["triangles"] = display->drawer().triangleCount();
  // Saved after the timed loop, so writing the file doesn't count towards the frame time.
  if (!screenshotPath.empty() && !display->SaveScreenshot(screenshotPath)) state.SkipWithError("screenshot not saved");
  display.reset();
  Application::ResetForTests();
}

}  // namespace

// Each repetition calls BM_DrawFrame anew, scene included, and measures for at least a second.
// Only the figures over all five are printed, with the smallest added to the library's own.
BENCHMARK(BM_DrawFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

int main(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    const char* prefix = "--screenshot=";
    // This option is taken out here because ReportUnrecognizedArguments would refuse it. The
    // program name at index 0 is always passed on.
    if (i > 0 && std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0) {
      screenshotPath = argv[i] + std::strlen(prefix);
    } else {
      args.push_back(argv[i]);
    }
  }
  int count = static_cast<int>(args.size());
  std::printf("(target: one frame of the busy board under 8 ms, ms_per_frame median)\n");
  // Removes the library's own flags from `args` and lowers `count`, so whatever is left after the
  // name is a mistake.
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
