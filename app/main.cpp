// The tollamer executable: the game in a phone-shaped window, or without a window for tests,
// tools and screenshots.

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/Interrupt.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/sdl/Display.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "engine/sdl/SdlImageCodec.h"
#include "frame/GameManager.h"
#include "frame/WaitForServices.h"
#include "ui/UIController.h"
#include "scenes/Scenes.h"

namespace {

// A run can end with these or with 0. A screenshot that can't be saved also ends the run with 1,
// even when a command had failed before it.
constexpr int EXIT_USAGE = 1;
constexpr int EXIT_NO_DISPLAY = 2;
constexpr int EXIT_COMMAND_FAILED = 3;

const char* USAGE =
    "Usage: tollamer [options]\n"
    "  --headless          run the game without a window\n"
    "  --frames N          stop after N frames\n"
    "  --screenshot FILE   write the last frame as a PNG (drawn offscreen when there is no display)\n"
    "  --data DIR          use DIR as the persistent data folder\n"
    "  --console           read debug console commands from standard input\n"
    "  --exec \"CMD ARGS\"   run a debug console command once the game is initialised (repeatable)\n"
    "  --help              show this text\n";

struct Options {
  bool headless = false;
  bool console = false;
  bool help = false;
  // Unset means no limit. That differs from 0, which skips the main loop altogether.
  std::optional<int> frames;
  std::string screenshot;
  std::string data;
  std::vector<std::string> exec;
};

// Fills `options`; false with a message in `error` on bad input.
bool Parse(int argc, char** argv, Options& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the argument after the current one and moves `i` past it, so the loop never reads a
    // value as an option. The text is taken as it stands, even when it begins with dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--console") {
      options.console = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--frames") {
      std::string text;
      if (!value(text)) return false;
      char* end = nullptr;
      long n = std::strtol(text.c_str(), &end, 10);
      // strtol stops at the first character it can't use, so "12x" leaves `end` on the x and is
      // refused. Empty text also leaves `end` on a terminator and needs its own test. The upper
      // bound rejects the value strtol returns on overflow and lets the cast to int below fit.
      if (text.empty() || *end != '\0' || n < 0 || n > 1000000000L) {
        error = "--frames needs a whole number of frames, got '" + text + "'";
        return false;
      }
      options.frames = static_cast<int>(n);
    } else if (arg == "--screenshot") {
      if (!value(options.screenshot)) return false;
      if (options.screenshot.empty()) {
        error = "--screenshot needs a file name";
        return false;
      }
    } else if (arg == "--data") {
      if (!value(options.data)) return false;
      if (options.data.empty()) {
        error = "--data needs a folder";
        return false;
      }
    } else if (arg == "--exec") {
      std::string line;
      if (!value(line)) return false;
      options.exec.push_back(line);
    } else {
      error = "unknown option: " + arg;
      return false;
    }
  }
  return true;
}

// Start-up has run GameManager::Init (first-launch values, the interface), so commands see the
// finished game rather than values that Init would overwrite.
bool StartupFinished() {
  UI::UIController* ui = UI::UIController::Instance();
  return GameManager::IsInitialized && ui && ui->IsInitialized();
}

// The configuration's download is timed on the game clock: a fixed step that outran the real
// clock would end it before a server could answer.
bool FetchingConfiguration() {
  // With no ConfigManager there is nothing to wait for, so the loop isn't slowed down.
  ConfigManager* config = ConfigManager::Instance();
  return config && !config->IsLoaded();
}

// A driver named offscreen or dummy wins over both display variables. Otherwise one of them has to
// be set and not empty: an empty DISPLAY with WAYLAND_DISPLAY=wayland-0 still counts as a display.
bool HasDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) return false;
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error;
  // Parsing stops at the first bad argument, so --help prints the plain usage text only when the
  // whole command line is valid.
  if (!Parse(argc, argv, options, error)) {
    std::cerr << "tollamer: " << error << "\n" << USAGE;
    return EXIT_USAGE;
  }
  if (options.help) {
    std::cout << USAGE;
    return 0;
  }
  if (!options.data.empty()) {
    // A file there would start the game with nothing it can save.
    std::error_code ec;
    if (std::filesystem::exists(options.data, ec) && !std::filesystem::is_directory(options.data, ec)) {
      std::cerr << "tollamer: --data " << options.data << ": not a folder\n";
      return EXIT_USAGE;
    }
    std::filesystem::create_directories(options.data, ec);
    // create_directories clears `ec` when it succeeds, and a folder that already exists is no
    // error, so only a failure to create the folder is reported here.
    if (ec) {
      std::cerr << "tollamer: --data " << options.data << ": cannot create the folder: " << ec.message() << "\n";
      return EXIT_USAGE;
    }
    engine::Platform::SetPersistentDataPath(options.data);
  }
  engine::Interrupt::InstallHandlers();
  engine::sdl::SdlImageCodec::Install();

  using engine::sdl::Display;
  std::unique_ptr<Display> display;
  bool wantWindow = !options.headless;
  if (wantWindow && HasDisplay()) {
    display = Display::OpenWindow(engine::Application::productName(), Display::DEFAULT_WIDTH, Display::DEFAULT_HEIGHT,
                                  error);
  }
  // A failed or impossible window ends the run only when no screenshot was asked for; otherwise
  // the offscreen display below takes its place. `error` is still empty when HasDisplay() said no
  // and OpenWindow was never tried.
  if (wantWindow && !display && options.screenshot.empty()) {
    std::cerr << "tollamer: the game window needs a display" << (error.empty() ? "" : " (" + error + ")")
              << ".\nRun without one with --headless (no drawing) or --screenshot FILE (drawn offscreen), "
                 "for example: tollamer --frames 3 --screenshot out.png\n";
    return EXIT_NO_DISPLAY;
  }
  // This also covers --headless together with --screenshot, which needs something to draw into.
  // Past this point a screenshot name implies a display, and the saving code in the loop relies on
  // that. With --headless alone `display` stays null.
  if (!display && !options.screenshot.empty()) {
    display = Display::OpenOffscreen(Display::DEFAULT_WIDTH, Display::DEFAULT_HEIGHT, error);
    if (!display) {
      std::cerr << "tollamer: offscreen drawing failed: " << error << "\n";
      return EXIT_NO_DISPLAY;
    }
  }
  // Taken from the display that was really opened, not from the options. It decides on sound, the
  // clock, the consent question, the pacing and whether the end of console input ends the run.
  bool windowed = display && !display->offscreen();
  engine::sdl::SdlAudioOutput audio;
  if (windowed) {
    audio.Open();
    engine::Application::UseRealClock();
  } else {
    // Each Step counts as a sixtieth of a second however long it takes, so 600 frames are ten
    // seconds of game time.
    engine::Application::UseFixedStep(1.f / 60.f);
  }

  if (display) {
    // The hook keeps a plain pointer, so `display` has to outlive the last Step; it is released
    // only after the loop.
    Display* target = display.get();
    engine::Application::AddFrameHook(engine::FramePhase::Draw, [target] { target->DrawFrame(); });
  }

  // Without a window there is no player to ask for consent; such runs go on without storing an
  // answer, so the game window still asks.
  WaitForServices::Unattended = !windowed;
  scenes::RegisterScenes();
  engine::SceneManager::LoadScene(scenes::FirstScene());

  engine::TerminalConsole terminal;
  if (options.console) terminal.Start();

  int exitCode = 0;
  int frame = 0;
  bool commandsRun = false;
  bool consoleOpen = options.console;
  // Runs the commands in the order given. One that fails doesn't stop those after it, but the exit
  // status stays at 3 unless a failed screenshot replaces it.
  auto runCommands = [&] {
    commandsRun = true;
    for (const std::string& line : options.exec) {
      engine::ConsoleResult result = engine::Console::Execute(line);
      if (result.ok) {
        if (!result.message.empty()) std::cout << result.message << "\n";
      } else {
        std::cerr << "tollamer: " << line << ": " << result.message << "\n";
        exitCode = EXIT_COMMAND_FAILED;
      }
    }
  };
  if (options.frames && *options.frames == 0) {
    // No frame at all: the commands and the screenshot see the scene as it was built.
    runCommands();
    if (display && !options.screenshot.empty()) {
      // No Step has run the Draw hook, so the picture has to be drawn by hand before it is saved.
      display->DrawFrame();
      if (!display->SaveScreenshot(options.screenshot)) exitCode = 1;
    }
  }
  // The limit doesn't change during the run, so this test only keeps a zero-frame run out. The
  // loop itself ends through its breaks.
  while (!(options.frames && *options.frames == 0)) {
    if ((display && !display->PumpEvents()) || engine::Interrupt::Requested()) {
      // The window was closed: the screenshot shows the state it closed on.
      if (!options.screenshot.empty()) {
        // Drawn again because the previous frame has already been presented, or because no Step
        // has drawn one yet.
        display->DrawFrame();
        if (!display->SaveScreenshot(options.screenshot)) exitCode = 1;
      }
      break;
    }
    Uint64 frameStart = SDL_GetPerformanceCounter();
    engine::Application::Step();
    ++frame;
    // With --frames 3 the counter reaches 3 after the third Step, which makes that frame the last.
    // A game that is quitting ends the loop the same way.
    bool last = (options.frames && frame >= *options.frames) || engine::Application::isQuitting();
    // Waits for the first frame with start-up done, or settles for the last one. The commands run
    // after this frame's Step, so what they change is first drawn by the next one.
    if (!commandsRun && (StartupFinished() || last)) {
      if (!StartupFinished()) {
        engine::Log::Warning("The game had not finished starting by the last frame; running the commands anyway");
      }
      runCommands();
    }
    if (consoleOpen) consoleOpen = terminal.Poll();
    // With neither a window nor a frame limit, the end of the console input ends the run. In a
    // window the game plays on, and `consoleOpen` merely stops the polling.
    last = last || (!windowed && !options.frames && options.console && !consoleOpen);
    // Saved before Present, while the frame that Step drew is still the current one.
    if (last && display && !options.screenshot.empty()) {
      if (!display->SaveScreenshot(options.screenshot)) exitCode = 1;
    }
    if (display) display->Present();
    if (last) break;
    // Without vsync, keep to the target frame rate instead of spinning.
    int target = engine::Time::targetFrameRate();
    // Runs without a window go at full speed except while the configuration loads. A target of
    // zero or less turns the pacing off, which also keeps it out of the division below.
    if ((windowed || FetchingConfiguration()) && target > 0) {
      double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
      // At a target of 60 a frame has about 16.7 ms; if Step and Present took 4 ms, 12.7 remain
      // and the cast makes that a 12 ms delay. Time that Present spends on vsync is already in
      // `elapsed`, so it isn't waited for twice.
      double wait = 1.0 / target - elapsed;
      if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
  }
  // The loop may have ended because the game was already quitting; then Quit isn't called a second
  // time.
  if (!engine::Application::isQuitting()) engine::Application::Quit();
  display.reset();
  return exitCode;
}
