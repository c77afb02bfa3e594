/*
 * Ties SDL's window, renderer and events to the engine. OpenWindow and OpenOffscreen each create
 * their own kind of target, then Init adds what both share: fonts, textures, the frame drawer, the
 * image codec and the Screen size. A frame then goes through PumpEvents, DrawFrame and Present,
 * and ReadFrame or SaveScreenshot read the pixels back. _width and _height hold the drawing size
 * in pixels, used alike by the drawer, the mouse mapping and the read-back. A null _window marks
 * the offscreen kind, for which PumpEvents and Present do nothing.
 */
#include "engine/sdl/Display.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Screen.h"
#include "engine/FontProvider.h"
#include "engine/sdl/FrameDrawer.h"
#include "engine/sdl/KeyMap.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/sdl/TextureCache.h"
#include "engine/sdl/TtfFonts.h"

namespace engine::sdl {

namespace {

SDL_malloc_func g_malloc = nullptr;
SDL_calloc_func g_calloc = nullptr;
SDL_realloc_func g_realloc = nullptr;
SDL_free_func g_free = nullptr;

// SDL's own allocations, with large pages asked for under pictures of megabytes (textures and
// surfaces are cleared or filled at once, a fault for every small page).
void* LargeMalloc(size_t size) {
  void* p = g_malloc(size);
  Platform::PreferLargePages(p, size);
  return p;
}

// Wraps the functions SDL allocates with (the same underneath, so memory from before is freed
// as before).
void AdviseSdlAllocations() {
  // The static initialiser runs once per process. A second run would read LargeMalloc back into
  // g_malloc, and LargeMalloc would then call itself without end.
  static const bool done = [] {
    SDL_GetMemoryFunctions(&g_malloc, &g_calloc, &g_realloc, &g_free);
    return g_malloc && SDL_SetMemoryFunctions(LargeMalloc, g_calloc, g_realloc, g_free) == 0;
  }();
  (void)done;
}

}  // namespace

// Runs before either open function creates a surface or renderer, so their memory already comes
// through LargeMalloc.
Display::Display() { AdviseSdlAllocations(); }

// Also runs on a half-built Display when opening fails, hence the checks. The order matters: the
// drawer refers to the texture cache, the cached textures belong to the renderer, and the renderer
// draws into the surface or window.
Display::~Display() {
  // Another Display may have installed its fonts since; that provider is left in place.
  if (_fonts && &FontProvider::Current() == _fonts.get()) FontProvider::SetCurrent(nullptr);
  if (_window) Platform::SetClipboardBackend(nullptr, nullptr);
  _drawer.reset();
  _textures.reset();
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_surface) SDL_FreeSurface(_surface);
  if (_window) SDL_DestroyWindow(_window);
  _fonts.reset();
  if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Both open functions leave the check for a missing renderer to this method.
bool Display::Init(std::string& error) {
  if (!_renderer) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  _fonts = std::make_unique<TtfFonts>();
  if (_fonts->ok()) FontProvider::SetCurrent(_fonts.get());
  _textures = std::make_unique<TextureCache>(_renderer, _fonts.get());
  // Built after the texture cache, which it holds by reference.
  _drawer = std::make_unique<FrameDrawer>(_renderer, *_textures, TargetPixels(_renderer, _surface));
  SdlImageCodec::Install();
  Screen::SetSize(_width, _height);
  return true;
}

std::unique_ptr<Display> Display::OpenWindow(const std::string& title, int width, int height, std::string& error) {
  // From here on an early return destroys d, and the destructor releases whatever was made so far.
  std::unique_ptr<Display> d(new Display());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Set only after the start succeeded, so the destructor's quit is matched with a start.
  d->_videoStarted = true;
  d->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!d->_window) {
    error = SDL_GetError();
    return nullptr;
  }
  d->_renderer = SDL_CreateRenderer(d->_window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!d->_renderer) d->_renderer = SDL_CreateRenderer(d->_window, -1, SDL_RENDERER_SOFTWARE);
  // The size in drawing pixels, which can exceed the window's: 540x960 units at double density
  // give 1080x1920. Init passes it to Screen, so it has to be known first.
  SDL_GetRendererOutputSize(d->_renderer, &d->_width, &d->_height);
  if (!d->Init(error)) return nullptr;
  float dpi = 0.f;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(d->_window), &dpi, nullptr, nullptr) == 0 && dpi > 0.f)
    Screen::SetDpi(dpi);
  Platform::SetClipboardBackend([](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
                                [] {
                                  char* text = SDL_GetClipboardText();
                                  std::string out = text ? text : "";
                                  // SDL hands over ownership of the text, so it is freed once
                                  // copied into out.
                                  SDL_free(text);
                                  return out;
                                });
  return d;
}

// Does not start SDL's video subsystem, so _videoStarted stays false and the destructor does not
// quit it.
std::unique_ptr<Display> Display::OpenOffscreen(int width, int height, std::string& error) {
  std::unique_ptr<Display> d(new Display());
  d->_width = width;
  d->_height = height;
  d->_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!d->_surface) {
    error = SDL_GetError();
    return nullptr;
  }
  d->_renderer = SDL_CreateSoftwareRenderer(d->_surface);
  if (!d->Init(error)) return nullptr;
  return d;
}

void Display::Resize(int width, int height) {
  // An empty size is ignored, and the drawer and Screen keep the last usable one.
  if (width <= 0 || height <= 0) return;
  _width = width;
  _height = height;
  Screen::SetSize(width, height);
}

// Scales to drawing pixels, then turns y over. With a 540x960 window on 1080x1920 pixels, the
// point (100, 200) becomes (200, 1920 - 400) = (200, 1520). An empty window size gives a factor of
// 1 instead of a division by zero.
Vector2 Display::WindowToScreen(int x, int y, int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  // Window coordinates may differ from drawing pixels (high density screens).
  float kx = windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1.f;
  float ky = windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1.f;
  return {static_cast<float>(x) * kx, static_cast<float>(pixelHeight) - static_cast<float>(y) * ky};
}

int Display::EngineButton(int sdlButton) {
  // Side buttons also end up as 2, together with the middle one.
  return sdlButton == SDL_BUTTON_LEFT ? 0 : sdlButton == SDL_BUTTON_RIGHT ? 1 : 2;
}

void Display::HandleEvent(const SDL_Event& e) {
  // Offscreen these stay equal to the drawing size, so the mapping's factors are 1.
  int ww = _width, wh = _height;
  if (_window) SDL_GetWindowSize(_window, &ww, &wh);
  auto screen = [&](int x, int y) { return WindowToScreen(x, y, ww, wh, _width, _height); };
  auto button = [](int sdlButton) { return EngineButton(sdlButton); };
  switch (e.type) {
    case SDL_MOUSEMOTION:
      Input::FeedMousePosition(screen(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      Input::FeedMouse(screen(e.button.x, e.button.y), button(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL:
      Input::FeedScroll(Vector2(e.wheel.preciseX, e.wheel.preciseY));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key sends repeated key-down events; dropping them feeds one press until the
      // release.
      if (e.key.repeat == 0) {
        KeyCode key = KeyFromSdl(e.key.keysym.sym);
        if (key != KeyCode::None) Input::FeedKey(key, e.type == SDL_KEYDOWN);
      }
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && _renderer) {
        int w = 0, h = 0;
        // The event carries window units, so the drawing size is asked of the renderer.
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        Resize(w, h);
      }
      break;
    default:
      break;
  }
}

bool Display::PumpEvents() {
  if (!_window) return true;
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // The loop goes on after a quit, so events queued behind it are still handled.
    if (e.type == SDL_QUIT) open = false;
    HandleEvent(e);
  }
  return open;
}

void Display::DrawFrame() { _drawer->Draw(_width, _height); }

void Display::Present() {
  if (_window) SDL_RenderPresent(_renderer);
}

// Reads the renderer's current target, so it belongs after DrawFrame. In a window it also belongs
// before Present, after which SDL no longer guarantees the back buffer's contents.
SDL_Surface* Display::ReadFrame() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

bool Display::SaveScreenshot(const std::string& path) {
  SDL_Surface* frame = ReadFrame();
  if (!frame) {
    Log::Error("Screenshot not taken: " + std::string(SDL_GetError()));
    return false;
  }
  int rc = IMG_SavePNG(frame, path.c_str());
  // Freed before the result is looked at, so both outcomes release it.
  SDL_FreeSurface(frame);
  if (rc != 0) {
    Log::Error("Screenshot not written to " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine::sdl
