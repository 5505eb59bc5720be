#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace encerrado {

class Text;
class TextField;

/// The code sign's field: an accepted code is shown on the code button and goes into the run.
class AdministradorCodigo : public Component {
public:
  static inline Ref<AdministradorCodigo> administradorCodigo;

  Ref<TextField> campoDeEntrada;
  Ref<Text> codigoDelBoton;
  /// Accepted in any letter case, and then as written here.
  std::vector<std::string> codigos;
  /// Empty while none is accepted.
  std::string codigo;

  /// The code that opens the side story; it must be typed exactly.
  static std::string hidden_scene_code();

  void on_create() override { administradorCodigo = *this; }
  void on_enable() override { VaciarCampoDeEntrada(); }

  void VaciarCampoDeEntrada();
  /// The index in `codigos` of the field's text, ignoring letter case, or -1.
  int Analizar(const TextField& campo) const;
  void Aceptar();
  void Rechazar();

private:
  void accept(const std::string& code);
  void close_sign();
};

/// Shows in the house the one extra thing of the creator code that the run was started with.
class CodigoEnEscena : public Component {
public:
  static constexpr std::size_t creator_count = 14;

  /// In the order of the creator codes.
  std::array<Ref<Object>, creator_count> objetos;

  /// From the configuration, in that order.
  static std::vector<std::string> creator_codes();

  void on_start() override { Analizar(); }

  void Analizar();
  void DesactivarTodo();
};

}  // namespace encerrado
