#pragma once

#include "engine/audio/audio_clip.h"
#include "game/cooldown.h"
#include "game/player/elemento.h"

// What bars the ways out, and comes off with a tool: each removal counts towards an exit.
namespace encerrado {

class Animator;
class AudioSource;
class Body;
class BoxCollider;
class Inestable;
class Jugador;
class Material;
class MeshRenderer;
class Pasadiso;
class Psicopata;
class UI_CManager;

/// A pipe across the way, cut with the blowtorch in two seconds by a player who stays close.
class TrabaSoplete : public Elemento {
public:
  Ref<Object> caño_sano;
  Ref<Object> caño_cortado_1;
  Ref<Object> caño_cortado_2;
  bool en_proceso = false;
  bool cortado = false;

  void accion_general() override;
  void on_create() override;
  void on_start() override;
  void on_frame() override;

private:
  Sequence cortar();
  /// Fades the torch's sound out over a second.
  Sequence bajar_gradualmente();
  void fade_torch();

  Ref<Jugador> jugador;
  Ref<Psicopata> psicopata;
  Ref<AudioSource> audioSource;
  Task corte_;
  Task bajarGradualmente;
};

/// Something that falls when it is knocked off: its body starts to fall, and it is done.
class FallingBar : public Elemento {
public:
  bool caida = false;

  void on_create() override;

protected:
  void knock_off();

  Ref<Body> rb;
};

/// A wooden bar, knocked off with the pincers.
class TrabaMadera : public FallingBar {
public:
  void accion_general() override;
  void on_create() override;
  void on_frame() override;

private:
  Ref<Psicopata> psicopata;
};

/// A plank across the hatch. The pincers knock it off, which is heard; without them the player is told what is
/// needed. It counts for nothing: the hatch counts its planks itself.
class TrabaPlanka : public FallingBar {
public:
  static constexpr float interactionCooldown = 3;

  Sound collisionSound;
  float volume = 0.5F;
  std::string noToolMessageEspañol = "Мне нужен молоток, чтобы разбить доски";
  std::string noToolMessageEnglish = "I need a hammer to break the boards";
  Ref<UI_CManager> uiCManager;

  bool IsBroken() const { return caida; }

  void accion_general() override;
  void on_create() override;

private:
  Cooldown cooldown_;
  Ref<BoxCollider> boxCollider;
  Ref<Psicopata> _hear;
};

/// A board on the backyard door, knocked off with the pincers.
class wooden_plank : public FallingBar {
public:
  void accion_general() override;
  void on_frame() override;
};
class wooden_plank2 : public wooden_plank {};

/// An electrified bar: its cable is cut here, and its fuse-box side at the fuse box, in either order. Each cut turns
/// one of its two lamps from red to green, and it counts once both are.
class TrabaElectricidad : public Elemento {
public:
  Ref<Object> cable_1;
  Ref<Object> cable_2;
  Ref<Object> cable_cortado_1;
  Ref<Object> cable_cortado_2;
  Ref<Object> caja;
  std::shared_ptr<Material> caja_de_fusibles;
  std::shared_ptr<Material> rojo;
  std::shared_ptr<Material> verde;
  bool cortado_1 = false;
  bool cortado_2 = false;
  bool cortado = false;

  /// The fuse box's side.
  void Cortar1();
  /// The cable's.
  void Cortar2();

  void accion_general() override;
  void on_create() override;
  void on_start() override;
  void on_frame() override;

private:
  void light(std::size_t lamp);
  void count_when_both_cut() const;

  Ref<MeshRenderer> rd;
};

/// The fuse box of the electrified bar, which can be cut once its loose part has come down.
class CajaDeFusibles : public Elemento {
public:
  bool cortado = false;

  void accion_general() override;
  void on_create() override;
  void on_frame() override;

private:
  Ref<TrabaElectricidad> visor;
  Ref<Animator> animator;
  Ref<Inestable> inestable;
};

/// Switches off the current of a passage. It can be used again, as long as the pliers are in the hand.
class CortadorDeElectricidad : public Elemento {
public:
  Ref<Pasadiso> pasadiso;
  bool cortado = false;

  void accion_general() override;
  void on_create() override;
  void on_frame() override;

private:
  Ref<Animator> animator;
};

/// The door to the backyard, barred by its boards. It opens when exactly as many are off as the run asks for.
class Backyard_Door : public Elemento {
public:
  static inline Ref<Backyard_Door> backyardDoor;

  int backyard_locks = 0;
  bool abierta = false;
  Ref<Object> puertaDeSalaAbierta;
  Ref<Object> puertaDeSalaCerrada;
  Ref<Object> real_door;

  /// 2 on Extrema; on the others 2, or 3 with the extra lock.
  static int lock_for_backyard();

  void accion_general() override;
  void on_create() override;
  void on_frame() override;

private:
  bool may_open() const { return backyard_locks == lock_for_backyard(); }

  Ref<Animator> animator;
};

}  // namespace encerrado
