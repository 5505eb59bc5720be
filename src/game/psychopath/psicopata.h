#pragma once

#include <optional>

#include "engine/core/core.h"

namespace encerrado {

class Agitacion;
class Animator;
class AudioSource;
class BloodFade;
class CustomMovement;
class dorv_target_m;
class DragRigidbody;
class EstadoAlerta;
class EstadoPatrulla;
class EstadoPersecucion;
class FP_Controller;
class FP_Joystick;
class Hueso;
class Jugador;
class KnifeManager;
class Material;
class Mirar_A;
class NavAgent;
class ParticleSystem;
class Pasos;
class PlayerInAir;
class PuertaFinal;
class Renderer;
class VistaPsicopata;
class Voz;
struct Hit;

/// The psychopath's body: he walks, hears, opens doors, kills, falls and gets up. His three states and his sight
/// decide what he does next.
class Psicopata : public Component {
public:
  enum class Modo { Patrulla, Persecucion, Alerta };
  enum class PersiguiendoA { Jugador, Objeto, PuntoDeDestino };
  /// The values of the animator's "Estado".
  enum class Postura { moving, standing, attacking };

  /// His animator runs at this many times his speed.
  static constexpr float animation_rate = 1.23F;

  // For Extrema, Dificil, Normal, Facil and Ghost: the speeds of the patrol and the chase, the animator's speed while
  // he looks around, and the seconds that a stun lasts.
  float velocidadPatrullaE = 1, velocidadPersecucionE = 1, velocidadAlertaE = 1, tiempoDormirE = 0;
  float velocidadPatrullaD = 1, velocidadPersecucionD = 1, velocidadAlertaD = 1, tiempoDormirD = 0;
  float velocidadPatrullaN = 1, velocidadPersecucionN = 1, velocidadAlertaN = 1, tiempoDormirN = 0;
  float velocidadPatrullaF = 1, velocidadPersecucionF = 1, velocidadAlertaF = 1, tiempoDormirF = 0;
  float velocidadPatrullaG = 1, velocidadPersecucionG = 1, velocidadAlertaG = 1, tiempoDormirG = 0;
  // The set of this run.
  float velocidadPatrulla = 1, velocidadPersecucion = 1, velocidadAlerta = 1, tiempoDormir = 0;
  /// The length of a stride, in metres.
  float tiempoEntrePasos = 0.8F;
  float radioDeAleatorizacionRuido = 1;

  Ref<Object> ojos;
  /// Where he is put back after a death.
  Ref<Object> punto_sotano;
  /// Every noise sends him here, until `enemyPoint` has reached it or he has seen the player.
  Ref<Object> firstNoiseTarget;
  Ref<Object> enemyPoint;
  Ref<EstadoPatrulla> patrull_e;

  // What a stun switches off: the head's look-at, the grounder, the full body, the sight and the glowing eyes.
  Ref<Component> head;
  Ref<Component> body_dorv;
  Ref<Component> ik;
  Ref<VistaPsicopata> _off_ik;
  Ref<Object> eyes_mesh;

  Ref<Renderer> mesh_psicopata;
  Ref<Renderer> mesh_cuchillo;
  Ref<Renderer> mesh_gancho;
  Refs<Renderer> objetosConMaterial;
  Ref<dorv_target_m> eyes_end;
  Ref<AudioSource> fuentePasos;
  Ref<AudioSource> fuenteExtra;  ///< his body being dragged
  Ref<AudioSource> fuenteGrito;

  // Optional.
  Ref<Component> canvas;  ///< the HUD
  Ref<BloodFade> bloodFade;
  Ref<ParticleSystem> particleEffect;
  Ref<KnifeManager> knifeManager;
  Ref<PlayerInAir> playerInAir;
  Ref<CustomMovement> c_m;

  bool en_reposo = false;  ///< asleep
  bool atacando = false;
  bool inmovil = false;    ///< frozen while the player is dead
  bool desmayado = false;  ///< stunned
  bool isRagdoll = false;
  bool persiguiendo = false;  ///< his destination is the player
  bool cuchilloRecogido = false;
  bool firstNoiseDetected = true;  ///< the first noise is still to come
  Modo modo = Modo::Patrulla;
  Vec3 destino_actual{0};
  Ref<Component> estado_actual;

  // Found when he is created.
  Ref<encerrado::EstadoPatrulla> EstadoPatrulla;
  Ref<encerrado::EstadoAlerta> EstadoAlerta;
  Ref<encerrado::EstadoPersecucion> EstadoPersecucion;
  Ref<NavAgent> nav_mesh_agent;
  Ref<Animator> animator;
  Ref<DragRigidbody> drag_rigidbody;
  Ref<VistaPsicopata> vista_psicopata;
  Ref<Voz> voz;

  void inicializar_variables_dependiendo_de_la_dificultad();
  /// On `Dificil`, the loss of his knife makes him chase as on `Extrema`.
  void CambiarVelocidadDificil(bool knife);

  // Getting about.
  /// Sets him patrolling if he is asleep.
  void despertar();
  /// One of his three states, which starts afresh even if it is the current one.
  void activar_estado(const Ref<Component>& state);
  void inicializar_estado(Modo mode);
  void set_posture(Postura posture);
  void actualizar_destino(Vec3 point, PersiguiendoA target);
  void detener();
  void reaunudar();
  bool en_destino() const;
  Vec3 GetRandomNavMeshPoint() const;

  // Senses.
  /// Something was heard. Unless `forzar`, he ignores it if that is where he is going already.
  void nuevo_ruido(const Object& source, bool forzar = false);
  /// Something fell or creaked.
  void RunToNoise(const Object& source, bool forzar = false);
  /// Ends the rule of the first noise.
  void DeletePoint();
  std::optional<Hit> raycast_hit(Vec3 target, LayerMask mask) const;
  /// Empty without a floor under him.
  std::string SuperficieTag() const;

  // The kill, and the day after.
  void atacar();
  void atacarSinVerificar();
  void dead_explosion();
  bool EstaAtacando() const { return atacando; }
  void OnAttackAnimationFinished();
  void RestoreDorvPoint();
  void ReturnDorvState();
  void resetear_despues_del_ataque();

  /// Stuns him for `tiempoDormir` seconds, or ends the stun.
  void ragdoll(bool on);
  void CambiarMaterial(const std::shared_ptr<Material>& material);

  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void on_disable() override;
  void on_trigger_enter(Collider& other) override { abrir_puerta(other); }

private:
  bool deaf() const { return inmovil || atacando; }
  void run_to(Vec3 point);
  void abrir_puerta(Collider& door);
  void suspender_destino();
  void continuar_hacia_destino();
  void play_footsteps();
  float tiempo_entre_pasos() const;
  void play_dragging_sound();
  void CheckDistanceToFirstTarget();

  void strike();
  void interrupt_ride_and_voice();
  Sequence resetear_desmayo();
  void stand_up_at(Vec3 point);
  Vec3 obtener_punto_mas_lejano() const;
  void resetear_posicion(Vec3 point);

  Refs<Hueso> huesos;
  Ref<Jugador> jugador;
  Ref<Agitacion> agitacion;
  Ref<PuertaFinal> puertaFinal;
  Ref<FP_Joystick> joystick;
  Ref<FP_Controller> controlador;
  Ref<Mirar_A> mirar_a;
  Ref<Pasos> pasos;
  std::shared_ptr<Material> originalMaterial;
  float ultimoPaso = 0;
  float velocidad_anterior = 1;
  Task door_pause_;
  Task wake_up_;
};

}  // namespace encerrado
