/*
 * Turns toml++'s parse error into a plain std::runtime_error, so callers need not know the
 * library's type.
 */
#include "engine/platform/toml_text.h"

#include <fmt/core.h>

namespace encerrado {

toml::table parse_toml(std::string_view text) {
  try {
    return toml::parse(text);
  } catch (const toml::parse_error& failure) {
    throw std::runtime_error{fmt::format("line {}: {}", failure.source().begin.line, failure.description())};
  }
}

}  // namespace encerrado
