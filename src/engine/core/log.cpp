/*
 * Formats a line, then hands it to the sink or to standard error under one mutex, so that lines
 * from different threads do not mix.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace encerrado::log {
namespace {

std::mutex mutex;
Sink redirected;
// Atomic because it is counted and read without the mutex.
std::atomic<int> errors = 0;

std::string_view prefix(Level level) {
  switch (level) {
    case Level::warning: return "warning: ";
    case Level::error: return "error: ";
    default: return "";
  }
}

}  // namespace

void write(Level level, fmt::string_view format, fmt::format_args args) {
  // Formatting comes first, so if it throws, no error is counted and no lock is held.
  const std::string line = fmt::vformat(format, args);
  if (level == Level::error) ++errors;
  // The sink runs under this lock, which is not recursive, so a sink must neither log nor call
  // `redirect`.
  const std::scoped_lock lock{mutex};
  if (redirected) {
    redirected(level, line);
  } else {
    std::fputs(fmt::format("{}{}\n", prefix(level), line).c_str(), stderr);
  }
}

void redirect(Sink sink) {
  const std::scoped_lock lock{mutex};
  redirected = std::move(sink);
}

int error_count() {
  return errors;
}

}  // namespace encerrado::log
