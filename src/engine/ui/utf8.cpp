/*
 * Splits UTF-8 into characters, each a byte with the continuation bytes after it. `prefix` finds
 * the cuts and `decode` reads one such piece at a time, so damage in one does not spread to the
 * next.
 */
#include "engine/ui/utf8.h"

#include <algorithm>
#include <bit>

namespace encerrado::utf8 {
namespace {

bool continues(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// Needs at least one byte. The leading ones of the first byte announce the length: C3 A9 announces
// two, and 3 shifted by 6 bits with 0x29 added gives 0xE9.
char32_t decode_one(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  const auto announced = static_cast<std::size_t>(std::countl_one(lead));
  if (announced == 0) return lead;
  if (announced != bytes.size() || announced == 1 || announced > 4) return U'\uFFFD';
  char32_t code = lead & (0x7FU >> announced);
  for (const char byte : bytes.substr(1)) code = (code << 6U) | (static_cast<unsigned char>(byte) & 0x3FU);
  return code;
}

}  // namespace

std::u32string decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const std::string_view first = prefix(text, 1);
    characters += decode_one(first);
    text.remove_prefix(first.size());
  }
  return characters;
}

std::size_t length(std::string_view text) {
  return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, continues));
}

std::string_view prefix(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (; count > 0 && end < text.size(); --count) {
    ++end;
    while (end < text.size() && continues(text[end])) ++end;
  }
  return text.substr(0, end);
}

}  // namespace encerrado::utf8
