/*
 * Checks the code typed in the menu and, in the house, switches on the object that belongs to the
 * run's code. The menu half leaves its result in `codigo`, which EstadoMenu::Jugar hands to the
 * run. The house half reads the run's code from EstadoJuego and looks it up in the configured
 * list.
 */
#include "game/menu/administrador_codigo.h"

#include <algorithm>

#include "engine/platform/configuration.h"
#include "engine/ui/controls.h"
#include "game/flow/estado_juego.h"
#include "game/menu/estado_menu.h"

namespace encerrado {
namespace {

bool same_ignoring_case(std::string_view a, std::string_view b) {
  // Folds A to Z and nothing else, so accented or Cyrillic letters must match in case.
  const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::string AdministradorCodigo::hidden_scene_code() {
  return configuration::text("codes.hidden_scene");
}

void AdministradorCodigo::VaciarCampoDeEntrada() {
  if (campoDeEntrada) campoDeEntrada->text.clear();
}

int AdministradorCodigo::Analizar(const TextField& campo) const {
  const auto found =
      std::ranges::find_if(codigos, [&](const std::string& c) { return same_ignoring_case(c, campo.text); });
  return found == codigos.end() ? -1 : static_cast<int>(found - codigos.begin());
}

void AdministradorCodigo::accept(const std::string& code) {
  codigo = code;
  if (codigoDelBoton) codigoDelBoton->text = code;
}

void AdministradorCodigo::close_sign() {
  if (const Ref menu = find<EstadoMenu>()) menu->DesactivarCodigoCartel();
}

void AdministradorCodigo::Aceptar() {
  if (!campoDeEntrada) return;
  const std::string typed = campoDeEntrada->text;
  // Tested before the list and without folding, so another casing of this code goes on to Analizar
  // like ordinary text.
  if (typed == hidden_scene_code()) {
    accept(typed);
    close_sign();
    return VaciarCampoDeEntrada();
  }
  if (const int index = Analizar(*campoDeEntrada); index >= 0) {
    // Hands on the list's spelling, not the typed one, because CodigoEnEscena::Analizar compares
    // exactly: "abc" typed for a listed "ABC" is kept as "ABC".
    accept(codigos[static_cast<std::size_t>(index)]);
    return close_sign();
  }
  // A refused text also drops a code accepted earlier. The sign stays open for another try, so the
  // click that close_sign would bring is played here.
  accept("");
  VaciarCampoDeEntrada();
  if (const Ref menu = find<EstadoMenu>()) menu->reproducir_sonido_seleccionar(2, 0.5F);
}

void AdministradorCodigo::Rechazar() {
  accept("");
  VaciarCampoDeEntrada();
  close_sign();
}

std::vector<std::string> CodigoEnEscena::creator_codes() {
  return configuration::texts("codes.creators");
}

void CodigoEnEscena::Analizar() {
  if (!EstadoJuego::estadoJuego) return;
  const std::string& code = EstadoJuego::estadoJuego->codigoEnEscena;
  if (code.empty()) return DesactivarTodo();
  const std::vector<std::string> codes = creator_codes();
  for (std::size_t i = 0; i < objetos.size() && i < codes.size(); ++i) {
    if (codes[i] == code) set_active(objetos[i], true);
  }
}

void CodigoEnEscena::DesactivarTodo() {
  for (const Ref<Object>& thing : objetos) set_active(thing, false);
}

}  // namespace encerrado
