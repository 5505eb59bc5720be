#pragma once

#include <toml++/toml.h>

#include <string_view>

namespace encerrado {

/// Throws `std::runtime_error` with the line and the reason.
toml::table parse_toml(std::string_view text);

}  // namespace encerrado
