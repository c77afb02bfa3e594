/*
 * Connects the game to the operating system: its data folder, whole-file reads and atomic writes,
 * opening addresses, the clipboard and network reachability. Replaceable behaviour sits in
 * function-local statics that setters fill, and an empty function means the built-in way.
 * Reachability has its own cache: the first question probes at once, later ones return the kept
 * answer while a worker thread renews it. That cache is the part with locking; the other settings
 * are plain shared state without it.
 */
#include "engine/Platform.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/Log.h"

extern char** environ;

namespace fs = std::filesystem;

namespace engine {

namespace {

std::function<void(const std::string&)>& URLOpener() {
  static std::function<void(const std::string&)> opener;
  return opener;
}

std::function<bool()>& Reachability() {
  static std::function<bool()> reachable;
  return reachable;
}

// Holds the path set by the caller, or the default once it has been worked out.
std::string& Override() {
  static std::string path;
  return path;
}

std::string DefaultDataPath() {
  // Variables that are set but empty are passed over. This first one is used as it stands, while
  // the later choices get a subfolder.
  if (const char* dir = std::getenv("TOLLAMER_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "tollamer").string();
  if (const char* home = std::getenv("HOME"); home && *home) {
    return (fs::path(home) / ".local" / "share" / "tollamer").string();
  }
  return (fs::temp_directory_path() / "tollamer").string();
}

}  // namespace

std::string Platform::PersistentDataPath() {
  // The environment is read once and its result kept; setting an empty path makes the next call
  // work it out again.
  if (Override().empty()) Override() = DefaultDataPath();
  // Made once per folder, not at every call: the game asks for the folder every frame.
  static std::string made;
  if (made != Override()) {
    std::error_code ec;
    fs::create_directories(Override(), ec);
    // Remembered only on success, so a failed creation is tried again at the next call. The path
    // is returned either way.
    if (!ec) made = Override();
  }
  return Override();
}

void Platform::SetPersistentDataPath(const std::string& path) { Override() = path; }

void Platform::PreferLargePages(void* data, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t LARGE = std::uintptr_t(2) << 20;
  if (!data || bytes < LARGE) return;
  // madvise needs a page-aligned start. Rounding the start up and the end down to 4096 keeps the
  // hint within whole pages of this block: 0x1010 becomes 0x2000.
  const auto start = (reinterpret_cast<std::uintptr_t>(data) + 4095) & ~std::uintptr_t(4095);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~std::uintptr_t(4095);
  // Only a hint: a system that refuses it faults small pages as before.
  if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

std::optional<std::string> Platform::ReadFile(const fs::path& path) {
  // A regular file in reads of its known size: caches are megabytes, and a stream grows its
  // buffer and copies it more than once.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
      std::string bytes;
      bytes.reserve(static_cast<std::size_t>(info.st_size));
      // Between reserve and resize on purpose: resize writes zeros and so touches the pages, and
      // the hint has to come before that. The reserved capacity keeps resize from moving the
      // buffer.
      PreferLargePages(bytes.data(), bytes.capacity());
      bytes.resize(static_cast<std::size_t>(info.st_size));
      std::size_t done = 0;
      while (done < bytes.size()) {
        // read may deliver less than asked, so the loop continues from done. An interrupted call
        // is repeated; end of file or another error stops it.
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
      ::close(fd);
      // A file that shrank meanwhile gives what it still held.
      bytes.resize(done);
      return bytes;
    }
    ::close(fd);
  }
  // Reached when the path did not open above or is not a regular file. An empty file gives an
  // empty string; nullopt means it could not be opened.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Platform::WriteFileAtomic(const fs::path& path, std::string_view bytes) {
  std::error_code ec;
  // A failure here is not reported separately, since opening the temporary file then fails and
  // logs the reason.
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  // The temporary file sits beside the target, so both are on one file system and rename can
  // replace the target in a single step. Readers see the old content or the new, not a mixture.
  // Writes to the same path share this name and must not overlap.
  fs::path temp = path;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("Could not write " + path.string() + ": " + std::strerror(errno));
    return false;
  }
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    // write may take only part of the bytes, so data and left advance by what it accepted.
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      Log::Error("Could not write " + path.string() + ": " + std::strerror(errno));
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  // The data is flushed before the rename, or a crash could leave the new name on incomplete
  // content. close runs even after a failed flush, so the descriptor is released.
  bool synced = ::fsync(fd) == 0;
  bool closed = ::close(fd) == 0;
  if (!synced || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
    Log::Error("Could not write " + path.string() + ": " + std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

namespace {

// text is the copy kept inside the process, and what pasting returns while no getter is installed.
struct Clipboard {
  std::string text;
  std::function<void(const std::string&)> set;
  std::function<std::string()> get;
};

Clipboard& TheClipboard() {
  static Clipboard clipboard;
  return clipboard;
}

}  // namespace

bool Platform::OpenURL(const std::string& url) {
  // rfind with position 0 matches only at the start. The comparison is case-sensitive, and it
  // comes before the custom opener, which therefore receives only these schemes.
  bool allowed = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0;
  if (!allowed) {
    Log::Warning("Not opening address " + url + ": only http, https and mailto addresses are opened");
    return false;
  }
  if (URLOpener()) {
    URLOpener()(url);
    return true;
  }
  std::string program = "xdg-open";
  // The address goes as one argument straight to the program, with no shell to interpret
  // characters such as & in it.
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // Zero means the helper was started, not that it managed to open the address.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    Log::Warning("Could not open " + url + ": xdg-open is not available");
    return false;
  }
  // Reaped on a worker so no zombie is left behind while the game runs.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

void Platform::SetURLOpener(std::function<void(const std::string&)> opener) { URLOpener() = std::move(opener); }

void Platform::SetClipboard(const std::string& text) {
  Clipboard& c = TheClipboard();
  c.text = text;
  // The local copy is kept even with a backend, so text is still there if the backend is later
  // removed.
  if (c.set) c.set(text);
}

std::string Platform::GetClipboard() {
  Clipboard& c = TheClipboard();
  return c.get ? c.get() : c.text;
}

void Platform::SetClipboardBackend(std::function<void(const std::string&)> set, std::function<std::string()> get) {
  TheClipboard().set = std::move(set);
  TheClipboard().get = std::move(get);
}

void Platform::SetReachabilityOverride(std::function<bool()> reachable) { Reachability() = std::move(reachable); }

namespace {

bool InterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    // Counts an interface that has an address, is up and running and is not loopback. This shows a
    // local connection, not that any server answers.
    if (a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK)) up = true;
  }
  freeifaddrs(list);
  return up;
}

// A steady clock, so changing the system time neither forces nor delays a renewal.
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The kept answer and the worker that renews it. Game code only ever reads the atomics.
class ReachabilityCache {
 public:
  ~ReachabilityCache() {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      // Set under the lock so the worker cannot miss it between testing its condition and going to
      // sleep. The join then waits for a probe still in progress.
      _stop = true;
    }
    _wake.notify_all();
    if (_worker.joinable()) _worker.join();
  }

  bool Get() {
    // Now takes the mutex itself, so it must be called before the lock below; std::mutex cannot be
    // locked twice by one thread.
    const double now = Now();
    int answer = _answer.load();
    if (answer < 0) {
      // The first caller needs a real answer, not a guess.
      answer = Probe() ? 1 : 0;
      _answer.store(answer);
      _askedAt.store(now);
    } else if (now - _askedAt.load() >= Platform::REACHABILITY_REFRESH_SECONDS) {
      std::lock_guard<std::mutex> lock(_mutex);
      if (!_pending) {
        _pending = true;
        _askedAt.store(now);  // one renewal at a time, and none again before it is old
        // The thread starts with the first renewal and is reused afterwards. A notification sent
        // before it waits is not lost, because it checks _pending first.
        if (!_worker.joinable()) _worker = std::thread([this] { Run(); });
        _wake.notify_all();
      }
    }
    // May be the old answer: the call that starts a renewal does not wait for it, and a later call
    // sees the result.
    return answer == 1;
  }

  void Replace(std::function<bool()> probe, std::function<double()> clock) {
    std::unique_lock<std::mutex> lock(_mutex);
    // Waiting out a running renewal keeps the old probe from overwriting the -1 stored below,
    // which makes the next Get ask the new probe directly.
    _idle.wait(lock, [this] { return !_pending; });
    _probe = std::move(probe);
    _clock = std::move(clock);
    _answer.store(-1);
  }

 private:
  double Now() {
    std::lock_guard<std::mutex> lock(_mutex);
    // A replaced clock runs with the mutex held, so it must not call back into this cache.
    return _clock ? _clock() : SteadySeconds();
  }
  bool Probe() {
    std::function<bool()> probe;
    {
      std::lock_guard<std::mutex> lock(_mutex);
      // Copied under the lock and called outside it, so a slow probe does not hold up other
      // threads.
      probe = _probe;
    }
    return probe ? probe() : InterfaceUp();
  }
  void Run() {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
      _wake.wait(lock, [this] { return _stop || _pending; });
      if (_stop) return;
      std::function<bool()> probe = _probe;
      // Released while probing so that Get can still read the time and return the kept answer.
      lock.unlock();
      const bool up = probe ? probe() : InterfaceUp();
      lock.lock();
      _answer.store(up ? 1 : 0);
      // Cleared after the answer is stored, so whoever waits in Replace finds the result already
      // written.
      _pending = false;
      _idle.notify_all();
    }
  }

  std::mutex _mutex;
  std::condition_variable _wake, _idle;
  std::thread _worker;
  bool _stop = false;
  bool _pending = false;
  std::function<bool()> _probe;
  std::function<double()> _clock;
  std::atomic<int> _answer{-1};  // -1 not asked yet, 0 down, 1 up
  std::atomic<double> _askedAt{0.0};
};

ReachabilityCache& TheReachability() {
  static ReachabilityCache reachability;
  return reachability;
}

}  // namespace

bool Platform::InternetReachable() {
  // The override is asked at every call and bypasses the cache; a replaced probe still goes
  // through it.
  if (Reachability()) return Reachability()();
  return TheReachability().Get();
}

void Platform::SetReachabilityProbe(std::function<bool()> probe, std::function<double()> clock) {
  TheReachability().Replace(std::move(probe), std::move(clock));
}

}  // namespace engine
