#pragma once
// Log with levels and pluggable sinks. Rich-text colour tags stay in the text;
// the terminal sink shows them as colours, a capture sink keeps them as written.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

class Log {
 public:
  static void Debug(const std::string& text) { Write(LogLevel::Debug, text); }
  static void Info(const std::string& text) { Write(LogLevel::Info, text); }
  static void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
  static void Error(const std::string& text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, const std::string& text);

  // Sinks are not owned; remove before destroying.
  static void AddSink(LogSink* sink);
  static void RemoveSink(LogSink* sink);
  // Entries below this level are dropped before reaching any sink.
  static void SetMinimumLevel(LogLevel level);
  // Turns the default terminal sink on or off (on by default).
  static void SetTerminalEnabled(bool enabled);
};

// Writes to stderr, colour tags rendered as ANSI colours when stderr is a terminal.
class TerminalSink : public LogSink {
 public:
  void Write(const LogEntry& entry) override;
};

// Appends every entry to a file.
class FileSink : public LogSink {
 public:
  explicit FileSink(const std::string& path);
  ~FileSink() override;
  void Write(const LogEntry& entry) override;

 private:
  struct Impl;
  Impl* _impl;
};

// Keeps entries for tests; registers itself for its lifetime.
class LogCapture : public LogSink {
 public:
  LogCapture();
  ~LogCapture() override;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void Write(const LogEntry& entry) override;
  std::vector<LogEntry> Entries() const;
  bool Contains(const std::string& fragment) const;
  bool Contains(LogLevel level, const std::string& fragment) const;
  int Count(const std::string& fragment) const;
  void Clear();

 private:
  mutable std::mutex _mutex;
  std::vector<LogEntry> _entries;
};

// Removes rich-text tags (<color=...>, </color>, <b>, <size=..>...) from a text.
std::string StripRichText(const std::string& text);

}  // namespace engine
