#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace encerrado::playtest {

/// The JSON object that a command prints as its last line.
class Result {
public:
  /// Whether the command did what it set out to do.
  bool succeeded = true;

  Result& flag(std::string_view key, bool value) { return field(key, value ? "true" : "false"); }
  Result& number(std::string_view key, double value);
  Result& text(std::string_view key, std::string_view value);
  Result& list(std::string_view key, const std::vector<std::string>& values);

  std::string json() const { return "{" + fields_ + "}"; }

private:
  Result& field(std::string_view key, std::string_view json);

  std::string fields_;
};

}  // namespace encerrado::playtest
