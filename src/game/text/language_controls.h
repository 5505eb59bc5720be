#pragma once

#include <string>

#include "engine/core/object.h"

namespace encerrado {

class Button;
class Text;

/// The language dropdown. The scene binds the dropdown's change to `CambiarIdioma`.
class IdiomaSeleccion : public Component {
public:
  void CambiarIdioma();
  void on_start() override;
};

/// A button that switches between the two languages, and names the current one.
class LanguageSwitcher : public Component {
public:
  enum class Idioma { Ingles, Español1, Português, Italiano, Français, Arabsky, Español };

  Ref<Text> textoIdioma;
  Ref<Button> botonCambio;
  Idioma idiomaActual = Idioma::Ingles;

  void on_start() override;

private:
  void switch_language();
  void show_name();
};

/// Shows its first child in one language only.
class ActivacionPorIdioma : public Component {
public:
  enum class Idioma { Ingles, Español, Português, Italiano, Français, Arabsky, Español1 };

  Idioma idioma = Idioma::Ingles;
  /// Its first child, taken before its first frame; without one there is nothing to show.
  Ref<Object> objetivo;

  void on_start() override;
  void on_frame() override;
};

/// A caption with a language setting of its own.
class ButtonLanguageUpdater : public Component {
public:
  Ref<Text> buttonText;
  std::string buttonTextInEnglish;
  std::string buttonTextInSpanish;
  int englishFontSize = 30;
  int spanishFontSize = 30;

  void ChangeLanguage(const std::string& language);
  void on_start() override;

private:
  void update_caption();

  std::string currentLanguage;
};

}  // namespace encerrado
