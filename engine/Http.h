#pragma once
// HTTP GET with a time-out on a worker thread; the caller polls the request from the main thread.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <cstddef>
#include <string>

namespace engine {

class HttpRequest {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError };

  bool isDone() const { return _done.load(); }
  Result result() const;
  long responseCode() const;
  // The body; only read it once isDone().
  const std::string& text() const { return _body; }
  std::string error() const;
  // Stops the transfer as soon as the worker notices; the request ends as a connection error.
  void Abort() { _aborted = true; }
  // Blocks until done or until the time has passed (tools and tests; the game polls).
  bool WaitFor(double seconds) const;

 private:
  friend class Http;
  std::atomic<bool> _done{false};
  std::atomic<bool> _aborted{false};
  mutable std::mutex _mutex;
  mutable std::condition_variable _finished;
  Result _result = Result::InProgress;
  long _code = 0;
  std::string _body;
  std::string _error;
};

class Http {
 public:
  // Only http and https; TLS peers are verified. Errors end in the request, never throw. A
  // body longer than maxBytes ends the transfer as a connection error that says so.
  static std::shared_ptr<HttpRequest> Get(const std::string& url, double timeoutSeconds,
                                          size_t maxBytes = DEFAULT_MAX_BYTES);

  static constexpr size_t DEFAULT_MAX_BYTES = 16u << 20;
};

}  // namespace engine
