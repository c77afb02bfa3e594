#pragma once
// A small HTTP server on 127.0.0.1 for tests: answers each connection through a handler,
// keeps the requests it saw, and stops with the object.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
 public:
  // Gets the request text and gives the whole response, or none to hold the connection open
  // without answering (a server that never replies) until the client gives up.
  using Handler = std::function<std::optional<std::string>(const std::string& request)>;

  explicit LoopbackServer(Handler handler) : _handler(std::move(handler)) { Listen(); }
  // Every request gets the same response; none holds every connection unanswered.
  explicit LoopbackServer(std::optional<std::string> response)
      : LoopbackServer(Handler([response](const std::string&) { return response; })) {}
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  ~LoopbackServer() {
    _stop = true;
    ::shutdown(_fd, SHUT_RDWR);
    if (int client = _client.load(); client >= 0) ::shutdown(client, SHUT_RDWR);
    _thread.join();
    ::close(_fd);
  }

  static std::string Response(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
  }

  int port() const { return _port; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

  // Whole request texts, in order.
  std::vector<std::string> Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
  }
  // Their first lines ("GET /path HTTP/1.1").
  std::vector<std::string> RequestLines() const {
    std::vector<std::string> lines;
    for (const std::string& r : Requests()) lines.push_back(r.substr(0, r.find("\r\n")));
    return lines;
  }
  // The path and query of the last request.
  std::string LastTarget() const {
    std::vector<std::string> all = Requests();
    if (all.empty()) return {};
    const std::string& r = all.back();
    const size_t start = r.find(' ') + 1;
    return r.substr(start, r.find(' ', start) - start);
  }

 private:
  void Listen() {
    _fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    ::listen(_fd, 4);
    _thread = std::thread([this] { Serve(); });
  }

  void Serve() {
    while (!_stop) {
      int client = ::accept(_fd, nullptr, nullptr);
      if (client < 0) return;
      _client = client;
      char buffer[4096];
      ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      std::string request = got > 0 ? std::string(buffer, static_cast<size_t>(got)) : std::string();
      {
        std::lock_guard lock(_mutex);
        _requests.push_back(request);
      }
      if (std::optional<std::string> response = _handler(request)) {
        ssize_t sent = ::send(client, response->data(), response->size(), MSG_NOSIGNAL);
        (void)sent;
      } else {
        while (!_stop && ::recv(client, buffer, sizeof buffer, 0) > 0) {
        }
      }
      _client = -1;
      ::close(client);
    }
  }

  Handler _handler;
  int _fd = -1;
  int _port = 0;
  std::atomic<int> _client{-1};
  std::atomic<bool> _stop{false};
  std::thread _thread;
  mutable std::mutex _mutex;
  std::vector<std::string> _requests;
};
