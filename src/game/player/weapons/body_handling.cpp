/*
 * Lets the player shoot, fling and drag the parts of the psychopath's body. Taking a `Hueso` sets
 * `arrastrar` on the `DragRigidbody`, whose frame method then looks for a part in view, hangs it
 * on a spring and starts `drag`; letting go clears the flag, and the sequence ends by itself.
 * `DispararRigidbody` has a spring of its own, which pulls a shot part away from the shooter for a
 * moment.
 */
#include "game/player/weapons/body_handling.h"

#include "engine/physics/physics.h"
#include "game/layers.h"
#include "game/player/cartera.h"
#include "game/player/fp_controller.h"
#include "game/player/objetos_en_mano.h"
#include "game/psychopath/psicopata.h"
#include "game/services/google_integration.h"
#include "game/tags.h"

namespace encerrado {
namespace {

constexpr float longest_reach = 100;
constexpr float dart_speed_share = 1.7F;
constexpr float throw_seconds = 0.1F;
constexpr float dragging_walk_speed = 2;
constexpr float highest_hold = 1.2F;

}  // namespace

void Hueso::on_create() {
  Elemento::on_create();
  psicopata = find<Psicopata>();
  // Read at creation, before the part has fallen, because `ragdoll(false)` puts it back to this
  // pose.
  rest_ = object().local_pose();
}

void Hueso::ragdoll(bool estado) {
  if (estado) return rb->let_fall();
  rb->hold_still();
  object().set_local_pose(rest_);
}

void Hueso::aplicar_fuerza(Vec3 direccion) {
  psicopata->ragdoll(true);
  // The velocity is set, not added: a unit direction gives 1.7, however fast the dart flew.
  rb->set_velocity(direccion * dart_speed_share);
}

void Hueso::on_frame() {
  if (psicopata->desmayado && tipo == Tipo::Agarrable) return asignar_accion(Accion::Agarrar);
  asignar_accion(Accion::SinAccion, false);
  // Runs in each frame in which the part cannot be taken, and does nothing unless this very part
  // is in the hand. That is how he slips from the player's grip when he wakes.
  accion_secundaria(true);
}

void Hueso::accion_general() {
  // Has to come first: the release of another bone clears the same flag and empties the same hands
  // that `agarrarse` then fills.
  if (const Ref<Elemento> held = Cartera::cartera->obtener_contenido()) held->accion_secundaria(false);
  agarrarse();
}

void Hueso::accion_secundaria(bool /*expulsarHaciaAdelante*/) {
  if (Cartera::cartera && Cartera::cartera->hueso_en_mano == this) soltarse();
}

void Hueso::agarrarse() {
  Cartera::cartera->hueso_en_mano = this;
  psicopata->drag_rigidbody->arrastrar = true;
  ObjetosEnMano::activar_elemento(ObjetosEnMano::agarrar, "E_Agarrar");
}

void Hueso::soltarse() {
  Cartera::cartera->hueso_en_mano = nullptr;
  psicopata->drag_rigidbody->arrastrar = false;
  ObjetosEnMano::vaciar_manos();
}

void DispararRigidbody::disparar(Vec3 origen, Vec3 direccion, float fuerza, Vec3 posicion_hueso) {
  log::info(
      "<color=cyan>[DispararRigidbody]</color> Выстрел зафиксирован на кости: <b>{}</b>. Ищем стену позади (слои "
      "Estatico/Techo)...",
      object().name());
  const Ray line{origen, normalized(direccion)};
  const auto wall = physics::raycast(line, longest_reach, {layer::Estatico, layer::Techo});
  if (!wall) {
    return log::info(
        "<color=red>[DispararRigidbody]</color> ОШИБКА: Луч не нашел ничего на слоях 'Estatico' или 'Techo' позади "
        "кости! Отбрасывание тела не сработает.</color>");
  }
  log::info(
      "<color=green>[DispararRigidbody]</color> УСПЕХ! Луч прошел сквозь кость и попал в стену/пол: <b>{}</b> (Слой: "
      "{}). Создаем пружину.",
      wall->object().name(), wall->object().layer().name());
  if (const Ref<Body> loose = wall->collider->body()) {
    loose->add_impulse(-wall->normal * fuerza);
    log::info("<color=yellow>[DispararRigidbody]</color> У объекта есть твердое тело, к нему приложена сила.");
  }

  if (!joint) joint = Object::create("Throw").add<SpringJoint>();
  const float to_part = distance(origen, posicion_hueso);
  // The spring's anchor lies on the line of the shot, past the part but not past the wall. With
  // `fuerza` 1.5 and the part 4 metres away, a wall at 8 puts it at 5.5, and a wall at 5 puts it
  // at 5.
  const float beyond = to_part + fuerza > wall->distance ? distance(posicion_hueso, wall->point) : fuerza;
  joint->object().set_position(line.at(to_part + beyond));
  joint->spring = spring;
  joint->connected = get<Body>();
  after(throw_seconds, [this] { desenganchar(); });
}

void DispararRigidbody::desenganchar() {
  // Only the connection goes; the spring's object stays for the next shot.
  if (joint) joint->connected = nullptr;
}

void DragRigidbody::on_create() {
  controlador = find<FP_Controller>();
}

void DragRigidbody::on_start() {
  if (GoogleIntegration::Instance) {
    GoogleIntegration::Instance->UnlockShootFirst();
    log::info("достижение shoot");
  }
  const Ref<Body> enemyRigidbody = get<Body>();
  if (!enemyRigidbody) return log::warning("У объекта {} нет твердого тела.", object().name());
  enemyRigidbody->add_impulse(normalized(axis::back + axis::up) * pushForce);
  set_enabled(LAIK, false);
}

void DragRigidbody::on_frame() {
  // `esta_arrastrando` keeps a second `drag` from starting over the first. Until a loose part is
  // found, the search is made again every frame.
  if (!arrastrar || esta_arrastrando) return;
  const Ref<Object> view = camera ? camera : find_tagged(tag::MainCamera);
  if (!view) return log::error("Камера не найдена!");
  // The part that is dragged is the one in the middle of the view at this moment, not the one
  // recorded in `hueso_en_mano`.
  const auto hit = physics::raycast({view->position(), view->forward()}, longest_reach, layer::Hueso);
  const Ref<Body> part = hit ? hit->collider->body() : nullptr;
  if (!part || part->kinematic()) return;
  part->add_impulse(-hit->normal * pushForce);

  if (!m_SpringJoint) m_SpringJoint = Object::create("Grip").add<SpringJoint>();
  m_SpringJoint->object().set_position(hit->point);
  m_SpringJoint->spring = 50;
  m_SpringJoint->damper = 5;
  m_SpringJoint->connect_here(*part);
  start(drag(part, view));
}

// Holds the part in front of the view until `arrastrar` is cleared. The part's damping and the
// walking speed are kept in locals and put back after the loop, so the sequence must be left to
// run out: stopped from outside, it would leave the player slow and `esta_arrastrando` set.
Sequence DragRigidbody::drag(Ref<Body> part, Ref<Object> view) {
  esta_arrastrando = true;
  const float walk_speed = controlador->walkSpeed;
  const float linear_damping = std::exchange(part->linear_damping, 10.0F);
  const float angular_damping = std::exchange(part->angular_damping, 5.0F);
  while (arrastrar) {
    // Written anew each frame, so that a change of speed made elsewhere does not last while he
    // drags.
    controlador->walkSpeed = dragging_walk_speed;
    m_SpringJoint->object().set_position(holding_point(*view));
    co_await next_frame();
  }
  part->linear_damping = linear_damping;
  part->angular_damping = angular_damping;
  m_SpringJoint->connected = nullptr;
  esta_arrastrando = false;
  controlador->walkSpeed = walk_speed;
}

// Keeps the part low, so that it is dragged and not carried. With the floor at 0, the camera at
// 1.7 and a level view, the point comes down from 1.7 to 1.2. Where no floor is found within 10
// metres below, its height is taken as 0.
Vec3 DragRigidbody::holding_point(const Object& view) const {
  const auto floor = physics::raycast({view.position(), axis::down}, 10, layer::PisoAgente);
  const float floor_height = floor ? floor->point.y : 0;
  Vec3 point = view.position() + view.forward() * distancia;
  if (std::abs(point.y - floor_height) > highest_hold) point.y = floor_height + highest_hold;
  return point;
}

}  // namespace encerrado
