#pragma once

#include <string>
#include <string_view>

namespace encerrado::utf8 {

/// A damaged byte becomes the replacement character.
std::u32string decode(std::string_view text);
std::size_t length(std::string_view text);
/// The first `count` characters.
std::string_view prefix(std::string_view text, std::size_t count);

}  // namespace encerrado::utf8
