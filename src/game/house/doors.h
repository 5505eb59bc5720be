#pragma once

#include "engine/audio/audio_clip.h"
#include "game/player/elemento.h"
#include "game/text/ui_cmanager.h"

namespace encerrado {

class BoxCollider;
class ClipPlayer;
class Psicopata;

/// A leaf that swings. While it is open its box is a trigger, so that it blocks nobody; shut, the box turns solid
/// once the player is out of it.
class DoorLeaf : public Elemento {
public:
  bool esta_abierta = false;
  /// Opening it wakes the sleeping psychopath.
  bool iniciarPsicopata = false;

  /// For the end of the closing animation: makes the box solid, unless the player is inside.
  void desactivar_trigger();

  void on_create() override;
  void on_trigger_stay(Collider& other) override;
  void on_trigger_exit(Collider& other) override;

protected:
  void start_open(bool open);
  void set_open(bool open);
  void rouse_psychopath() const;

  Ref<Psicopata> psicopata;
  Ref<BoxCollider> box_collider;

private:
  bool colisionando_con_jugador = false;
};

/// A door that the int "Estado" of an animator, on it or above it, swings. On its own it is silent.
class AnimatedDoor : public DoorLeaf {
public:
  enum class Estado { Abierta, Cerrada };

  /// How it starts.
  Estado estado = Estado::Cerrada;

  void accion_general() override;
  void on_start() override;

protected:
  void swing(bool open);
  /// Its own clip if it is given one, otherwise the bank's.
  void play_swing(const Sound& opening = {}, const Sound& closing = {}) const;
};

class Dealogs : public AnimatedDoor {};
class r_Action_b2 : public AnimatedDoor {};

/// The ordinary door, which the psychopath opens too. It does not shut while he attacks.
class Puerta : public AnimatedDoor {
public:
  Sound sonidoAbrir;
  Sound sonidoCerrar;

  void accion_general() override;
};

/// Moves only while the kitchen key is held.
class DoorKitchern : public AnimatedDoor {
public:
  void accion_general() override;
  void on_start() override { start_open(false); }
  void on_frame() override;
};

/// Only rattles.
class LockedDoors : public DoorLeaf, public MessageSource {
public:
  void accion_general() override;
  void on_start() override { start_open(true); }
};

/// A door that plays named clips, and that can be blocked or locked.
class PuertaControl : public DoorLeaf {
public:
  enum class Estado { Abierta, Cerrada, Bloqueada };

  Estado estado = Estado::Cerrada;
  /// Until the cabinet key is used on it.
  bool estaBloqueada = false;
  std::string animacionAbrir, animacionCerrar, animacionBloqueada;
  Sound sonidoAbrir, sonidoCerrar, sonidoBloqueada, sonidoDesbloqueo;

  void cambiar_estado(Estado nuevo);

  void accion_general() override;
  void on_create() override;
  void on_start() override { start_open(estado == Estado::Abierta); }

private:
  void swing(bool open);
  void animacion_bloqueada();

  Ref<ClipPlayer> animacion;
  bool puedeInteractuar = true;
};

/// Can be aimed at, and never used.
class LockedDoor : public Elemento {
public:
  static inline Ref<LockedDoor> puertaFinal;

  void on_create() override;
  void on_frame() override { asignar_accion(Accion::SinAccion, false); }
};

/// Can be neither aimed at nor used.
class CajaFuerte : public Elemento {
public:
  void on_frame() override;
};

}  // namespace encerrado
