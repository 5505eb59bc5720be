/*
 * Holds what the psychopath's states share: his speeds, his destination, his posture and the
 * sounds of his movement. Noises end in run_to(), which sets a destination on the navigation mesh
 * and then switches to the chase through activar_estado(). That method keeps one state enabled at
 * a time and refuses to change it during an attack. Opening a door halts him for a moment, and a
 * change of state cancels that pause. Footsteps, the dragging sound and the check on the first
 * noise run every frame.
 */
#include "game/psychopath/psicopata.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/queries.h"
#include "engine/render/renderer.h"
#include "game/flow/estado_juego.h"
#include "game/flow/jugador.h"
#include "game/flow/puerta_final.h"
#include "game/house/doors.h"
#include "game/layers.h"
#include "game/menu/dorv_target_m.h"
#include "game/player/forced_views.h"
#include "game/player/fp_controller.h"
#include "game/player/touch_controls.h"
#include "game/player/weapons/body_handling.h"
#include "game/psychopath/agitacion.h"
#include "game/psychopath/cues.h"
#include "game/psychopath/estados.h"
#include "game/psychopath/vista_psicopata.h"
#include "game/psychopath/voz.h"
#include "game/tags.h"

namespace encerrado {
namespace {

constexpr float first_sleep = 40;
/// How far from the navigation mesh a destination may lie, and he himself.
constexpr float destination_reach = 3;
constexpr float standing_reach = 1;
/// He overshoots a noise towards the player, but stops short of walking into him.
constexpr float past_the_noise = 1.1F;
constexpr float short_of_the_player = 0.9F;
constexpr int tries_around_an_impact = 10;
constexpr float door_seconds_per_speed = 0.5F;
constexpr float door_animation_speed = 1.8F;

}  // namespace

void Psicopata::on_create() {
  nav_mesh_agent = get<NavAgent>();
  // The member has the same name as the class and hides it here, hence the qualified type.
  EstadoPatrulla = get<encerrado::EstadoPatrulla>();
  EstadoAlerta = get<encerrado::EstadoAlerta>();
  EstadoPersecucion = get<encerrado::EstadoPersecucion>();
  animator = get<Animator>();
  drag_rigidbody = get<DragRigidbody>();
  mirar_a = get<Mirar_A>();
  pasos = get<Pasos>();
  huesos = find_all<Hueso>();
  jugador = find<Jugador>();
  vista_psicopata = find<VistaPsicopata>();
  joystick = find<FP_Joystick>(Inactive::include);
  controlador = find<FP_Controller>();
  agitacion = find<Agitacion>();
  puertaFinal = find<PuertaFinal>();
  voz = find<Voz>();
}

void Psicopata::on_start() {
  inicializar_variables_dependiendo_de_la_dificultad();
  en_reposo = true;
  // If a destination has been set in the meantime, en_reposo is already false and despertar()
  // leaves his current state alone.
  after(first_sleep, [this] { despertar(); });
}

void Psicopata::on_frame() {
  play_footsteps();
  play_dragging_sound();
  CheckDistanceToFirstTarget();
}

void Psicopata::on_disable() {
  if (agitacion) agitacion->activada = false;
}

void Psicopata::inicializar_variables_dependiendo_de_la_dificultad() {
  const auto take = [this](float patrol, float chase, float alert, float stun) {
    velocidadPatrulla = patrol;
    velocidadPersecucion = chase;
    velocidadAlerta = alert;
    tiempoDormir = stun;
  };
  using enum EstadoJuego::Dificultad;
  switch (EstadoJuego::estadoJuego->dificultad) {
    case Extrema: return take(velocidadPatrullaE, velocidadPersecucionE, velocidadAlertaE, tiempoDormirE);
    case Dificil:
      // Once the knife is taken, this difficulty borrows the chase speed of Extrema; the other
      // three values stay its own.
      return take(velocidadPatrullaD, cuchilloRecogido ? velocidadPersecucionE : velocidadPersecucionD,
                  velocidadAlertaD, tiempoDormirD);
    case Normal: return take(velocidadPatrullaN, velocidadPersecucionN, velocidadAlertaN, tiempoDormirN);
    case Facil: return take(velocidadPatrullaF, velocidadPersecucionF, velocidadAlertaF, tiempoDormirF);
    case Ghost: return take(velocidadPatrullaG, velocidadPersecucionG, velocidadAlertaG, tiempoDormirG);
  }
}

void Psicopata::CambiarVelocidadDificil(bool knife) {
  if (EstadoJuego::estadoJuego->dificultad != EstadoJuego::Dificultad::Dificil) return;
  cuchilloRecogido = knife;
  // This refreshes the stored speeds only. The agent keeps its present speed until
  // inicializar_estado() next copies one to it.
  inicializar_variables_dependiendo_de_la_dificultad();
}

void Psicopata::despertar() {
  if (en_reposo) activar_estado(EstadoPatrulla);
}

void Psicopata::activar_estado(const Ref<Component>& state) {
  if (atacando) return;
  door_pause_.stop();  // the new state sets the pace
  // The old state is disabled before the new one is enabled, so the two never run together.
  // Activating the current state again therefore switches it off and on, which restarts its
  // sequence.
  set_enabled(estado_actual, false);
  estado_actual = state;
  // Leaving the chase clears its marks in both components; otherwise the next chase would still
  // count as one begun from a gap and go without its line.
  if (state != EstadoPersecucion) {
    EstadoPatrulla->isChasing = false;
    EstadoPersecucion->end_chase();
  }
  if (state == EstadoAlerta) {
    set_posture(Postura::standing);
  } else {
    set_posture(Postura::moving);
    // An unused trigger would otherwise stay set and could start the unique animation at a later
    // time.
    animator->reset_trigger("PlayUniqueAlerta");
  }
  state->set_enabled(true);
}

void Psicopata::inicializar_estado(Modo mode) {
  // Alerta has no pace of its own here, so the agent and the animator keep the speeds they had.
  if (mode == Modo::Alerta) return;
  nav_mesh_agent->speed = mode == Modo::Patrulla ? velocidadPatrulla : velocidadPersecucion;
  // The animation rate follows the walking speed, which keeps the stride in step with the ground
  // covered.
  animator->speed = nav_mesh_agent->speed * animation_rate;
}

void Psicopata::set_posture(Postura posture) {
  animator->set_int("Estado", static_cast<int>(posture));
}

void Psicopata::actualizar_destino(Vec3 point, PersiguiendoA target) {
  if (!nav_mesh_agent->live() || deaf()) return;
  persiguiendo = target == PersiguiendoA::Jugador;
  // The point is moved onto the navigation mesh if some of it lies within 3 units. Otherwise he
  // keeps his old destination, although persiguiendo has already changed.
  const auto spot = nav_mesh_agent->mesh().sample(point, destination_reach);
  if (!spot) return;
  nav_mesh_agent->set_destination(*spot);
  reaunudar();
  en_reposo = false;
  destino_actual = *spot;
  // Whatever he sets out for, he no longer stands at the hiding place, and his steps are heard again.
  EstadoPatrulla->isAtCustomTarget = false;
}

void Psicopata::detener() {
  if (nav_mesh_agent->live()) nav_mesh_agent->stopped = true;
}

void Psicopata::reaunudar() {
  if (nav_mesh_agent->live()) nav_mesh_agent->stopped = false;
}

bool Psicopata::en_destino() const {
  NavAgent& agent = *nav_mesh_agent;
  // Being near the end of the path is not enough: he must also stand within 1 unit of the mesh.
  return agent.live() && agent.remaining_distance() <= agent.stopping_distance &&
         agent.mesh().sample(position(), standing_reach);
}

Vec3 Psicopata::GetRandomNavMeshPoint() const {
  // Draws from a sphere of radius 10 around him, and falls back to his own position if the mesh is
  // more than 1 unit from the point drawn.
  return nav_mesh_agent->mesh().sample(position() + chance().inside_sphere(10), standing_reach).value_or(position());
}

void Psicopata::nuevo_ruido(const Object& source, bool forzar) {
  log::info("Psicopata: Получен общий сигнал шума (nuevo_ruido)...");
  modo = Modo::Alerta;
  if (deaf()) return;
  const auto on_his_way_to = [this](Vec3 point) {
    return distance(destino_actual, point) <= nav_mesh_agent->stopping_distance;
  };
  // While a first noise is held, later ones send him to that target and their own source is
  // ignored, even with forzar. DeletePoint() ends this.
  if (firstNoiseDetected) {
    if (!on_his_way_to(firstNoiseTarget->position())) run_to(firstNoiseTarget->position());
    return;
  }
  if (on_his_way_to(source.position()) && !forzar) return;
  const Vec3 player = jugador->position();
  const Vec3 towards_player = normalized(player - source.position());
  const Vec3 target = source.position() + towards_player * past_the_noise;
  // With the noise 3 units from the player, the target lies 1.1 past it and 1.9 from the player,
  // and is kept. With the noise 1.5 away the target would be 0.4 from the player, so he stops 0.9
  // short instead, which is 0.6 past the noise.
  run_to(distance(target, player) <= short_of_the_player ? player - towards_player * short_of_the_player : target);
}

void Psicopata::RunToNoise(const Object& source, bool /*forzar*/) {
  if (deaf()) return;
  for (int i = 0; i < tries_around_an_impact; ++i) {
    const Vec3 nearby = source.position() + chance().inside_sphere(radioDeAleatorizacionRuido);
    const auto spot = nav_mesh_agent->mesh().sample(nearby, destination_reach);
    // A spot within his stopping distance is rejected, since he would have arrived before setting
    // out. After ten failed draws he is sent to the source itself.
    if (spot && distance(*spot, position()) > nav_mesh_agent->stopping_distance) return run_to(*spot);
  }
  run_to(source.position());
}

void Psicopata::run_to(Vec3 point) {
  // The destination comes first because the chase runs to whatever has been set.
  actualizar_destino(point, PersiguiendoA::Objeto);
  activar_estado(EstadoPersecucion);
}

void Psicopata::DeletePoint() {
  firstNoiseTarget = nullptr;
  firstNoiseDetected = false;
}

void Psicopata::CheckDistanceToFirstTarget() {
  if (!firstNoiseDetected || !firstNoiseTarget || !enemyPoint) return;
  // The marker has to all but coincide with the target, within 0.03, before the first noise is
  // dropped and new ones are followed again.
  if (distance(firstNoiseTarget->position(), enemyPoint->position()) < 0.03F) DeletePoint();
}

std::optional<Hit> Psicopata::raycast_hit(Vec3 target, LayerMask mask) const {
  return physics::linecast(ojos->position(), target, mask);
}

std::string Psicopata::SuperficieTag() const {
  const auto floor =
      physics::raycast({position() + axis::up, axis::down}, physics::unlimited, {layer::PisoAgente, layer::Escalera});
  // The ray starts one unit above his position so that it does not begin inside or below the floor
  // he stands on. With no floor under him the tag is empty.
  return floor ? floor->object().tag() : "";
}

void Psicopata::abrir_puerta(Collider& door) {
  const Ref<Puerta> puerta = door.get<Puerta>();
  if (!puerta) return;
  // A locker is operated whether open or not and does not hold him up. A door is operated only
  // when closed, and he waits for it.
  if (door.has_tag(tag::Locker)) {
    puerta->accion_general();
  } else if (door.has_tag(tag::Puerta) && !puerta->esta_abierta) {
    puerta->accion_general();
    suspender_destino();
  }
}

void Psicopata::suspender_destino() {
  if (!nav_mesh_agent->live() || atacando) return;
  // Saved only when no pause is running. At a second door during the wait the animator already has
  // the door speed, and saving that would lose his walking rate.
  if (!door_pause_) velocidad_anterior = animator->speed;
  detener();
  animator->speed = door_animation_speed;
  set_posture(Postura::standing);
  door_pause_.stop();
  // The wait grows with his speed: at 2 it lasts 1 s, at 1.3 it lasts 0.65 s. A second door starts
  // it afresh.
  door_pause_ = after(nav_mesh_agent->speed * door_seconds_per_speed, [this] { continuar_hacia_destino(); });
}

void Psicopata::continuar_hacia_destino() {
  if (!nav_mesh_agent->live() || atacando) return;
  reaunudar();
  animator->speed = velocidad_anterior;
  set_posture(Postura::moving);
}

void Psicopata::play_footsteps() {
  if (atacando || desmayado || en_reposo || EstadoAlerta->live() || EstadoPatrulla->isAtCustomTarget) return;
  if (clock::now() - ultimoPaso <= tiempo_entre_pasos()) return;
  pasos->PlayFootstepSounds(*fuentePasos);
  ultimoPaso = clock::now();
}

float Psicopata::tiempo_entre_pasos() const {
  // A higher speed shortens the gap: with tiempoEntrePasos at 1, a speed of 2 gives a step every
  // 0.5 s.
  return tiempoEntrePasos / (EstadoPersecucion->live() ? velocidadPersecucion : velocidadPatrulla);
}

void Psicopata::play_dragging_sound() {
  const bool hauled =
      drag_rigidbody->esta_arrastrando && ((joystick && joystick->enMovmiento) || controlador->enMovimiento);
  // Comparing with the source's own state means play() and stop() are called on a change, not on
  // every frame, which would keep restarting the sound.
  if (hauled == fuenteExtra->playing()) return;
  if (hauled) {
    fuenteExtra->play();
  } else {
    fuenteExtra->stop();
  }
}

void Psicopata::CambiarMaterial(const std::shared_ptr<Material>& material) {
  for (const Ref<Renderer>& renderer : objetosConMaterial) {
    if (!renderer) continue;
    // Only the first material slot is replaced, and the renderers all share the one material
    // passed in.
    renderer->materials.at(0) = material;
    log::info("Материал объекта {} обновлен.", renderer->object().name());
  }
  set_enabled(eyes_end, false);
}

}  // namespace encerrado
