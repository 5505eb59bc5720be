/*
 * Checks the form of a web address and passes a good one to SDL to open.
 */
#include "engine/platform/links.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace encerrado::links {

bool can_open(std::string_view url) {
  const auto begins = [url](std::string_view scheme) { return url.starts_with(scheme) && url.size() > scheme.size(); };
  // Control characters count as blanks too; `unsigned char` keeps bytes above 0x7F from turning
  // negative and being counted with them.
  const bool has_blanks = std::ranges::any_of(url, [](unsigned char each) { return each <= ' '; });
  return (begins("https://") || begins("http://")) && !has_blanks;
}

bool open(const std::string& url) {
  if (!can_open(url)) {
    log::warning("\"{}\" is not a web address, and is not opened.", url);
    return false;
  }
  log::info("Opening {}", url);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_OpenURL(url.c_str()) == 0) return true;
  log::warning("Cannot open {}: {}", url, SDL_GetError());
  return false;
}

}  // namespace encerrado::links
