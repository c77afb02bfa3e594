/*
 * Runs each GET on its own detached thread. The transfer fills variables local to that thread,
 * which are then moved into the shared request under its mutex together with the done flag that
 * the caller polls. Http::Get registers the request before the thread starts and the thread
 * removes it last, so at exit the registry knows which transfers are still running. Aborting only
 * sets a flag, which libcurl's progress callback reads.
 */
#include "engine/Http.h"

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

// What the write callback works on. The text is the worker's own string, held by reference, so it
// must outlive the transfer.
struct Body {
  std::string& text;
  size_t maxBytes;
  bool tooLarge = false;
};

// Past the cap the transfer stops: a body of any size would otherwise fill the memory.
size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<Body*>(user);
  const size_t bytes = size * count;
  // The text never grows past maxBytes, so the subtraction cannot wrap. With a cap of 10 and 8
  // bytes held, 3 more are refused because 3 > 2. Returning fewer bytes than were offered makes
  // libcurl stop the transfer.
  if (bytes > body->maxBytes - body->text.size()) {
    body->tooLarge = true;
    return 0;
  }
  body->text.append(data, bytes);
  return bytes;
}

// A non-zero return makes libcurl end the transfer, which Perform then reports as a
// ConnectionError.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

// The network library starts once, on the thread of the first request (it must not start on a
// worker, and a worker still starting it while the program exits crashes).
bool CurlStarted() {
  static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return started;
}

// Transfers still running. At exit they are aborted and waited for (an idle transfer notices
// within about a second), before the network and TLS libraries clean up under them.
class Workers {
 public:
  ~Workers() {
    std::unique_lock lock(_mutex);
    for (const std::weak_ptr<HttpRequest>& weak : _requests)
      if (std::shared_ptr<HttpRequest> request = weak.lock()) request->Abort();
    // Waiting releases the mutex, so finishing workers can get into Remove; the limit keeps a
    // stuck transfer from holding up the exit for longer.
    _idle.wait_for(lock, std::chrono::seconds(3), [this] { return _requests.empty(); });
  }
  void Add(const std::shared_ptr<HttpRequest>& request) {
    std::lock_guard lock(_mutex);
    _requests.push_back(request);
  }
  void Remove(const HttpRequest* request) {
    {
      std::lock_guard lock(_mutex);
      std::erase_if(_requests, [request](const std::weak_ptr<HttpRequest>& weak) {
        std::shared_ptr<HttpRequest> live = weak.lock();
        return !live || live.get() == request;
      });
    }
    _idle.notify_all();
  }

 private:
  std::mutex _mutex;
  std::condition_variable _idle;
  std::vector<std::weak_ptr<HttpRequest>> _requests;
};

// Made after the network library started, so it is destroyed before that library's own exit
// handlers run.
Workers& RunningWorkers() {
  CurlStarted();
  static Workers workers;
  return workers;
}

// Makes one blocking transfer on the calling thread and reports through the reference arguments;
// code stays 0 when no response arrived.
void Perform(const std::shared_ptr<HttpRequest>& request, std::string url, double timeoutSeconds, size_t maxBytes,
             std::string& body, long& code, std::string& error, HttpRequest::Result& result,
             std::atomic<bool>& aborted) {
  (void)request;
  if (!CurlStarted()) {
    result = HttpRequest::Result::ConnectionError;
    error = "network library could not start";
    return;
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    result = HttpRequest::Result::ConnectionError;
    error = "network library could not start";
    return;
  }
  char message[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  // Limits the whole transfer, redirects included, in whole milliseconds: 2.5 seconds becomes
  // 2500.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
  // Keeps libcurl from using signals for its time-outs, which do not mix with worker threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  Body collected{body, maxBytes};
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &collected);
  // Refuses at once when the server announces a larger size; Collect handles bodies whose size is
  // not known beforehand.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &aborted);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
  CURLcode rc = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  curl_easy_cleanup(curl);
  // Tested before the general failure, because a stop by Collect also makes rc an error and would
  // get libcurl's write error as its message.
  if (collected.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
    result = HttpRequest::Result::ConnectionError;
    error = "response larger than " + std::to_string(maxBytes) + " bytes";
    body.clear();
  } else if (rc != CURLE_OK) {
    result = HttpRequest::Result::ConnectionError;
    error = message[0] ? message : curl_easy_strerror(rc);
  } else if (code >= 400) {
    // The transfer itself worked, so the body of a 404, for example, stays readable.
    result = HttpRequest::Result::ProtocolError;
    error = "HTTP/1.1 " + std::to_string(code);
  } else {
    result = HttpRequest::Result::Success;
  }
}

}  // namespace

HttpRequest::Result HttpRequest::result() const {
  std::lock_guard lock(_mutex);
  return _result;
}

long HttpRequest::responseCode() const {
  std::lock_guard lock(_mutex);
  return _code;
}

bool HttpRequest::WaitFor(double seconds) const {
  std::unique_lock lock(_mutex);
  // _done is set under this same mutex, so a finish between the check and the sleep is not missed.
  // The result is false when the time ran out first.
  return _finished.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return _done.load(); });
}

std::string HttpRequest::error() const {
  std::lock_guard lock(_mutex);
  return _error;
}

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, double timeoutSeconds, size_t maxBytes) {
  auto request = std::make_shared<HttpRequest>();
  Workers& workers = RunningWorkers();
  workers.Add(request);
  // The captured shared_ptr keeps the request alive even if the caller drops its own.
  std::thread([request, url, timeoutSeconds, maxBytes, &workers] {
    std::string body, error;
    long code = 0;
    HttpRequest::Result result = HttpRequest::Result::InProgress;
    Perform(request, url, timeoutSeconds, maxBytes, body, code, error, result, request->_aborted);
    {
      std::lock_guard lock(request->_mutex);
      request->_body = std::move(body);
      request->_code = code;
      request->_error = std::move(error);
      request->_result = result;
      // Set after the other fields, because text() reads _body without the lock once isDone() is
      // true.
      request->_done = true;
    }
    request->_finished.notify_all();
    workers.Remove(request.get());
  }).detach();
  return request;
}

}  // namespace engine
