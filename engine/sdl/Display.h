#pragma once
// Where frames go: a resizable phone-shaped window, or an offscreen surface drawn by the
// software renderer (no display needed). Sets the engine's Screen size, feeds the engine's
// Input from the mouse and keyboard, and writes screenshots as PNG.

#include <memory>
#include <string>

#include "engine/Math.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace engine::sdl {

class FrameDrawer;
class TextureCache;
class TtfFonts;

class Display {
 public:
  static constexpr int DEFAULT_WIDTH = 540;
  static constexpr int DEFAULT_HEIGHT = 960;

  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Null (with the reason in `error`) when no window can be opened, e.g. without a display.
  static std::unique_ptr<Display> OpenWindow(const std::string& title, int width, int height, std::string& error);
  static std::unique_ptr<Display> OpenOffscreen(int width, int height, std::string& error);

  bool offscreen() const { return _window == nullptr; }
  int width() const { return _width; }
  int height() const { return _height; }

  // Handles window and input events; false once the window was asked to close.
  bool PumpEvents();
  // Draws the current state of every loaded scene.
  void DrawFrame();
  // Shows the drawn frame in the window (nothing offscreen).
  void Present();
  // The last drawn frame as a PNG; false (and a logged error) on failure.
  bool SaveScreenshot(const std::string& path);
  // The last drawn frame as an RGBA32 surface (caller frees it); null on failure.
  SDL_Surface* ReadFrame();

  SDL_Renderer* renderer() const { return _renderer; }
  // A window point (origin top left, window units) as a screen point (origin bottom left,
  // drawing pixels).
  static Vector2 WindowToScreen(int x, int y, int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
  // SDL's mouse buttons as the engine's: left 0 (the finger), right 1, middle 2.
  static int EngineButton(int sdlButton);
  FrameDrawer& drawer() { return *_drawer; }

 private:
  Display();
  bool Init(std::string& error);
  void HandleEvent(const SDL_Event& event);
  void Resize(int width, int height);

  SDL_Window* _window = nullptr;
  SDL_Surface* _surface = nullptr;  // offscreen target
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<TtfFonts> _fonts;
  std::unique_ptr<TextureCache> _textures;
  std::unique_ptr<FrameDrawer> _drawer;
  int _width = DEFAULT_WIDTH;
  int _height = DEFAULT_HEIGHT;
  bool _videoStarted = false;
};

}  // namespace engine::sdl
