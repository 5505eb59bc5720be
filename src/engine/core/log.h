#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace encerrado::log {

enum class Level { normal, warning, error };

/// Whether normal lines are written. Warnings and errors always are.
inline bool verbose = false;

void write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  if (verbose) write(Level::normal, format, fmt::make_format_args(args...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::error, format, fmt::make_format_args(args...));
}

using Sink = std::function<void(Level, std::string_view line)>;

/// Sends the lines to `sink` in place of standard error; an empty sink undoes that.
void redirect(Sink sink);

/// How many errors have been written since the program started.
int error_count();

}  // namespace encerrado::log
