/*
 * Builds a JSON object's members as text: each setter turns its value into JSON and passes it to
 * field(), which returns the object so that calls chain.
 */
#include "result.h"

#include <fmt/format.h>

#include <cmath>

namespace encerrado::playtest {
namespace {

std::string quoted(std::string_view text) {
  std::string json = "\"";
  for (const char byte : text) {
    const bool plain = static_cast<unsigned char>(byte) >= ' ' && byte != '"' && byte != '\\';
    json += plain ? std::string{byte} : fmt::format("\\u{:04x}", static_cast<int>(byte));
  }
  return json + '"';
}

}  // namespace

Result& Result::number(std::string_view key, double value) {
  return field(key, fmt::format("{}", std::round(value * 1000) / 1000));
}

Result& Result::text(std::string_view key, std::string_view value) {
  return field(key, quoted(value));
}

Result& Result::list(std::string_view key, const std::vector<std::string>& values) {
  std::vector<std::string> items;
  items.reserve(values.size());
  for (const std::string& value : values) items.push_back(quoted(value));
  return field(key, fmt::format("[{}]", fmt::join(items, ", ")));
}

// `json` goes in as it stands, so callers must pass finished JSON.
Result& Result::field(std::string_view key, std::string_view json) {
  fields_ += fmt::format("{}{}: {}", fields_.empty() ? "" : ", ", quoted(key), json);
  return *this;
}

}  // namespace encerrado::playtest
