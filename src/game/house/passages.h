#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "game/player/elemento.h"
#include "game/player/player_trigger.h"

// What moves the player through the house or makes it answer: passages, traps, noise makers, one-shot switches, and
// the small helpers that animations call.
namespace encerrado {

class Animator;
class AudioSource;
class Body;
class BoxCollider;
class Collider;
class FP_Controller;
class Jugador;
class Material;
class MeshCollider;
class PlayerDamage;
class Psicopata;
class Renderer;
class VistaPsicopata;

/// A gap between two ends that the player squeezes through, from the end he is at to the other, with the view's
/// "Pasar" clip. A chasing psychopath is told where he went in.
class Passage : public Elemento {
public:
  static constexpr float reach = 1.3F;
  static constexpr float crossing_seconds = 2;

  Ref<Jugador> jugador;
  Ref<Psicopata> psicopata;
  /// The player's camera rig, whose animator plays the clip; by default the one above the eye.
  Ref<Object> camara;
  Ref<Object> punto_1;
  Ref<Object> punto_2;

  /// The end that the player is at: `punto_1` unless he is strictly nearer `punto_2`.
  Ref<Object> near_end() const;
  /// For animation events: the passage kills him.
  void electrocutar();

  void accion_general() override;
  void on_create() override;
  void on_frame() override;

protected:
  /// How long the view's clip lasts before the camera is given back.
  explicit Passage(float clip_seconds) : clip_seconds_{clip_seconds} {}

private:
  void desactivar();

  Ref<Animator> animator_camara;
  Ref<AudioSource> audioSource;
  float clip_seconds_;
};

class Ladders : public Passage {
public:
  Ladders() : Passage{crossing_seconds} {}
};

/// A passage whose view clip is over in half a second. It may carry a current, which the power cutter switches off.
class Pasadiso : public Passage {
public:
  bool con_electricidad = false;

  Pasadiso() : Passage{0.5F} {}
};

/// A ladder with fixed ends: the screen goes black for a while, and the player is put at the other end.
class Ladder : public Elemento {
public:
  static constexpr Vec3 top{-8.813666F, 8.365F, -12.679F};
  static constexpr Vec3 bottom{-8.813666F, 5.1F, -12.679F};

  Ref<Object> player;
  float TimeOff = 2;
  Ref<Animator> CanvasBlackAction;
  /// Whose first-person controller is off while the screen is black.
  Ref<Object> player_no_action;
  Ref<VistaPsicopata> vision_ai;
  bool isAtTop = false;

  void accion_general() override;

private:
  Sequence climb(bool down);
  void set_free(bool free) const;

  Task climb_;
};

/// A floor that gives way under the player. It breaks in sight once, but drops him each time he steps in, and is
/// solid again three seconds later.
class Caida : public PlayerTrigger {
public:
  static constexpr float solid_again_after = 3;

  Ref<Psicopata> psicopata;
  Ref<Jugador> jugador;
  Ref<MeshCollider> suelo;
  bool ya_roto = false;
  Ref<Object> trozo_techo;
  /// Where he hears it.
  Ref<Object> caida_lugar;
  Ref<Animator> trozos_suelo;

  void on_create() override;
  void on_player_enter(Collider& player) override;
};

/// The hatch under its two planks. Once both are off it can be used, and falls; its landing is heard.
class Luk : public Elemento {
public:
  static constexpr float gone_after = 3;
  static constexpr float heard_above_speed = 1;

  bool interactionEnabled = false;
  Sound collisionSound;
  float volume = 0.5F;

  void EnableInteraction();
  bool falling() const { return falling_; }

  void accion_general() override;
  void on_contact_enter(const Contact& contact) override;
  void on_create() override;

private:
  Ref<Body> rb;
  Ref<MeshCollider> meshCollider;
  Ref<BoxCollider> boxCollider;
  Ref<Psicopata> psicopata;
  Ref<AudioSource> audioSource;
  bool falling_ = false;
};

class TrabaPlanka;

/// Lets the hatch be used while both of its planks are off.
class TrabaPlankaManager : public Component {
public:
  Ref<TrabaPlanka> trabaPlanka1;
  Ref<TrabaPlanka> trabaPlanka2;
  Ref<Luk> luk;

  void on_frame() override;
};

/// Bells that ring, and call him, whenever the player walks into them.
class Bells : public PlayerTrigger {
public:
  Ref<Psicopata> psicopata;

  void on_create() override;
  void on_player_enter(Collider& player) override;
};

/// A radio that the player switches on and off. Each switching on plays the next clip of its list once; it switches
/// itself off at the end of the clip, and when he walks into it while it plays.
class radio : public Elemento {
public:
  Ref<Psicopata> psicopata;
  std::vector<Sound> sonidos;
  int indiceSonido = 0;
  bool esta_abierta = false;
  bool sonidoIniciado = false;

  void apagar(bool con_ruido);

  void accion_general() override;
  void on_create() override;
  void on_frame() override;
  void on_trigger_enter(Collider& other) override;

private:
  void encender();

  Ref<AudioSource> audioSource;
};

/// Shows one object in place of another and takes the player's legs.
class action_f : public Elemento {
public:
  Ref<Object> object_activate;
  Ref<Object> object_activate1;
  Ref<FP_Controller> player;

  void accion_general() override;
};

/// Uses itself before its first frame: one object shown, another gone, and the player stood still.
class ActiveObject : public Elemento {
public:
  Ref<Object> Object_activate;
  Ref<Object> basa;
  Ref<PlayerDamage> player;

  void accion_general() override;
  void on_start() override { accion_general(); }
};

/// A ring that vanishes at its first use; the final door asks whether it has.
class ActivatableRing : public Elemento {
public:
  bool isActivated = false;
  Event<> onRingActivated;

  void accion_general() override;
  void on_create() override;

private:
  Ref<Renderer> objectRenderer;
  Ref<Collider> objectCollider;
};

// Called from animation events.

class EventosCollider : public Component {
public:
  Ref<Collider> collider;

  /// Makes it solid.
  void desactivar_is_trigger();
};

class EventosObjetos : public Component {
public:
  Refs<Object> objetos;

  /// An index outside the list does nothing.
  void desactivar_objeto(int index);
};

class EventosAnimacion : public Component {
public:
  Ref<Animator> animator;
  std::shared_ptr<Material> material;
  std::vector<Color> colores;

  void desactivar_animator();
  /// An index outside the list does nothing.
  void cambiar_color_material(int index);
};

}  // namespace encerrado
