/*
 * Sends real requests to a small server on the loopback address and checks how each one ends:
 * result kind, status code, body and error text. Each test starts a request, waits for it with a
 * limit, and only then reads the outcome.
 */
#include "engine/Http.h"

#include <gtest/gtest.h>

#include "tests/support/LoopbackServer.h"

using engine::Http;
using engine::HttpRequest;

namespace {

// Bounded so a broken transfer fails instead of hanging.
void WaitDone(const std::shared_ptr<HttpRequest>& r) { ASSERT_TRUE(r->WaitFor(10)); }

}  // namespace

TEST(Http, GetsBodyFromLoopback) {
  LoopbackServer server(LoopbackServer::Response("200 OK", "hello"));
  auto r = Http::Get(server.Url("/config.txt?cb=12"), 5);
  WaitDone(r);
  EXPECT_EQ(HttpRequest::Result::Success, r->result());
  EXPECT_EQ(200, r->responseCode());
  EXPECT_EQ("hello", r->text());
  // The space after the query ends the request target, so the match proves that the query arrived
  // whole and with nothing added.
  EXPECT_NE(std::string::npos, server.Requests().at(0).find("GET /config.txt?cb=12 "));
}

TEST(Http, ErrorsEndTheRequest) {
  LoopbackServer server(LoopbackServer::Response("404 Not Found", ""));
  auto notFound = Http::Get(server.Url("/missing"), 5);
  WaitDone(notFound);
  EXPECT_EQ(HttpRequest::Result::ProtocolError, notFound->result());
  EXPECT_EQ(404, notFound->responseCode());

  // Relies on nothing listening on port 1 of this machine, so the connection is refused.
  auto refused = Http::Get("http://127.0.0.1:1/", 5);
  WaitDone(refused);
  EXPECT_EQ(HttpRequest::Result::ConnectionError, refused->result());
  EXPECT_FALSE(refused->error().empty());

  // A scheme other than HTTP ends as a connection error and yields none of the file's text.
  auto scheme = Http::Get("file:///etc/passwd", 5);
  WaitDone(scheme);
  EXPECT_EQ(HttpRequest::Result::ConnectionError, scheme->result());
  EXPECT_TRUE(scheme->text().empty());
}

TEST(Http, BodiesPastTheCapFailAndSaySo) {
  // 5000 bytes is over the 4096 cap and exactly at the 5000 one.
  const std::string body(5000, 'x');
  // With a declared length, and streamed without one.
  for (const std::string& response :
       {LoopbackServer::Response("200 OK", body), "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body}) {
    // A new server for each response form. The second form declares no length, so the excess only
    // shows while the body is arriving.
    LoopbackServer server(response);
    auto capped = Http::Get(server.Url("/big"), 5, 4096);
    WaitDone(capped);
    EXPECT_EQ(HttpRequest::Result::ConnectionError, capped->result());
    EXPECT_EQ("response larger than 4096 bytes", capped->error());
    EXPECT_TRUE(capped->text().empty());
  }
  LoopbackServer server(LoopbackServer::Response("200 OK", body));
  // The cap is inclusive: a body of exactly that size succeeds.
  auto fits = Http::Get(server.Url("/big"), 5, 5000);
  WaitDone(fits);
  EXPECT_EQ(HttpRequest::Result::Success, fits->result());
  EXPECT_EQ(body, fits->text());
}
