#pragma once

#include "engine/core/core.h"
#include "game/player/player_trigger.h"

namespace encerrado {

class Agitacion;
class Animator;
class AudioSource;
class Canvas;
class EstadoEscena;
class FP_CameraLook;
class FP_Controller;
class KnifeManager;
class Mirar_A;
class Psicopata;
class TimelineDirector;

/// The player's life in the house: dying, waking on the next day, the bad endings, and being moved by the house.
class Jugador : public Component {
public:
  /// Where the player wakes; the rotation is Euler angles.
  Vec3 posicion_encerrado{0};
  Vec3 rotacion_encerrado{0};
  Ref<Object> black_screen;
  Ref<Canvas> base_canvas;
  Ref<Object> camera_die;
  /// Begins afresh after the knife's cutscene.
  Ref<TimelineDirector> playableDirector;
  /// The bad ending's scene, the knife's own, and what that one clears away.
  Ref<Object> paquete_animacion_final;
  Ref<Object> knife_badend;
  Refs<Object> gameovers_deact;
  Ref<EstadoEscena> estadoEscena2;
  float gravedad_fuerza = 9;

  bool muerto = false;
  bool en_el_aire = false;
  Ref<Agitacion> agitacion;

  /// Without `atacado` the caller starts the death sequence itself.
  void morir(bool atacado);
  void dead(bool atacado) { morir(atacado); }
  void dead_player(bool atacado) { morir(atacado); }
  void electrocutar();

  // For animation events: each starts the death sequence, unless one is running.
  void reproducir_animacion_morir_camara() { begin(ProcesoDeMuerteYResurreccion()); }
  void dead_anim_camara() { reproducir_animacion_morir_camara(); }
  void dead_anim_player() { reproducir_animacion_morir_camara(); }
  Sequence ResucitarEncerrado();
  bool resucitarInProgress() const { return revival_.running(); }

  void StartExtraDayRespawn() { begin(ProcesoDeResurreccionExtra()); }
  void StopAllDeathAndRespawnProcesses();
  void TriggerBadEnding();
  void pre_dead() { TriggerBadEnding(); }

  /// Gives or takes both walking and looking.
  void movimiento_estado(bool estado);
  /// The floor under the player, for the psychopath to head for.
  Vec3 posicion_para_la_persecucion() const;
  /// Glides the player to a place, unseen by the psychopath.
  void lerp(Ref<Object> posicion_final, float suavidad);
  /// A hard landing, and the end of it.
  void fall();
  void state() { movimiento_estado(true); }
  /// Starts or ends a fall through a broken floor.
  void asignar_en_el_aire(bool estado);

  void sonido_hora();
  static void desactivar_hora();
  static void Achivka();
  void RemoveAllObjects();

  void on_create() override;
  void on_frame() override;
  void on_trigger_enter(Collider& other) override;

private:
  void begin(Sequence revival);
  Sequence ProcesoDeMuerteYResurreccion();
  Sequence ProcesoDeResurreccionExtra();
  void return_to_room();
  Sequence knife_cutscene();
  Sequence wake_up(bool extra_day);
  void open_eyes();
  void run_out_of_days();
  Sequence perder_el_juego(bool with_knife);
  Sequence glide(Ref<Object> posicion_final, float suavidad);
  void play_on_camera(std::string_view state);
  bool knife_taken() const;

  Ref<KnifeManager> knifeManager;
  Ref<Psicopata> psicopata;
  Ref<FP_Controller> controlador_movimiento;
  Ref<FP_CameraLook> controlador_camara;
  Ref<Animator> camara_animator;
  Ref<Mirar_A> mirar_a;
  Ref<AudioSource> audioSource;
  Task revival_;
  Task caption_;
  Task mover;
  int muertesSeguidas = 0;
  bool knifeActivationTriggered = false;
};

/// Kills the player who enters.
class ZonaMortal : public PlayerTrigger {
public:
  /// Shown at the kill.
  Ref<Object> player_die;

  void on_player_enter(Collider& player) override;
};

/// Kills the player who enters, sends the psychopath home and, a little later, switches objects.
class TriggerDead : public PlayerTrigger {
public:
  Ref<Jugador> player;
  Ref<Psicopata> dorv;
  Refs<Object> objectsToActivate;
  Refs<Object> objectsToDeactivate;
  float activationDelay = 2;

  void on_player_enter(Collider& entered) override;
};

}  // namespace encerrado
