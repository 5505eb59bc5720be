#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace encerrado {

/// Gives the text on its object (plain, rich or in the world) the words and the size of the current language.
class TextoTraductor : public Component {
public:
  std::string TextoIngles;
  std::string TextoEspañol;
  int tamaño_Ing = 30;
  int tamaño_Esp = 30;

  void InicializarTexto();
  /// Gives the text on `object` words that code has made, in both languages, so that they follow a change of language.
  static void set_words(Object& object, std::string english, std::string second);
  /// What is shown now.
  std::string Texto() const;

  void on_enable() override { InicializarTexto(); }
};

/// Applies its object's `TextoTraductor` once more before the first frame.
class TextoStartUpdater : public Component {
public:
  void UpdateText();
  void on_start() override { UpdateText(); }
};

struct OpcionDeTexto {
  std::string texto;
  int tamañoDeFuente = 30;
};

/// Shows the next of several texts each time it is enabled. All that are enabled in one frame show the same one.
class TextoAleatorioTraductor : public Component {
public:
  std::vector<OpcionDeTexto> opcionesEnIngles;
  std::vector<OpcionDeTexto> opcionesEnEspanol;

  void ActualizarTexto();
  void on_enable() override;
};

/// The index that the `TextoAleatorioTraductor`s share.
class IndiceManager : public Component {
public:
  static inline Ref<IndiceManager> instance;

  int IndiceActual() const { return indice_; }
  /// Advances it, at most once a frame.
  void SolicitarNuevoIndice(int totalDeOpciones);

  void on_create() override { keep_first_across_scenes(instance, *this); }

private:
  int indice_ = -1;
  std::int64_t frameDeUltimaGeneracion = -1;
};

}  // namespace encerrado
