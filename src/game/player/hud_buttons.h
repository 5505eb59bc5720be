#pragma once

#include <array>
#include <memory>

#include "engine/core/object.h"
#include "engine/ui/pointer.h"

namespace encerrado {

struct Sprite;

/// A widget that acts as soon as the pointer goes down on it.
class PressButton : public Component, public PointerTarget {
public:
  virtual void press() {}
  void on_pointer_down(const PointerEvent& /*event*/) final { press(); }

protected:
  /// Shows its image and takes presses, or does neither.
  void set_available(bool available);
};

class Agacharse : public PressButton {
public:
  /// Crouched, standing.
  std::array<std::shared_ptr<Sprite>, 2> iconos;

  void press() override;
  void show_stance(bool crouched) const;
};

/// The drop button. It can also be a trigger volume that shows a hint while the player is inside.
class DejarCaer : public PressButton {
public:
  Ref<Object> jugador;
  Ref<Object> triggerImage;
  bool jugadorEnTrigger = false;

  void press() override;
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
};

/// A drop button that lets go of a body part without throwing it.
class Soltar : public PressButton {
public:
  void press() override;
};

/// Shown while a body part is held, which the drop command then throws.
class BotonArrojar : public PressButton {
public:
  void on_frame() override;
};

class Disparar : public PressButton {
public:
  void press() override;
};

/// A fire button that shows only while a loaded weapon is held.
class BotonDisparar : public Disparar {
public:
  void on_frame() override;
};

}  // namespace encerrado
