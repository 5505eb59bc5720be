/*
 * Runs HTTP exchanges on libcurl's multi interface, a little in each frame. A request's caller
 * holds the shared Response, while its Transfer holds only a weak pointer to it, so dropping the
 * last Request is what cancels. In the services phase Transfers lets curl work, has each ended
 * Transfer hand over its result, then removes those that nobody awaits. Addresses starting with
 * "local:" and failures to load curl are answered through Answers instead.
 */
#include "engine/platform/web.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <array>
#include <list>
#include <stdexcept>

#include "engine/core/error.h"
#include "engine/platform/answers.h"
#include "engine/platform/configuration.h"
#include "engine/platform/system_libraries.h"

namespace encerrado::web {
namespace {

constexpr long first_error_status = 400;
constexpr long most_redirects = 5;

/// The web client's library, opened by the first request that leaves the program, for the rest of the launch: most
/// launches make none, and it brings a chain of libraries of its own.
struct Curl {
// The one list of curl functions in use. Each name expands twice: global_init becomes a pointer
// field of that function's type, then a look-up of "curl_global_init". A new function needs only a
// line here.
#define ENCERRADO_CURL_FUNCTIONS(X) \
  X(global_init)                    \
  X(global_cleanup)                 \
  X(multi_init)                     \
  X(multi_cleanup)                  \
  X(multi_add_handle)               \
  X(multi_remove_handle)            \
  X(multi_perform)                  \
  X(multi_info_read)                \
  X(easy_init)                      \
  X(easy_cleanup)                   \
  X(easy_setopt)                    \
  X(easy_getinfo)                   \
  X(easy_strerror)
// NOLINTNEXTLINE(bugprone-macro-parentheses): a name, which cannot be bracketed
#define ENCERRADO_CURL_POINTER(name) decltype(&::curl_##name) name = nullptr;
  ENCERRADO_CURL_FUNCTIONS(ENCERRADO_CURL_POINTER)
#undef ENCERRADO_CURL_POINTER
};

/// A `std::runtime_error` if the machine lacks it.
const Curl& curl() {
  // The name of its interface, the same for every version since 7.16.
  static const SystemLibraries library{std::array{"libcurl.so.4"}};
  // If opening the library throws, neither static is set, and the next call tries again.
  static const Curl functions = [] {
    Curl found;
#define ENCERRADO_CURL_LOOK_UP(name) library.look_up(found.name, "curl_" #name);
    ENCERRADO_CURL_FUNCTIONS(ENCERRADO_CURL_LOOK_UP)
#undef ENCERRADO_CURL_LOOK_UP
    return found;
  }();
  return functions;
}

/// One exchange. It fills a response of its own, and hands that over when it ends.
class Transfer {
public:
  Transfer(CURLM* multi, const std::string& url, bool head_only, const Options& options, std::weak_ptr<Response> asker)
      : multi_{multi}, options_{options}, asker_{std::move(asker)} {
    curl().easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl().easy_setopt(easy_, CURLOPT_NOBODY, head_only ? 1L : 0L);
    curl().easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl().easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl().easy_setopt(easy_, CURLOPT_MAXREDIRS, most_redirects);
    curl().easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl().easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    // To curl a timeout of 0 means no limit, so anything under a millisecond, such as 0.0004 s,
    // becomes 1; 30 s becomes 30000.
    curl().easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max(static_cast<long>(options.timeout * 1000), 1L));
    curl().easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl().easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // giving up must not wait for a name lookup
    curl().easy_setopt(easy_, CURLOPT_WRITEFUNCTION, receive);
    curl().easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl().easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl().multi_add_handle(multi_, easy_);
  }
  ~Transfer() {
    curl().multi_remove_handle(multi_, easy_);
    curl().easy_cleanup(easy_);
  }
  // Curl keeps this object's address for receive and for CURLINFO_PRIVATE, so it must not move;
  // the std::list that holds it keeps it in place.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  bool wanted() const { return !asker_.expired(); }

  void finish(CURLcode code) {
    curl().easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response_.status);
    if (code != CURLE_OK) {
      // The whole response is replaced, which drops the status and any partial body. When receive
      // refused the data, curl would report only a write error, so the size is named instead.
      response_ = {.result = Result::connection_error,
                   .error = received_ > options_.size_limit ? "The answer is too large" : curl().easy_strerror(code)};
    } else if (response_.status >= first_error_status) {
      response_.result = Result::protocol_error;
      response_.error = fmt::format("HTTP status {}", response_.status);
    } else {
      response_.result = Result::success;
    }
    // Emptying asker_ also makes wanted() false, so run removes a finished transfer by the same
    // test as an abandoned one.
    if (const auto asker = std::exchange(asker_, {}).lock()) *asker = std::move(response_);
  }

private:
  // Returning less than count makes curl abort the exchange. Bytes are counted before the limit is
  // checked and even when the body is discarded, so the limit holds there too; a body of exactly
  // size_limit passes.
  static std::size_t receive(char* bytes, std::size_t /*always_one*/, std::size_t count, void* receiver) {
    auto& self = *static_cast<Transfer*>(receiver);
    self.received_ += count;
    if (self.received_ > self.options_.size_limit) return 0;
    if (!self.options_.discard_body) self.response_.body.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  CURL* easy_ = curl().easy_init();
  Options options_;
  std::weak_ptr<Response> asker_;
  Response response_;
  std::size_t received_ = 0;
};

/// Does in each frame whatever the open exchanges can do without waiting.
class Transfers : public System {
public:
  Transfers() {
    curl().global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl().multi_init();
  }
  ~Transfers() override {
    // The transfers detach from multi_ as they go, so they must go before it is cleaned up.
    open_.clear();
    curl().multi_cleanup(multi_);
    curl().global_cleanup();
  }

  void begin(const std::string& url, bool head_only, const Options& options, std::weak_ptr<Response> asker) {
    open_.emplace_back(multi_, url, head_only, options, std::move(asker));
  }

  void run(Phase phase) override {
    if (phase != Phase::services || open_.empty()) return;
    int count = 0;
    curl().multi_perform(multi_, &count);
    while (const CURLMsg* message = curl().multi_info_read(multi_, &count)) {
      Transfer* transfer = nullptr;
      curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      if (message->msg == CURLMSG_DONE) transfer->finish(message->data.result);
    }
    // Only after the loop, because removing a handle invalidates the messages that curl still
    // holds for it.
    open_.remove_if([](const Transfer& transfer) { return !transfer.wanted(); });
  }

private:
  CURLM* multi_ = nullptr;
  std::list<Transfer> open_;
};

Request send(const std::string& url, bool head_only, const Options& options) {
  auto response = std::make_shared<Response>();
  if (url.starts_with("local:")) {
    the<Answers>().post([response] { *response = {.result = Result::success, .status = 200}; });
  } else {
    try {
      // Transfers opens curl when it is first needed. If that throws, the caller still gets a
      // Request, which ends as a connection error.
      the<Transfers>().begin(url, head_only, options, response);
    } catch (const std::runtime_error& failure) {
      the<Answers>().post([response, why = std::string{failure.what()}] {
        *response = {.result = Result::connection_error, .error = why};
      });
    }
  }
  return Request{std::move(response)};
}

bool device_has_network() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // it cannot say; a request will tell
  bool found = false;
  for (const ifaddrs* each = first; each; each = each->ifa_next) {
    // Up and running, but not loopback: on Linux the mask is 0x49 and the wanted value 0x41, so a
    // live "lo", with 0x49, does not count.
    found = found || (each->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
  }
  freeifaddrs(first);
  return found;
}

}  // namespace

Wait Request::finished() const {
  // The copy shares the response, so the exchange stays wanted while the wait lasts, even if the
  // caller's own Request goes.
  return until([request = *this] { return request.done(); });
}

Request get(const std::string& url, const Options& options) {
  return send(url, false, options);
}

Request head(const std::string& url, const Options& options) {
  return send(url, true, options);
}

bool reachable() {
  const std::string judge = configuration::text("network.reachability");
  if (judge != "local" && judge != "device") {
    throw FatalError{fmt::format(R"(network.reachability must be "local" or "device", not "{}")", judge)};
  }
  // With "local" the interfaces are never looked at.
  return judge == "local" || device_has_network();
}

}  // namespace encerrado::web
