#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/core.h"

namespace encerrado {

/// The language of the launch. The code "es" stands for the second set of texts, which is mostly Russian.
class ManagerIdioma : public Component {
public:
  static constexpr std::string_view IdiomaClave = "IdiomaSeleccionado";
  static inline Ref<ManagerIdioma> managerIdioma;

  std::string idioma = "en";

  /// 0 for English, 1 for the second set.
  int ObtenerIdioma() const { return idioma == "en" ? 0 : 1; }
  void EstablecerIdioma(int index);
  void CambiarIdioma(std::string_view code);
  /// Refreshes the active translated texts; the others do so when they are enabled.
  void InicializarTextos();

  void on_create() override;
  void on_start() override { InicializarTextos(); }
  void on_scene_loaded(std::string_view /*scene*/) override { InicializarTextos(); }
};

/// Without a manager neither of these holds.
bool language_is_english();
bool language_is_second();

/// The second text unless the language is English.
std::string translated(std::string_view english, std::string_view second);
/// The second of two lists unless the language is English. Both stay where they are: it hands back one of them.
template <class T>
const std::vector<T>& translated(const std::vector<T>& english, const std::vector<T>& second) {
  return language_is_english() ? english : second;
}
/// The English text unless the language is the second.
std::string translated_or_english(std::string_view english, std::string_view second);

}  // namespace encerrado
