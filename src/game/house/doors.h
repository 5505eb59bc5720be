#pragma once

#include "engine/audio/audio_clip.h"
#include "game/player/elemento.h"
#include "game/text/ui_cmanager.h"

namespace encerrado {

class Animator;
class BoxCollider;
class ClipPlayer;
class Psicopata;

/// What all doors share: an open leaf is a trigger, so that it blocks nobody as it swings, and a closed one turns
/// solid again only once the player is out of it.
class DoorLeaf : public Elemento {
public:
  bool esta_abierta = false;

  /// For the end of the closing animation.
  void desactivar_trigger();

  void on_create() override;
  void on_trigger_stay(Collider& other) override;
  void on_trigger_exit(Collider& other) override;

protected:
  void start_as(bool open);
  void set_open(bool open);
  /// Sends him on patrol if he is asleep.
  void rouse_psychopath() const;

  Ref<BoxCollider> box_collider;
  Ref<Psicopata> psicopata;

private:
  bool colisionando_con_jugador = false;
};

/// A door that each use opens or closes, through the int "Estado" of the animator on it or above it.
class AnimatedDoor : public DoorLeaf {
public:
  enum class Estado { Abierta, Cerrada };

  /// How it starts.
  Estado estado = Estado::Cerrada;

  void accion_general() override;
  void on_create() override;
  void on_start() override;

private:
  Ref<Animator> animator;
};

/// The ordinary door, which the psychopath opens too. It does not move while he attacks.
class Puerta : public AnimatedDoor {
public:
  /// Whether opening it wakes him.
  bool iniciarPsicopata = false;
  /// In place of the sound bank's.
  Sound sonidoAbrir;
  Sound sonidoCerrar;

  void accion_general() override;
};

/// Moves without a sound.
class Dealogs : public AnimatedDoor {};

/// Moves without a sound, but may wake the psychopath.
class r_Action_b2 : public AnimatedDoor {
public:
  bool iniciarPsicopata = false;

  void accion_general() override;
};

/// Can be used only with the kitchen key in the hand.
class DoorKitchern : public AnimatedDoor {
public:
  bool iniciarPsicopata = false;

  void accion_general() override;
  void on_start() override { start_as(false); }
  void on_frame() override;
};

/// Lies over a door that does not open, and rattles.
class LockedDoors : public DoorLeaf, public MessageSource {
public:
  void accion_general() override;
  void on_start() override { start_as(true); }
};

/// A door that plays named clips, and can be blocked until a puzzle or the cabinet key frees it.
class PuertaControl : public DoorLeaf {
public:
  enum class Estado { Abierta, Cerrada, Bloqueada };

  /// Only `cambiar_estado` changes it; a use does not.
  Estado estado = Estado::Cerrada;
  /// Waits for the cabinet key.
  bool estaBloqueada = false;
  bool iniciarPsicopata = false;
  std::string animacionAbrir;
  std::string animacionCerrar;
  std::string animacionBloqueada;
  Sound sonidoAbrir;
  Sound sonidoCerrar;
  Sound sonidoBloqueada;
  Sound sonidoDesbloqueo;

  void cambiar_estado(Estado nuevoEstado);

  void accion_general() override;
  void on_create() override;
  void on_start() override { start_as(estado == Estado::Abierta); }

private:
  void swing(bool open);
  void rattle();
  void sound_or_warn(const Sound& sound, std::string_view warning) const;

  Ref<ClipPlayer> animacion;
  bool puedeInteractuar = true;
};

}  // namespace encerrado
