/*
 * Keeps the menu's difficulty display in step with EstadoMenu by polling it every frame, so no
 * change event has to be wired. Each widget looks EstadoMenu up once, in on_create, and does
 * nothing without it.
 */
#include "game/menu/difficulty_widgets.h"

#include "engine/ui/controls.h"
#include "game/flow/estado_juego.h"
#include "game/menu/estado_menu.h"
#include "game/text/manager_idioma.h"

namespace encerrado {
namespace {

constexpr float label_size = 22;

bool in_russian() {
  // The value "es" selects `textoEspañol`; any other value, or no ManagerIdioma, gives the English
  // text.
  return ManagerIdioma::managerIdioma && ManagerIdioma::managerIdioma->idioma == "es";
}

}  // namespace

void DificultadSelector::on_create() {
  dropdown = get<Dropdown>();
  estadoMenu = find<EstadoMenu>();
}

void DificultadSelector::on_frame() {
  if (estadoMenu && estadoMenu->dificultadCheck != dropdown) estadoMenu->dificultadCheck = dropdown;
}

void UI_BloqueosEnLaPuerta::on_create() {
  estadoMenu = find<EstadoMenu>();
  texto = get<Text>();
}

void UI_BloqueosEnLaPuerta::on_frame() {
  if (!estadoMenu || !texto) return;
  texto->text = fmt::format("{} {}", estadoMenu->BloqueosPorDificultad(), in_russian() ? textoEspañol : textoIngles);
  texto->font_size = label_size;
  const Ref<Toggle> extra = estadoMenu->bloqueosAdicionalesCheck;
  if (!extra) return;
  const bool extreme = estadoMenu->Dificultad() == static_cast<int>(EstadoJuego::Dificultad::Extrema);
  // The earlier choice is not remembered: after leaving Extrema the toggle can be used again but
  // stays off.
  if (extreme) extra->set_on(false);
  extra->interactable = !extreme;
}

void UI_Cuadro::on_create() {
  estadoMenu = find<EstadoMenu>();
}

void UI_Cuadro::on_frame() {
  if (!estadoMenu) return;
  const auto chosen = static_cast<std::size_t>(estadoMenu->Dificultad());
  // The cast turns a negative difficulty into a huge index, so one comparison rejects both ends. A
  // picture already showing also ends here, which limits the switching below to actual changes.
  if (chosen >= cuadrosDificultad.size() || !cuadrosDificultad[chosen] || cuadrosDificultad[chosen]->active_self()) {
    return;
  }
  for (const Ref<Object>& frame : cuadrosDificultad) set_active(frame, false);
  cuadrosDificultad[chosen]->set_active(true);
}

}  // namespace encerrado
