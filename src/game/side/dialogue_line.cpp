/*
 * Picks a line's text by the current language: Spanish-coded text only for "es", English otherwise
 * or without a manager.
 */
#include "game/side/dialogue_line.h"

#include "game/text/manager_idioma.h"

namespace encerrado {

std::string DialogueLine::text() const {
  const Ref<ManagerIdioma> language = ManagerIdioma::managerIdioma;
  return language && language->idioma == "es" ? es : en;
}

std::string display_text(const DialogueLine* line) {
  return line ? line->text() : std::string{};
}

}  // namespace encerrado
