/*
 * Makes web requests to a server on the loopback address and checks how each one ends. The fixture
 * registers the paths the cases ask for, and outcome runs frames until a request is done, then
 * hands back its response. The last test needs no server: it checks which addresses may be opened
 * as links.
 */
#include "engine/platform/web.h"

#include <chrono>
#include <future>

#include "engine/platform/links.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

using namespace std::chrono_literals;

struct Web : WorldTest {
  Web() {
    server.Get("/hello", [](const auto&, auto& answer) { answer.set_content("hello", "text/plain"); });
    server.Get("/moved", [](const auto&, auto& answer) { answer.set_redirect("/hello"); });
    server.Get("/sly", [](const auto&, auto& answer) { answer.set_redirect("file:///etc/hostname"); });
    server.Get("/large", [](const auto&, auto& answer) { answer.set_content(std::string(5000, 'x'), "text/plain"); });
  }

  // The request must still be pending on entry, so even a bad address is answered in a later
  // frame. The deadline keeps a request that never ends from hanging the test.
  web::Response outcome(const web::Request& request) {
    EXPECT_FALSE(request.done());
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!request.done() && std::chrono::steady_clock::now() < deadline) {
      run_frames(1);
      std::this_thread::sleep_for(1ms);
    }
    return request.response();
  }

  LoopbackServer server;
};

TEST_F(Web, TellsSuccessFromEachKindOfFailure) {
  using enum web::Result;
  // The temporary server is gone once this statement ends, which leaves an address where nobody
  // answers.
  const std::string refusing = LoopbackServer{}.address_of("/");
  const struct {
    std::string url;
    web::Result result;
    std::string body;
  } cases[]{{server.address_of("/hello"), success, "hello"},
            {server.address_of("/moved"), success, "hello"},
            {"local:probe", success, ""},
            {server.address_of("/missing"), protocol_error, ""},
            {server.address_of("/large"), connection_error, ""},
            {server.address_of("/sly"), connection_error, ""},
            {"file:///etc/hostname", connection_error, ""},
            {"", connection_error, ""},
            {refusing, connection_error, ""}};
  for (const auto& each : cases) {
    // The limit of 1000 bytes lets "hello" through and stops the 5000 bytes of /large.
    const web::Response response = outcome(web::get(each.url, {.timeout = 10, .size_limit = 1000}));
    EXPECT_EQ(response.result, each.result) << each.url;
    EXPECT_EQ(response.body, each.body) << each.url;
    EXPECT_EQ(response.error.empty(), each.result == success) << each.url;
  }
  // A HEAD answer carries no body, so the limit that fails the GET of the same path is not
  // reached.
  const web::Response head = outcome(web::head(server.address_of("/large"), {.size_limit = 1000}));
  EXPECT_EQ(head.status, 200);
  EXPECT_EQ(head.body, "");
}

TEST_F(Web, SilenceTimesOutWhileFramesGoOn) {
  std::promise<void> released;
  server.Get("/silent", [gate = released.get_future().share()](const auto&, auto&) { gate.wait(); });
  const web::Request request = web::get(server.address_of("/silent"), {.timeout = 0.5F});
  EXPECT_EQ(outcome(request).result, web::Result::connection_error);
  // Frames counted during the half second of silence show that waiting does not hold up the loop.
  EXPECT_GT(clock::frame(), 5);
  // Only now may the handler return, after the time limit has already ended the request.
  released.set_value();
}

TEST(Links, OnlyWebAddressesCanBeOpened) {
  for (const char* url : {"https://example.com/a?b=c", "http://example.com"}) EXPECT_TRUE(links::can_open(url)) << url;
  // A bare scheme has no host, and a leading dash or a space could pass for an option on a command
  // line.
  for (const char* url : {"", "https://", "file:///etc/passwd", "--help", "https://example.com --flag"}) {
    EXPECT_FALSE(links::can_open(url)) << url;
  }
}

}  // namespace
}  // namespace encerrado
