/*
 * Switches, moves, turns and destroys scene objects, either as the scene starts or when something
 * enters a volume. Most pieces stand alone and keep their state in a flag or two. Two work as a
 * pair: TriggerObjectActivator replaces the list of the TimedObjectActivator on its own object and
 * then starts it, and each entry waits out its delay in a sequence of its own. Teleporters also
 * work together, each marking the other before it moves a traveller.
 */
#include "game/scripted/scene_utilities.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/core.h"
#include "engine/core/log.h"
#include "engine/core/search.h"
#include "engine/core/stage.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/contact.h"
#include "engine/physics/queries.h"
#include "engine/platform/preferences.h"
#include "engine/render/renderer.h"
#include "game/services/google_integration.h"
#include "game/tags.h"

namespace encerrado {
namespace {

// The names must stand in the order of the enum, as its value is the index: Destroy is 2 and gives
// the third name. A value past the end makes at() throw.
std::string_view action_name(TimedObjectActivator::Action action) {
  static constexpr std::array names{"Activate", "Deactivate", "Destroy", "ReloadLevel", "Call"};
  return names.at(static_cast<std::size_t>(action));
}

/// What goes through a teleporter.
bool can_travel(const Object& object) {
  // The list leaves out the psychopath's tag, so a teleporter does not move him.
  return std::ranges::any_of(std::array{tag::Untagged, tag::Jugador, tag::Bucket, tag::Object},
                             [&](std::string_view tag) { return object.has_tag(tag); });
}

}  // namespace

// The timed list.

void TimedObjectActivator::on_create() {
  for (const Entry& entry : entries.entries) {
    // A target is needed even for a reload, which makes no other use of it: an entry without one
    // is skipped whatever its action.
    if (!entry.target) continue;
    if (entry.action == Action::Destroy) entry.target->destroy_after(entry.delay);
    if (entry.action == Action::ReloadLevel) start(ReloadLevel(entry));
  }
  created_ = true;
  start_switches();
}

void TimedObjectActivator::on_enable() {
  // The first switching on is the creation's own.
  if (created_) start_switches();
}

void TimedObjectActivator::on_disable() {
  activateCoroutine.stop();
  deactivateCoroutine.stop();
}

void TimedObjectActivator::start_switches() {
  // Needed because this is also reached by plain calls, from on_create and from HandleActions
  // through on_enable, and not just when the component is switched on.
  if (!enabled() || !object().active()) return;
  for (const Entry& entry : entries.entries) {
    if (!entry.target) continue;
    if (entry.action == Action::Activate) activateCoroutine = start(Activate(entry));
    if (entry.action == Action::Deactivate) deactivateCoroutine = start(Deactivate(entry));
  }
}

// The entry is taken by value because the sequence outlives the loop that starts it, and
// HandleActions may clear the list during the wait. The target and the enabled state are tested
// after the delay, since either may have changed by then.
Sequence TimedObjectActivator::Activate(Entry entry) {
  co_await seconds(entry.delay);
  if (!entry.target || !enabled()) co_return;
  entry.target->set_active(true);
  log::info("Activated {0} after {1} seconds.", entry.target->name(), entry.delay);
}

Sequence TimedObjectActivator::Deactivate(Entry entry) {
  co_await seconds(entry.delay);
  if (!entry.target || !enabled()) co_return;
  entry.target->set_active(false);
  log::info("Deactivated {0} after {1} seconds.", entry.target->name(), entry.delay);
}

Sequence TimedObjectActivator::ReloadLevel(Entry entry) {
  co_await seconds(entry.delay);
  stage::load(stage::current());
}

// The volume that feeds it.

void TriggerObjectActivator::on_create() {
  timedObjectActivator = get<TimedObjectActivator>();
  if (!timedObjectActivator) log::error("TimedObjectActivator not found on this object!");
}

void TriggerObjectActivator::on_trigger_enter(Collider& other) {
  // Comes before the tags are read, so that an object already on its way out sets nothing off.
  if (other.owner().doomed()) {
    log::warning("A destroyed collider entered the trigger.");
    return;
  }
  if (other.has_tag(tag::Jugador) && enableJugadorActions) {
    HandleActions(other, tag::Jugador);
  } else if (other.has_tag(tag::Psicopata) && enablePsicopataActions) {
    HandleActions(other, tag::Psicopata);
  }
}

// Replaces the activator's list with this volume's own, so entries from an earlier visit are not
// started again. An action without a target is left out with a warning, and the rest still go in.
void TriggerObjectActivator::HandleActions(Collider& /*other*/, std::string_view tag) {
  if (!timedObjectActivator) {
    log::error("TimedObjectActivator is null or not properly initialized!");
    return;
  }
  std::vector<TimedObjectActivator::Entry>& list = timedObjectActivator->entries.entries;
  list.clear();
  for (const TimedObjectActivator::Entry& action : triggerActions) {
    if (!action.target) {
      log::warning("Skipping action with null target. Tag: {}", tag);
      continue;
    }
    // The vector is moved in and moved back, so adding an entry does not copy those already there.
    list = AddEntryToArray(std::move(list), action);
    log::info("Action added: {0}, Action: {1}, Delay: {2}, Tag: {3}", action.target->name(), action_name(action.action),
              action.delay, tag);
  }
  timedObjectActivator->set_enabled(true);
  // Called directly so that the switches start even if the activator was enabled already.
  timedObjectActivator->on_enable();
}

std::vector<TimedObjectActivator::Entry> TriggerObjectActivator::AddEntryToArray(
    std::vector<TimedObjectActivator::Entry> array, TimedObjectActivator::Entry entry) {
  array.push_back(entry);
  return array;
}

// Meshes on entry.

void TriggerMeshController::on_player_enter(Collider& /*player*/) {
  playerInsideTrigger = true;
  // Toggles still running from an earlier entry are stopped first, or they could go on setting the
  // same meshes alongside the new ones.
  for (Task& running : ongoingCoroutines) running.stop();
  ongoingCoroutines.clear();
  const auto toggle_all = [this](const std::vector<MeshRendererList>& lists, bool visible) {
    for (const MeshRendererList& list : lists) {
      for (const Ref<Object>& shown : list.objects) {
        if (shown) ongoingCoroutines.push_back(start(ToggleMeshRenderer(shown, visible, delay)));
      }
    }
  };
  toggle_all(enabledLists, playerInsideTrigger);
  toggle_all(disabledLists, !playerInsideTrigger);
}

// A mesh is either drawn or not, so the tween only decides when it flips: from 0 to 1 it comes on
// once t passes 0.5, and from 1 to 0 it goes off at 0.5. One that is already as wanted stays as it
// is. The renderer is tested again at each step, as it may go away during the tween.
Sequence TriggerMeshController::ToggleMeshRenderer(Ref<Object> object, bool targetVisible, float duration) {
  const Ref<MeshRenderer> renderer = object ? object->get<MeshRenderer>() : nullptr;
  if (!renderer) co_return;
  const float from = renderer->enabled() ? 1.0F : 0.0F;
  const float to = targetVisible ? 1.0F : 0.0F;
  co_await tween(duration, [renderer, from, to](float t) {
    if (renderer) renderer->set_enabled(std::lerp(from, to, t) > 0.5F);
  });
}

// Meshes in turn.

void SmoothObjectVisibility::on_player_enter(Collider& /*player*/) {
  playerInsideTrigger = true;
  start(EnableGridRendering());
}

// Each list is awaited before the next begins. With two lists of three meshes and 0.1 s between
// them, the first list shows at about 0, 0.1 and 0.2 s and the second at 0.3, 0.4 and 0.5 s.
Sequence SmoothObjectVisibility::EnableGridRendering() {
  for (const Refs<MeshRenderer>& renderers : enableLists) co_await EnableObjectWithDelay(renderers);
}

Sequence SmoothObjectVisibility::DisableGridRendering() {
  for (const Refs<MeshRenderer>& renderers : disableLists) co_await DisableObjectWithDelay(renderers);
}

Sequence SmoothObjectVisibility::EnableObjectWithDelay(Refs<MeshRenderer> renderers) {
  return switch_in_turn(std::move(renderers), true);
}

Sequence SmoothObjectVisibility::DisableObjectWithDelay(Refs<MeshRenderer> renderers) {
  return switch_in_turn(std::move(renderers), false);
}

// Holds its own copy of the list for as long as it runs. The wait follows each mesh, the last one
// included, which spaces one list from the next.
Sequence SmoothObjectVisibility::switch_in_turn(Refs<MeshRenderer> renderers, bool on) {
  for (const Ref<MeshRenderer>& renderer : renderers) {
    set_enabled(renderer, on);
    co_await seconds(smoothingSpeed);
  }
}

// The pair of volumes.

void Teleporter::on_trigger_enter(Collider& other) {
  Object& traveller = other.owner();
  // Stands ahead of the travel test, so it does not depend on whether the player is then moved.
  if (traveller.has_tag(tag::Jugador)) {
    if (GoogleIntegration::Instance) GoogleIntegration::Instance->UnlockOopsAwkwardMoment();
    log::info("разблокировка упс..неловко вышло");
  }
  if (!can_travel(traveller) || teleported || !destination) return;
  // The other volume is marked before the move: the arrival there counts as an entry, and without
  // the mark it would send the traveller straight back. Its on_trigger_exit takes the mark off.
  destination->teleported = true;
  traveller.set_position(destination->object().position());
}

void Teleporter::on_trigger_exit(Collider& other) {
  if (can_travel(other.owner())) teleported = false;
}

// The cone.

void FieldOfView::on_start() {
  _transform = object();
  Screamer = find_tagged(tag::Screamer);
  start(FOVRoutine());
}

Sequence FieldOfView::FOVRoutine() {
  while (true) {
    // The wait comes first, so canSeePlayer stays false for the first 0.2 s and may later be up to
    // one interval old.
    co_await seconds(check_every);
    FieldOfViewCheck();
  }
}

// Goes through three tests, and failing one clears canSeePlayer: something within the radius,
// inside the cone, and nothing in between. Only the first collider found is looked at.
void FieldOfView::FieldOfViewCheck() {
  const Vec3 eye = object().position();
  const Refs<Collider> near = physics::overlap_sphere(eye, radius, targetMask, Triggers::hit);
  if (near.empty() || !near.front()) {
    canSeePlayer = false;
    return;
  }
  const Vec3 towards = near.front()->owner().position() - eye;
  // A target at the eye itself has no direction, and normalizing so short a vector would divide by
  // almost zero.
  _directionToTarget = length(towards) < 0.00001F ? Vec3{0} : normalized(towards);
  // The angle is measured from the middle of the cone, hence the half: a cone of 90 degrees sees
  // less than 45 to either side.
  if (angle_between(object().forward(), _directionToTarget) >= angle / 2) {
    canSeePlayer = false;
    return;
  }
  _distanceToTarget = distance(eye, near.front()->owner().position());
  // The ray ends at the target's distance, so a wall behind the target does not hide it.
  canSeePlayer = !physics::raycast({eye, _directionToTarget}, _distanceToTarget, obstructionMask);
  if (canSeePlayer && animator) animator->play("Screamer");
}

// The first run.

void OneTimeActivation::on_start() {
  if (preferences::get_int(ActivationKey) == 1) {
    log::info("OneTimeActivation: уже активирован ранее, выключаем скрипт.");
  } else {
    log::info("OneTimeActivation: первый запуск, выполняем активацию.");
    if (objectToActivate) {
      objectToActivate->set_active(true);
      log::info("Activated: {}", objectToActivate->name());
    }
    for (const Ref<Object>& switched_off : objectsToDeactivate) {
      if (!switched_off) continue;
      switched_off->set_active(false);
      log::info("Deactivated: {}", switched_off->name());
    }
    // Written after the switching, so a start that is broken off before this point does it all
    // again next time.
    preferences::set_int(ActivationKey, 1);
    preferences::save();
    log::info("OneTimeActivation: флаг сохранён.");
  }
  set_enabled(false);
}

// Volumes that act once.

void TriggerEvent::on_player_enter(Collider& /*player*/) {
  // The flag is set before the event is called, so a handler that leads back here does not call it
  // a second time.
  if (std::exchange(isPlayed, true)) return;
  triggerEvent();
}

void TriggerWatter::on_trigger_enter(Collider& other) {
  // The tag is tested first, and the short circuit leaves isPlayed alone for anything else. The
  // other way round, the player walking through would use up the bucket's one turn.
  if (!other.has_tag(tag::Bucket) || std::exchange(isPlayed, true)) return;
  triggerEvent();
}

void TeleportOnFall::on_player_enter(Collider& player) {
  // Only downward movement counts: at a vertical speed of -3 the player is put back, at 0 or 2 he
  // is not.
  if (!teleportPoint || !characterController || characterController->velocity().y >= 0) return;
  player.owner().set_position(teleportPoint->position());
}

void DestroyObjectsOnEnter::on_trigger_enter(Collider& other) {
  if (!other.has_tag(playerTag) || objectsToDelete.empty()) return;
  log::info("Объект с тегом '{}' вошел в триггер. Начинаю удаление объектов.", playerTag);
  for (const Ref<Object>& doomed : objectsToDelete) destroy(doomed);
  // The empty list is what makes this happen once, as the test at the top then returns.
  objectsToDelete.clear();
  hasBeenTriggered = true;
}

void DeleteOnCollision::on_start() {
  object().destroy_after(lifetime);
}

void DeleteOnCollision::on_trigger_enter(Collider& other) {
  if (other.has_tag(tag::Enemy)) touchedEnemyTrigger = true;
}

// Once the flag is set it stays set, so later contacts do not break the object and it lasts until
// its lifetime of 4 s is over.
void DeleteOnCollision::on_contact_enter(const Contact& contact) {
  const bool enemy_volume = contact.collider.is_trigger() && contact.collider.has_tag(tag::Enemy);
  if (!touchedEnemyTrigger && !enemy_volume) object().destroy();
}

// The one-line helpers.

void ToggleObjectsOnStart::on_start() {
  if (objectsToToggle.empty()) {
    log::warning("Массив объектов не назначен или пуст!");
    return;
  }
  for (const Ref<Object>& toggled : objectsToToggle) {
    if (toggled) {
      toggled->set_active(activateOnStart);
    } else {
      log::warning("Обнаружен null-объект в массиве!");
    }
  }
}

void event_start::on_start() {
  set_active(myEvent_on, true);
  set_active(myEvent_off, false);
}

void FunctionalityController::on_enable() {
  set_active(objectToControl, true);
}

void FunctionalityController::on_disable() {
  set_active(objectToControl, false);
}

void LookAtTarget::on_physics_step() {
  if (isActive && target) object().look_at(target->position());
}

void Mirar::on_frame() {
  if (!objetivo) return;
  const Vec3 towards = objetivo->position() - object().position();
  // With no distance between the two there is no heading to turn to, so the rotation is left as it
  // is.
  if (length(towards) < 0.00001F) return;
  // With suavidad at 0.1, a turn of 90 degrees has 81 left after one frame and 72.9 after two.
  object().set_rotation(slerp(object().rotation(), look_rotation(towards), suavidad));
}

void Posicionar::Copiar() {
  if (!objetivo) return;
  if (copiarPosicion) object().set_position(objetivo->position());
  if (copiarRotacion) object().set_rotation(objetivo->rotation());
}

void Guardado::on_create() {
  object().set_parent(padre);
  // Set after the parent, since local values are measured from it.
  object().set_local_position(posicion_local);
  object().set_local_euler(rotacion_local);
}

void AutoRotate::on_start() {
  if (YSpeed == 0) YSpeed = still_upright_speed;
}

void AutoRotate::on_frame() {
  const float step = clock::delta();
  // Multiplying on the right turns about the object's own axes and not its parent's. At 90 degrees
  // a second, a frame of 0.02 s adds 1.8 degrees.
  object().set_local_rotation(object().local_rotation() * from_euler(Vec3{XSpeed, YSpeed, ZSpeed} * step));
}

void MyScript::on_create() {
  myTransform = object();
}

void MyScript::on_start() {
  object().set_position(Vec3{0});
}

void SimplePush::on_start() {
  _rb = get<Body>();
  if (_rb) _rb->add_impulse({0, 0, -pushForce});
}

}  // namespace encerrado
