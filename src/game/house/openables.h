#pragma once

#include "engine/audio/audio_clip.h"
#include "game/player/elemento.h"

namespace encerrado {

class Animator;
class Psicopata;

/// A drawer that slides out and in.
class DrawerControl : public Elemento {
public:
  enum class Estado { Cerrado, Abierto };

  /// How it starts.
  Estado estado = Estado::Cerrado;
  /// In the world.
  Vec3 desplazamientoApertura{0};
  float velocidad = 1;
  Sound sonidoAbrir;
  Sound sonidoCerrar;

  bool EstaAbierto() const { return estaAbierto; }
  bool EnMovimiento() const { return move_.running(); }
  void abrir() { slide(true); }
  void cerrar() { slide(false); }

  void accion_general() override;
  void on_start() override;

private:
  void slide(bool open);
  Sequence move_to(Vec3 target);
  Vec3 resting_place() const;

  Vec3 posicionCerrada{0};
  bool estaAbierto = false;
  Task move_;
};

/// A handle that opens something once, within the psychopath's hearing. What is kept inside is its first child.
class Tirador : public Elemento {
public:
  enum class Tipo { Cajon, Puerta, Pasadiso, Otro };

  /// Which sound it makes.
  Tipo tipo = Tipo::Cajon;
  bool esta_abierto = false;

  void accion_general() override;
  void on_create() override;
  void on_start() override;

private:
  void play_sound() const;

  Ref<Animator> animator;
  Ref<Psicopata> psicopata;
  Ref<Elemento> objeto_guardado;
};

/// Something that is shoved aside, once.
class DesplazamientoElemento : public Elemento {
public:
  /// Its own, if left empty.
  Ref<Animator> animator;

  void accion_general() override;
  void on_start() override;

private:
  bool moved = false;
};

/// Plays another object's clip when its key is first brought into its trigger.
class FakeDoor : public Component {
public:
  static constexpr std::string_view key_tag = "FakeDoorKey";

  Ref<Object> AnimationObject;
  Sound AnimationSound;
  float Volume = 0.5F;

  void on_trigger_enter(Collider& other) override;

private:
  bool isPlayed = false;
};

/// Can be aimed at, but never used.
class LockedDoor : public Elemento {
public:
  void on_frame() override { asignar_accion(Accion::SinAccion, false); }
};

/// Can be neither used nor touched.
class CajaFuerte : public Elemento {
public:
  void on_frame() override;
};

}  // namespace encerrado
