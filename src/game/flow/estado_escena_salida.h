#pragma once

#include <string>

#include "engine/core/core.h"

namespace encerrado {

class AudioSource;

/// Runs the exit scene: the camera's flight, the end sign at 6.7 s and the next scene, the menu unless the scene says
/// otherwise, at 12 s.
class EstadoEscenaSalida : public Component {
public:
  static constexpr float end_sign_at = 6.7F;
  static constexpr float menu_at = 12;

  /// What follows the flight.
  std::string next_scene = "EscenaMenu";

  /// With an animator that has "CamaraEscapar".
  Ref<Object> camara;
  /// Its own, taken when it is created.
  Ref<AudioSource> fuente;

  void activar_cartel_fin();
  void cambiar_escena();

  void on_create() override;
  void on_start() override;
};

}  // namespace encerrado
