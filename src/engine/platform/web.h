#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/sequence.h"

/// Requests over HTTP and HTTPS, which never hold up a frame. An address that begins with "local:" is answered in
/// the program itself, with an empty success.
namespace encerrado::web {

enum class Result { pending, success, connection_error, protocol_error };

struct Response {
  Result result = Result::pending;
  long status = 0;  ///< from 400 up it is a protocol error
  std::string body;
  std::string error;
};

struct Options {
  float timeout = 30;                  ///< in seconds of the wall clock, for the whole exchange
  std::size_t size_limit = 8U << 20U;  ///< a longer body is a connection error
  bool discard_body = false;
};

/// A request under way: `const web::Request request = web::get(url); co_await request.finished();`.
/// It is abandoned when the last copy of this goes.
class Request {
public:
  explicit Request(std::shared_ptr<const Response> response) : response_{std::move(response)} {}

  bool done() const { return response_->result != Result::pending; }
  Wait finished() const;
  bool succeeded() const { return response_->result == Result::success; }
  const Response& response() const { return *response_; }

private:
  std::shared_ptr<const Response> response_;
};

Request get(const std::string& url, const Options& options = {});
Request head(const std::string& url, const Options& options = {});

/// Whether any network is there, going by what "network.reachability" names. It sends nothing.
bool reachable();

}  // namespace encerrado::web
