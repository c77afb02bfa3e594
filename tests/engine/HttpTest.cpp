#include "engine/Http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

using engine::Http;
using engine::HttpRequest;

namespace {

// Serves one canned response on a loopback port, then closes.
class OneShotServer {
 public:
  explicit OneShotServer(std::string response) {
    _fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    ::listen(_fd, 1);
    _thread = std::thread([this, response = std::move(response)] {
      int client = ::accept(_fd, nullptr, nullptr);
      if (client < 0) return;
      char buffer[4096];
      ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got > 0) request.assign(buffer, static_cast<size_t>(got));
      ssize_t sent = ::send(client, response.data(), response.size(), 0);
      (void)sent;
      ::close(client);
    });
  }
  ~OneShotServer() {
    ::shutdown(_fd, SHUT_RDWR);
    ::close(_fd);
    _thread.join();
  }
  int port() const { return _port; }
  std::string request;

 private:
  int _fd = -1;
  int _port = 0;
  std::thread _thread;
};

// Bounded so a broken transfer fails instead of hanging.
void WaitDone(const std::shared_ptr<HttpRequest>& r) { ASSERT_TRUE(r->WaitFor(10)); }

}  // namespace

TEST(Http, GetsBodyFromLoopback) {
  OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
  auto r = Http::Get("http://127.0.0.1:" + std::to_string(server.port()) + "/config.txt?cb=12", 5);
  WaitDone(r);
  EXPECT_EQ(HttpRequest::Result::Success, r->result());
  EXPECT_EQ(200, r->responseCode());
  EXPECT_EQ("hello", r->text());
  EXPECT_NE(std::string::npos, server.request.find("GET /config.txt?cb=12 "));
}

TEST(Http, ErrorsEndTheRequest) {
  OneShotServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  auto notFound = Http::Get("http://127.0.0.1:" + std::to_string(server.port()) + "/missing", 5);
  WaitDone(notFound);
  EXPECT_EQ(HttpRequest::Result::ProtocolError, notFound->result());
  EXPECT_EQ(404, notFound->responseCode());

  auto refused = Http::Get("http://127.0.0.1:1/", 5);
  WaitDone(refused);
  EXPECT_EQ(HttpRequest::Result::ConnectionError, refused->result());
  EXPECT_FALSE(refused->error().empty());

  auto scheme = Http::Get("file:///etc/passwd", 5);
  WaitDone(scheme);
  EXPECT_EQ(HttpRequest::Result::ConnectionError, scheme->result());
  EXPECT_TRUE(scheme->text().empty());
}
