#pragma once
// The persistent data folder and whole-file reads and writes.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Platform {
 public:
  // TOLLAMER_DATA_DIR, else $XDG_DATA_HOME/tollamer, else ~/.local/share/tollamer; created on first use.
  static std::string PersistentDataPath();
  static void SetPersistentDataPath(const std::string& path);

  static std::optional<std::string> ReadFile(const std::filesystem::path& path);
  // Writes a temporary file beside the target, then renames it over the target, so a
  // crash or a full disk never leaves a cut file. Returns false (and logs) on failure.
  static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
  // Asks for large pages under a buffer of megabytes that is not touched yet (call it between
  // reserving and filling): each first touch of a small page costs a fault, and pictures and
  // caches touch thousands of them at start-up. Does nothing where the system has no such pages.
  static void PreferLargePages(void* data, std::size_t bytes);

  // Opens an http(s) or mailto address in the system browser: xdg-open is started
  // directly, never through a shell. Returns false for any other address.
  static bool OpenURL(const std::string& url);
  // Where OpenURL hands the addresses it accepts instead of the system browser (tests);
  // nullptr goes back to the browser.
  static void SetURLOpener(std::function<void(const std::string&)> opener);

  // The system clipboard when a backend provides one, else a process-wide text.
  static void SetClipboard(const std::string& text);
  static std::string GetClipboard();
  static void SetClipboardBackend(std::function<void(const std::string&)> set, std::function<std::string()> get);

  // True when a network interface other than loopback is up. Asking the system costs a trip
  // through the kernel, so the answer is kept: the first call asks at once, and an answer older
  // than REACHABILITY_REFRESH_SECONDS is asked again on a worker thread while the kept one is
  // given.
  static bool InternetReachable();
  // Answers InternetReachable in place of the interfaces and the kept answer (tests); nullptr
  // goes back to them.
  static void SetReachabilityOverride(std::function<bool()> reachable);
  static constexpr double REACHABILITY_REFRESH_SECONDS = 3.0;
  // Tests: what answers in place of the system (null for the system) and the clock in seconds
  // that ages the kept answer (null for the steady clock); the kept answer is forgotten.
  static void SetReachabilityProbe(std::function<bool()> probe, std::function<double()> clock = nullptr);
};

}  // namespace engine
