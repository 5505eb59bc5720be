/*
 * Lets the player dig for the one right grave among several. `GraveManager` draws it,
 * `HintActivator` shows the hint with the same number, and a `Hole` compares its own number with
 * the draw when it is dug. Graves are numbered from 1 while the lists count from 0, so each
 * passage between them shifts by one. The right grave brings up its object; a wrong one lets out
 * gas, which the player survives once and which kills after that, as a stored preference
 * remembers. `PlayerConsequences` plays the survival, and `Shovel` goes back to its starting place
 * when it is let go.
 */
#include "game/house/graves.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/widget.h"
#include "game/flow/jugador.h"
#include "game/player/cartera.h"
#include "game/player/controlador.h"
#include "game/player/fp_camera_look.h"
#include "game/player/fp_controller.h"
#include "game/player/player_damage.h"
#include "game/services/achievement_tracker.h"

namespace encerrado {

void GraveManager::on_create() {
  // A second manager removes itself, so holes and hints all compare with one draw.
  if (Instance && Instance != this) return destroy(object());
  Instance = this;
}

void GraveManager::on_start() {
  draw();
}

void GraveManager::draw() {
  // Both this component's start and the hints call this, in either order; only the first call
  // draws, or the hint could name a grave that is no longer the right one.
  if (drawn_) return;
  drawn_ = true;
  if (graves.empty()) return log::error("Нет могил для управления!");
  for (std::size_t i = 0; i < graves.size(); ++i) {
    graves[i]->graveIndex = static_cast<int>(i) + 1;
    log::info("Могила {0} установлена с индексом {1}", i, i + 1);
  }
  const int drawn = chance().index(graves.size());
  // With four graves and a draw of 2, the right one is `graves[2]`, its number is 3, and the hint
  // shown is `textPodskazki[2]`.
  correctGrave = graves.at(static_cast<std::size_t>(drawn));
  correctIndex = drawn + 1;
  log::info("Верная могила: {0}", correctIndex);
}

void HintActivator::on_start() {
  if (!Instance) {
    Instance = this;
  } else if (Instance != this) {
    destroy(object());
  }
  for (const Ref<Object>& hint : textPodskazki) set_active(hint, false);
  // The hint names the draw, so the draw comes first whichever of the two starts first.
  if (GraveManager::Instance) {
    GraveManager::Instance->draw();
    correctIndex = GraveManager::Instance->correctIndex;
  }
  // Catches a list with fewer hints than graves as well as a number that was never drawn.
  if (correctIndex < 1 || correctIndex > static_cast<int>(textPodskazki.size())) {
    return log::error("Индекс {0} выходит за пределы списка!", correctIndex);
  }
  set_active(textPodskazki[static_cast<std::size_t>(correctIndex - 1)], true);
  log::info("Подсказка для могилы {0} активирована.", correctIndex);
}

bool Hole::right_grave() const {
  // Without a manager no grave is right, so each one dug gives off gas.
  return GraveManager::Instance && graveIndex == GraveManager::Instance->correctIndex;
}

void Hole::on_create() {
  Elemento::on_create();
  if (holeObject) holeRenderer = holeObject->get<Renderer>();
  if (!controlador) controlador = find<Controlador>();
}

void Hole::on_start() {
  if (!achievementTracker) achievementTracker = AchievementTracker::Instance;
}

void Hole::on_frame() {
  offer(holding<Shovel>() && !isDug);
}

void Hole::accion_general() {
  if (isDug || !holding<Shovel>()) return;
  set_enabled(controll, false);
  set_enabled(camera_look, false);
  if (controlador) controlador->soltar_objeto();
  // Set before the animation starts, so the grave cannot be dug a second time while the sequence
  // waits.
  isDug = true;
  if (Cartera::cartera->objeto_en_mano) {
    asignar_accion(Accion::SinAccion);
    log::info("Лопата выброшена из рук.");
    if (shovelObject) {
      shovelObject->set_active(false);
      log::info("Лопата деактивирована.");
    }
  }
  if (right_grave()) {
    if (achievementTracker) {
      achievementTracker->MarkHoleSolved();
      log::info("Верная яма! Ачивка засчитана.");
    } else {
      log::warning("AchievementTracker.Instance is null!");
    }
  }
  if (publicObjectToActivate) {
    publicObjectToActivate->set_active(true);
    log::info("Публичный объект активирован.");
  }
  start(DigHoleAnimation());
}

Sequence Hole::DigHoleAnimation() {
  const bool right = right_grave();
  if (holeObject) {
    const Vec3 start_at = holeObject->position();
    log::info("Начальная позиция: {0}", start_at);
    // Both sinks are measured from the starting position and do not add up: with 0.2 and 0.5 the
    // object ends 0.5 lower, not 0.7.
    holeObject->set_position(start_at + axis::down * first_sink);
    log::info("Позиция после первого смещения: {0}", holeObject->position());
    co_await seconds(dig_step_seconds);
    holeObject->set_position(start_at + axis::down * second_sink);
    log::info("Позиция после второго смещения: {0}", holeObject->position());
    co_await seconds(dig_step_seconds);
  } else {
    // With nothing to sink, the dig still takes the same time.
    co_await seconds(2 * dig_step_seconds);
  }
  // Waited for, so the grave's cover and the shovel stay as they are until the gas has run its
  // course.
  if (!right) co_await ActivateWrongGraveEffect();
  if (holeRenderer) {
    holeRenderer->set_enabled(false);
    log::info("Рендеринг отключен");
    // Sits inside the renderer's check: the object comes up only from a grave whose `holeObject`
    // has a renderer.
    if (right && objectToActivate && spawnPoint) {
      objectToActivate->set_position(spawnPoint->position()).set_active(true);
      log::info("Объект {0} перемещен в точку: {1} и активирован.", objectToActivate->name(), spawnPoint->position());
    }
  }
  if (shovelObject) {
    shovelObject->set_active(true);
    log::info("Лопата активирована.");
    set_enabled(controll, true);
    set_enabled(camera_look, true);
  }
}

Sequence Hole::ActivateWrongGraveEffect() {
  if (pla_da) pla_da->GasPreDie();
  Ref<Object> gas;
  if (particlePrefab) gas = particlePrefab.spawn({spawnPoint ? spawnPoint->position() : position(), Quat{1, 0, 0, 0}});
  const Ref<ParticleSystem> particles = gas ? gas->get<ParticleSystem>() : Ref<ParticleSystem>{};
  if (particles) particles->play();
  // The preference is read before it is written. At 0 the player survives and it becomes 1; the
  // next wrong grave finds 1 and kills. It is saved at once, so it also holds after the game is
  // restarted.
  if (preferences::get_int(consequences_key) != 0) {
    co_await seconds(deadly_gas_seconds);
    if (player) {
      player->dead_player(true);
    } else {
      log::warning("Игрок не назначен!");
    }
  } else {
    if (playerConsequences) {
      playerConsequences->ExecuteConsequences();
    } else {
      log::warning("Не назначен скрипт последствий!");
    }
    preferences::set_int(consequences_key, 1);
    preferences::save();
  }
  // The gas is destroyed only after its particles have had their full duration; without particles
  // it goes straight away.
  if (particles) co_await seconds(particles->duration);
  destroy(gas);
}

void PlayerConsequences::ExecuteConsequences() {
  // Started and not waited for, so the grave that called it goes on to store the preference while
  // the player is still out.
  start(wake_up());
}

Sequence PlayerConsequences::wake_up() {
  set_active(objectToActivate, true);
  set_active(location, true);
  co_await seconds(out_seconds);
  if (animator) animator->set_trigger("Stand");
  if (publicCamera) publicCamera->far_plane = 35;
  if (!playerObject) co_return;
  // The player is moved before the controller and the look are switched on below, so the rising
  // happens at the new place and ends before they can walk.
  playerObject->set_position(newPosition).set_rotation(from_euler(newRotation));
  co_await seconds(rising_seconds);
  set_enabled(fpController, true);
  set_enabled(fpCameraLook, true);
  // The gas laid the player down as if dead: awake, wounds count again.
  if (const Ref wounds = playerObject->get<PlayerDamage>()) wounds->isDead = false;
  set_active(timeline_return, true);
  set_enabled(cavnas_main, true);
  set_active(time_line_gas, false);
}

void Shovel::on_create() {
  Objeto::on_create();
  // Remembered for `accion_secundaria`, which puts the shovel back here.
  initialPosition = position();
  initialRotation = object().rotation();
}

// Letting go does not drop the shovel where the player stands: it returns to its first pose,
// whatever the flag says. A call while something else is in the hand does nothing.
void Shovel::accion_secundaria(bool /*expulsarHaciaAdelante*/) {
  if (Cartera::cartera->objeto_en_mano != this) return;
  Cartera::cartera->objeto_en_mano = {};
  ObjetosEnMano::vaciar_manos();
  // Taken off its parent first, so that it no longer follows the hand once it is back in its
  // place.
  object().set_parent(nullptr).set_position(initialPosition).set_rotation(initialRotation);
  if (rb) {
    // Kinematic and without gravity, it stays in that pose and does not fall or get pushed away.
    rb->set_kinematic(true);
    rb->set_gravity(false);
  }
  object().set_active(true);
  log::info("Лопата возвращена на исходное место.");
}

}  // namespace encerrado
