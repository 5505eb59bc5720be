#include "engine/platform/web.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <list>

#include "engine/core/error.h"
#include "engine/platform/answers.h"
#include "engine/platform/configuration.h"

namespace encerrado::web {
namespace {

constexpr long first_error_status = 400;
constexpr long most_redirects = 5;

/// One exchange. It fills a response of its own, and hands that over when it ends.
class Transfer {
public:
  Transfer(CURLM* multi, const std::string& url, bool head_only, const Options& options, std::weak_ptr<Response> asker)
      : multi_{multi}, options_{options}, asker_{std::move(asker)} {
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_NOBODY, head_only ? 1L : 0L);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, most_redirects);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max(static_cast<long>(options.timeout * 1000), 1L));
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // giving up must not wait for a name lookup
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_multi_add_handle(multi_, easy_);
  }
  ~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  bool wanted() const { return !asker_.expired(); }

  void finish(CURLcode code) {
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response_.status);
    if (code != CURLE_OK) {
      response_ = {.result = Result::connection_error,
                   .error = received_ > options_.size_limit ? "The answer is too large" : curl_easy_strerror(code)};
    } else if (response_.status >= first_error_status) {
      response_.result = Result::protocol_error;
      response_.error = fmt::format("HTTP status {}", response_.status);
    } else {
      response_.result = Result::success;
    }
    if (const auto asker = std::exchange(asker_, {}).lock()) *asker = std::move(response_);
  }

private:
  static std::size_t receive(char* bytes, std::size_t /*always_one*/, std::size_t count, void* receiver) {
    auto& self = *static_cast<Transfer*>(receiver);
    self.received_ += count;
    if (self.received_ > self.options_.size_limit) return 0;
    if (!self.options_.discard_body) self.response_.body.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  Options options_;
  std::weak_ptr<Response> asker_;
  Response response_;
  std::size_t received_ = 0;
};

/// Does in each frame whatever the open exchanges can do without waiting.
class Transfers : public System {
public:
  Transfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  ~Transfers() override {
    open_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void begin(const std::string& url, bool head_only, const Options& options, std::weak_ptr<Response> asker) {
    open_.emplace_back(multi_, url, head_only, options, std::move(asker));
  }

  void run(Phase phase) override {
    if (phase != Phase::services || open_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      if (message->msg == CURLMSG_DONE) transfer->finish(message->data.result);
    }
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
    the<Transfers>().begin(url, head_only, options, response);
  }
  return Request{std::move(response)};
}

bool device_has_network() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // it cannot say; a request will tell
  bool found = false;
  for (const ifaddrs* each = first; each; each = each->ifa_next) {
    found = found || (each->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
  }
  freeifaddrs(first);
  return found;
}

}  // namespace

Wait Request::finished() const {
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
  return judge == "local" || device_has_network();
}

}  // namespace encerrado::web
