#pragma once

#include <string>
#include <string_view>

namespace encerrado::links {

/// Only an http or https address is. A button for anything else, or for no address, should not be shown.
bool can_open(std::string_view url);

/// Hands the address to the player's browser; without a window it only logs it. A refusal gets a warning.
bool open(const std::string& url);

}  // namespace encerrado::links
