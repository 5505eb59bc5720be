/*
 * Holds the language code of the launch, read from the preferences or else chosen by region, and
 * passes it on to pictures and texts. CambiarIdioma() sets the field before it refreshes the
 * texts, because they read the language back from the manager. The free functions at the end
 * choose between two values by the same code.
 */
#include "game/text/manager_idioma.h"

#include <array>

#include "engine/platform/preferences.h"
#include "engine/platform/region.h"
#include "engine/render/texture.h"
#include "game/text/translated_text.h"

namespace encerrado {
namespace {

std::string language_of_region() {
  constexpr std::array second_set{"RU", "UA", "BY", "KZ", "AM", "KG", "MD", "TJ", "UZ", "AZ", "TM"};
  // "KZ" gives "es"; a region outside the list, such as "FR", gives "en".
  return std::ranges::find(second_set, the<Region>().code) != second_set.end() ? "es" : "en";
}

void store(std::string_view code) {
  preferences::set_string(ManagerIdioma::IdiomaClave, code);
  preferences::save();
}

/// What is written on the papers of the house, in the language's own pictures where there are such.
void show_pictures_in(std::string_view code) {
  Texture::show_variants(code == "en" ? "" : "_ru");
}

}  // namespace

void ManagerIdioma::on_create() {
  // An instance that is not kept stops here, before it touches the preferences or the pictures.
  if (!keep_first_across_scenes(managerIdioma, *this)) return;
  idioma = preferences::get_string(IdiomaClave);
  // A stored code that is neither of the game's two is damaged: the region chooses again.
  if (idioma != "en" && idioma != "es") {
    idioma = language_of_region();
    store(idioma);
  }
  show_pictures_in(idioma);
}

void ManagerIdioma::EstablecerIdioma(int index) {
  // Other indices are ignored, and the language stays.
  if (index == 0 || index == 1) CambiarIdioma(index == 0 ? "en" : "es");
}

void ManagerIdioma::CambiarIdioma(std::string_view code) {
  if (idioma == code) return;
  idioma = code;
  store(idioma);
  show_pictures_in(idioma);
  InicializarTextos();
}

void ManagerIdioma::InicializarTextos() {
  for (const auto& text : find_all<TextoTraductor>()) text->InicializarTexto();
  // This reads the shared index without advancing it, so the same entry reappears in the other
  // language.
  for (const auto& text : find_all<TextoAleatorioTraductor>()) text->ActualizarTexto();
}

bool language_is_english() {
  return ManagerIdioma::managerIdioma && ManagerIdioma::managerIdioma->idioma == "en";
}

bool language_is_second() {
  return ManagerIdioma::managerIdioma && ManagerIdioma::managerIdioma->idioma == "es";
}

// Without a manager this gives the second text, whereas translated_or_english() gives the English
// one.
std::string translated(std::string_view english, std::string_view second) {
  return std::string{language_is_english() ? english : second};
}

std::string translated_or_english(std::string_view english, std::string_view second) {
  return std::string{language_is_second() ? second : english};
}

}  // namespace encerrado
