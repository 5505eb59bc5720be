/*
 * Copies the country out of SDL's first preferred locale before freeing the list.
 */
#include "engine/platform/region.h"

#include <SDL.h>

namespace encerrado {

Region::Region() {
  SDL_Locale* preferred = SDL_GetPreferredLocales();
  if (preferred && preferred->language && preferred->country) code = preferred->country;
  SDL_free(preferred);
}

}  // namespace encerrado
