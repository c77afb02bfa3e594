/*
 * Sends log entries to the terminal and to registered sinks, and turns rich-text tags into
 * terminal colours or strips them. Log::Write filters by level and copies the sink list under the
 * state's mutex, then calls the sinks with that mutex released, so a sink can itself log or change
 * the list without deadlock. Sinks can therefore be called from several threads at once, and the
 * file and capture sinks guard their data with their own mutexes.
 */
#include "engine/Log.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace engine {

namespace {

struct LogState {
  std::mutex mutex;
  std::vector<LogSink*> sinks;
  LogLevel minimum = LogLevel::Debug;
  bool terminal = true;
  TerminalSink terminalSink;
};

// Built on first use, so logging also works while other static objects are being constructed.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

// "#RRGGBB" or a colour name to the nearest ANSI 24-bit sequence.
std::string AnsiFor(const std::string& colour) {
  static const std::pair<const char*, const char*> kNamed[] = {
      {"red", "#FF0000"},   {"green", "#00FF00"}, {"blue", "#0000FF"},   {"yellow", "#FFFF00"},
      {"orange", "#FFA500"}, {"cyan", "#00FFFF"}, {"magenta", "#FF00FF"}, {"white", "#FFFFFF"},
      {"grey", "#808080"},  {"gray", "#808080"},  {"black", "#000000"},  {"lime", "#00FF00"}};
  std::string hex = colour;
  for (auto& [n, h] : kNamed) {
    if (colour == n) hex = h;
  }
  // The name orange becomes #FFA500 and then 255;165;0. Digits after the sixth are ignored, and an
  // unknown name yields no sequence, which leaves the text uncoloured.
  if (hex.size() >= 7 && hex[0] == '#') {
    unsigned r = 0, g = 0, b = 0;
    if (std::sscanf(hex.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3) {
      return "\x1b[38;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" + std::to_string(b) + "m";
    }
  }
  return "";
}

// An opening tag for red becomes the sequence for 255;0;0 and a closing tag becomes the reset. An
// opening tag that lacks its end bracket is copied as ordinary text.
std::string RenderColours(const std::string& text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, 7, "<color=") == 0) {
      size_t end = text.find('>', i);
      if (end != std::string::npos) {
        std::string value = text.substr(i + 7, end - i - 7);
        // The colour may be written in double quotes; they have to go before the name is looked
        // up.
        value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
        out += AnsiFor(value);
        i = end + 1;
        continue;
      }
    }
    if (text.compare(i, 8, "</color>") == 0) {
      out += "\x1b[0m";
      i += 8;
      continue;
    }
    out += text[i++];
  }
  return out;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
  LogState& state = State();
  std::vector<LogSink*> sinks;
  {
    std::lock_guard lock(state.mutex);
    if (level < state.minimum) return;
    sinks = state.sinks;
    // Put in front, so the terminal shows an entry before the registered sinks get it.
    if (state.terminal) sinks.insert(sinks.begin(), &state.terminalSink);
  }
  LogEntry entry{level, text};
  for (LogSink* sink : sinks) sink->Write(entry);
}

// The pointer is only borrowed, so a sink must be removed before it is destroyed, as LogCapture
// does. A sink added twice gets each entry twice, and one RemoveSink drops both.
void Log::AddSink(LogSink* sink) {
  std::lock_guard lock(State().mutex);
  State().sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
  std::lock_guard lock(State().mutex);
  auto& sinks = State().sinks;
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetMinimumLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().minimum = level;
}

void Log::SetTerminalEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().terminal = enabled;
}

void TerminalSink::Write(const LogEntry& entry) {
  // Asked once, at the first entry. When stderr goes to a file or a pipe, tags are stripped and
  // the prefixes carry no escape codes.
  static const bool tty = isatty(fileno(stderr));
  std::string line = tty ? RenderColours(entry.text) : StripRichText(entry.text);
  const char* prefix = "";
  if (entry.level == LogLevel::Warning) prefix = tty ? "\x1b[33mwarning:\x1b[0m " : "warning: ";
  if (entry.level == LogLevel::Error) prefix = tty ? "\x1b[31merror:\x1b[0m " : "error: ";
  std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

struct FileSink::Impl {
  std::mutex mutex;
  std::ofstream out;
};

FileSink::FileSink(const std::string& path) : _impl(new Impl) {
  // Appends to an existing file. If it cannot be opened, the stream stays in a failed state and
  // later writes do nothing.
  _impl->out.open(path, std::ios::app);
}

FileSink::~FileSink() { delete _impl; }

void FileSink::Write(const LogEntry& entry) {
  std::lock_guard lock(_impl->mutex);
  _impl->out << LevelName(entry.level) << ": " << entry.text << '\n';
  // Flushed after each entry, so the last lines before a crash are not left in the stream's
  // buffer.
  _impl->out.flush();
}

LogCapture::LogCapture() { Log::AddSink(this); }
LogCapture::~LogCapture() { Log::RemoveSink(this); }

void LogCapture::Write(const LogEntry& entry) {
  std::lock_guard lock(_mutex);
  _entries.push_back(entry);
}

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(_mutex);
  return _entries;
}

// Count takes the lock, so locking here as well would take it twice.
bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, const std::string& fragment) const {
  std::lock_guard lock(_mutex);
  return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& e) {
    return e.level == level && e.text.find(fragment) != std::string::npos;
  });
}

// Counts entries, not occurrences: one entry holding the fragment twice adds 1.
int LogCapture::Count(const std::string& fragment) const {
  std::lock_guard lock(_mutex);
  return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) {
    return e.text.find(fragment) != std::string::npos;
  }));
}

void LogCapture::Clear() {
  std::lock_guard lock(_mutex);
  _entries.clear();
}

std::string StripRichText(const std::string& text) {
  // Compared with the start of what follows the bracket, so color also matches a tag with a value.
  // The b and i entries include the end bracket, so longer names beginning with those letters are
  // not taken for them.
  static const char* kTags[] = {"color", "/color", "b>", "/b>", "i>", "/i>", "size", "/size", "sprite", "font", "/font"};
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      bool tag = false;
      for (const char* t : kTags) {
        size_t n = std::char_traits<char>::length(t);
        if (text.compare(i + 1, n, t) == 0) tag = true;
      }
      size_t end = text.find('>', i);
      // A bracket that opens no listed tag, as in a comparison like x < y, stays in the text.
      if (tag && end != std::string::npos) {
        i = end + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace engine
