#pragma once

#include "engine/core/object.h"

namespace encerrado {

/// The register of the HUD's objects, through which the rest of the game shows and hides them.
class UI_Canvas : public Component {
public:
  static inline Ref<UI_Canvas> ui_canvas;

  Ref<Object> sangre;  ///< the blood overlays
  Ref<Object> sangreEstatica;
  Ref<Object> parpado;  ///< the eyelids
  Ref<Object> joystick;
  Ref<Object> agacharse;
  Ref<Object> disparar;
  Ref<Object> hora;  ///< the day caption
  Ref<Object> game_over;
  Ref<Object> desvanecer;  ///< fades to black when it is shown
  Ref<Object> pantalla_negra;
  Ref<Object> dejar_caer;
  Ref<Object> mano;           ///< the use button
  Ref<Object> configuracion;  ///< the pause button
  Ref<Object> cartel_configuracion;
  Ref<Object> punto;
  Ref<Object> cartel_fin;
  Ref<Object> panel_settings;
  Ref<Object> sensitivity_settings;

  /// Gives the controls or takes them away.
  void estado_ui_de_movimiento(bool estado) const {
    set_active({joystick, agacharse, mano, dejar_caer, configuracion}, estado);
  }

  void on_create() override { ui_canvas = this; }
};

}  // namespace encerrado
