/*
 * Handles picking up, throwing and replenishing rocks. Taking a rock passes it to the manager,
 * which keeps it as currentRock and shows the fire button. The button or Space then empties the
 * hand, destroys the held rock and launches a new instance of the prefab from the camera. The
 * spawner works apart from this, on a random countdown, and limits itself by counting the objects
 * tagged Rock1.
 */
#include "game/arena/rocks.h"

#include "engine/core/search.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "game/player/cartera.h"
#include "game/player/controlador.h"
#include "game/player/objetos_en_mano.h"
#include "game/tags.h"

namespace encerrado {

void Rock::on_start() {
  rockManager = find<RockManager>();
}

void Rock::accion_general() {
  // The refusal comes before the base pick-up, so neither the hand nor the manager's currentRock
  // changes.
  if (Cartera::cartera && Cartera::cartera->objeto_en_mano.as<Rock>()) return;
  Objeto::accion_general();
  if (rockManager) rockManager->ActivateFireButton(this);
  ObjetosEnMano::activar_elemento(ObjetosEnMano::rock, "");
}

Objeto::HandModel Rock::hand_model() const {
  return {ObjetosEnMano::rock};
}

void RockManager::on_start() {
  if (fireButton) {
    fireButton->object().set_active(false);
    fireButton->clicked.add(*this, [this] { OnFireButtonClicked(); });
  }
  if (!playerCamera) playerCamera = Camera::main();
}

void RockManager::on_frame() {
  if (currentRock && input::pressed(Key::space)) OnFireButtonClicked();
}

void RockManager::ActivateFireButton(const Ref<Rock>& rock) {
  currentRock = rock;
  if (fireButton) fireButton->object().set_active(true);
}

void RockManager::OnFireButtonClicked() {
  if (fireButton) fireButton->object().set_active(false);
  // currentRock is emptied as it is read, so Space does nothing more until another rock is taken.
  if (const Ref<Rock> rock = std::exchange(currentRock, {})) {
    if (Controlador::controlador) Controlador::controlador->soltar_objeto();
    rock->object().destroy();
  }
  FireNewRock();
}

void RockManager::FireNewRock() {
  if (!playerCamera || !rockPrefab) {
    return log::error("Не могу выстрелить: не назначена КАМЕРА или ПРЕФАБ камня в RockManager!");
  }
  const Vec3 ahead = playerCamera->object().forward();
  Object& rock = rockPrefab.spawn({playerCamera->position() + ahead, look_rotation(ahead)});
  rock.set_tag(tag::Rock);
  Ref<Body> body = rock.get<Body>();
  if (!body) body = rock.add<Body>();
  // An impulse is divided by the body's mass: 25 gives a mass of 2 a speed of 12.5.
  body->add_impulse(ahead * throw_impulse);
}

void RockManager::on_trigger_enter(Collider& other) {
  if (other.object().has_tag(tag::Rock)) {
    log::info("Trigger detected: {}, Tag: {}", other.object().name(), other.object().tag());
  }
}

void RockSpawner::on_start() {
  draw_timer();
}

void RockSpawner::draw_timer() {
  timer = chance().range(spawnIntervalMin, spawnIntervalMax);
}

void RockSpawner::on_frame() {
  timer -= clock::delta();
  if (timer > 0) return;
  if (GetCurrentRockCount() < maxRocksOnScene) TrySpawnRock();
  // Drawn again even if no rock was laid, so a full arena or a failed search waits a whole new
  // interval.
  draw_timer();
}

int RockSpawner::GetCurrentRockCount() {
  return static_cast<int>(find_all_tagged(tag::Rock1).size());
}

void RockSpawner::TrySpawnRock() {
  // Points are drawn with repetition, so a clear one can be missed: with three points and one
  // clear, an even draw misses it in 8 of 27 searches. An empty list skips the loop and never
  // reaches pick().
  for (std::size_t attempt = 0; attempt < spawnPoints.size(); ++attempt) {
    const Ref<Object>& point = chance().pick(spawnPoints);
    if (!point || !IsSpawnPointClear(point->position())) continue;
    rockPrefab.spawn({point->position(), point->rotation()});
    return;
  }
  log::info("Нет свободных точек для спауна камня.");
}

bool RockSpawner::IsSpawnPointClear(Vec3 point) const {
  const Refs<Collider> near = physics::overlap_sphere(point, spawnRadius);
  return std::ranges::none_of(
      near, [](const Ref<Collider>& collider) { return collider && collider->object().has_tag(tag::Rock1); });
}

}  // namespace encerrado
