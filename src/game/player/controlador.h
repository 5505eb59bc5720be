#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/pointer.h"

namespace encerrado {

class Camara;
class FP_Controller;
class Image;
struct Sprite;

/// The player's commands (use, drop, crouch, shoot) and the icons that offer them. Its own widget is the use button.
class Controlador : public Component, public PointerTarget {
public:
  static inline Ref<Controlador> controlador;

  Ref<Image> imagenPrincipal;          ///< the action icon
  Ref<Image> imagenInferior;           ///< the drop icon
  Ref<Image> imagenSuperiorIzquierda;  ///< the crouch indicator
  Ref<Image> crosshair;
  /// By `Elemento::Accion`.
  std::vector<std::shared_ptr<Sprite>> iconos;

  void Use();
  /// Uses the aimed element whatever the player carries.
  void agarrar_objeto();
  void soltar_objeto();
  /// Stands up if `pararse`; otherwise toggles, staying down under a low ceiling. Returns whether crouched.
  bool agacharse(bool pararse);
  void disparar();

  void on_create() override;
  void on_frame() override;
  void on_pointer_down(const PointerEvent& /*event*/) override { Use(); }

private:
  void ActualizarIcono();

  Ref<FP_Controller> fp_controller;
  Ref<Camara> camara;
};

}  // namespace encerrado
