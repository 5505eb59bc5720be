/*
 * Connects the scene's language controls to the language setting. The dropdown and the switch
 * button hand an index to ManagerIdioma, which stores it and refreshes the texts, while the child
 * toggle polls that index. ButtonLanguageUpdater keeps a separate code under its own preference
 * key, so neither setting moves the other.
 */
#include "game/text/language_controls.h"

#include <array>

#include "engine/platform/preferences.h"
#include "engine/ui/controls.h"
#include "game/text/manager_idioma.h"

namespace encerrado {
namespace {

constexpr std::string_view caption_language_key = "Language";

}  // namespace

void IdiomaSeleccion::on_start() {
  get<Dropdown>()->set_value(ManagerIdioma::managerIdioma->ObtenerIdioma());
}

void IdiomaSeleccion::CambiarIdioma() {
  ManagerIdioma::managerIdioma->EstablecerIdioma(get<Dropdown>()->value());
}

void LanguageSwitcher::on_start() {
  idiomaActual = static_cast<Idioma>(ManagerIdioma::managerIdioma->ObtenerIdioma());
  show_name();
  botonCambio->clicked.add(*this, &LanguageSwitcher::switch_language);
}

void LanguageSwitcher::switch_language() {
  // A value other than Ingles goes back to English, so the manager is sent only 0 or 1. From 0 a
  // click gives 1, which the manager takes as "es" and show_name() labels names[1], "Русский".
  idiomaActual = idiomaActual == Idioma::Ingles ? Idioma::Español1 : Idioma::Ingles;
  ManagerIdioma::managerIdioma->EstablecerIdioma(static_cast<int>(idiomaActual));
  show_name();
}

void LanguageSwitcher::show_name() {
  constexpr std::array names{"English", "Русский", "Português", "Italiano", "Français", "العربية", "Español"};
  const auto index = static_cast<std::size_t>(idiomaActual);
  // A negative value turns into a huge index and so ends in "Unknown" too.
  textoIdioma->text = index < names.size() ? names[index] : "Unknown";
}

void ActivacionPorIdioma::on_start() {
  objetivo = object().child(0);
}

void ActivacionPorIdioma::on_frame() {
  if (!objetivo || !ManagerIdioma::managerIdioma) return;
  const bool shown = ManagerIdioma::managerIdioma->ObtenerIdioma() == static_cast<int>(idioma);
  // Compared first, so that set_active() runs on a change and not in every frame.
  if (objetivo->active_self() != shown) objetivo->set_active(shown);
}

void ButtonLanguageUpdater::on_start() {
  currentLanguage = preferences::get_string(caption_language_key, "en");
  update_caption();
}

void ButtonLanguageUpdater::ChangeLanguage(const std::string& language) {
  // The new code is stored before the comparison; an equal one ends here without a write to the
  // preferences.
  if (std::exchange(currentLanguage, language) == language) return;
  preferences::set_string(caption_language_key, language);
  preferences::save();
  update_caption();
}

void ButtonLanguageUpdater::update_caption() {
  const bool english = currentLanguage == "en";
  // An unknown code leaves the caption's words and size as they were.
  if (!english && currentLanguage != "es") return log::warning("Неизвестный язык: {}", currentLanguage);
  buttonText->text = english ? buttonTextInEnglish : buttonTextInSpanish;
  buttonText->font_size = static_cast<float>(english ? englishFontSize : spanishFontSize);
  log::info("Используется {} текст: {}", english ? "английский" : "испанский", buttonText->text);
}

}  // namespace encerrado
