#pragma once

#include <string>

#include "engine/core/core.h"

namespace encerrado {

class Dropdown;
class EstadoMenu;
class Text;

/// Keeps the menu's state pointed at the dropdown on its own object.
class DificultadSelector : public Component {
public:
  Ref<Dropdown> dropdown;
  Ref<EstadoMenu> estadoMenu;

  void on_create() override;
  void on_frame() override;
};

/// How many locks bar the door at the chosen difficulty. It also governs the extra-locks toggle, which is off and
/// locked while `Extrema` is chosen, since that difficulty has no extra locks.
class UI_BloqueosEnLaPuerta : public Component {
public:
  Ref<EstadoMenu> estadoMenu;
  Ref<Text> texto;
  std::string textoEspañol = "bloqueos en la puerta.";
  std::string textoIngles = "locks in the door.";

  void on_create() override;
  void on_enable() override { on_frame(); }
  void on_frame() override;
};

/// Shows the picture of the chosen difficulty.
class UI_Cuadro : public Component {
public:
  Ref<EstadoMenu> estadoMenu;
  /// By difficulty.
  Refs<Object> cuadrosDificultad;

  void on_create() override;
  void on_frame() override;
};

}  // namespace encerrado
