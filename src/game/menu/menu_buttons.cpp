/*
 * Turns a pointer press on a menu control into a call on the menu state or the stage. The shared
 * base looks the state up at creation and checks it before each dispatch, so the `press` overrides
 * use it without a check of their own. One play button class serves both panels and branches on
 * its type.
 */
#include "game/menu/menu_buttons.h"

#include "engine/core/stage.h"
#include "engine/platform/configuration.h"
#include "engine/ui/widget.h"
#include "game/menu/administrador_codigo.h"
#include "game/menu/estado_menu.h"

namespace encerrado {

void MenuPress::on_create() {
  estadoMenu = find<EstadoMenu>();
}

void MenuPress::on_pointer_down(const PointerEvent& /*event*/) {
  if (!estadoMenu) return log::error("EstadoMenu не найден!");
  press();
}

void BotonJugar::on_create() {
  MenuPress::on_create();
  rectTransform = get<Widget>();
}

void BotonJugar::press() {
  if (tipo == Tipo::Inicial) {
    estadoMenu->reproducir_sonido_seleccionar(1, 0.5F);
    return estadoMenu->ActivarCarpeta(0.2F);
  }
  estadoMenu->reproducir_sonido_seleccionar(2, 0.5F);
  // Looked up at press time; with no code object or no match, the normal start runs.
  const Ref<AdministradorCodigo> code = AdministradorCodigo::administradorCodigo;
  if (code && code->codigo == AdministradorCodigo::hidden_scene_code()) {
    return stage::load("MiniGame");
  }
  estadoMenu->Jugar();
}

void BotonOpciones::press() {
  estadoMenu->reproducir_sonido_seleccionar(1, 0.5F);
  estadoMenu->ActivarOpciones(0.2F);
}

void BotonSalir::press() {
  stage::quit();
}

void UI_SonidoAlClickear::press() {
  estadoMenu->selector_de_dificultad_desplegado();
}

}  // namespace encerrado
