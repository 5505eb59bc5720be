/*
 * Moves the child between rooms and keeps the camera, the ambient light and the black fade in
 * step. Door::Interact decides from the cut-scene, the lock and the quest whether a door only
 * speaks or opens. OpenDoor then fades to black, places the child, switches the rooms, gives the
 * camera the new RoomSettings and snaps it before fading out. Between doors the camera recomputes
 * its targets on each late frame and eases toward them.
 */
#include "game/side/room_camera.h"

#include <cmath>

#include "engine/physics/character_controller.h"
#include "engine/physics/queries.h"
#include "engine/render/environment.h"
#include "engine/ui/graphic.h"
#include "game/side/dialogue.h"
#include "game/side/quests.h"
#include "game/tags.h"

namespace encerrado {
namespace {

/// How far below the child the camera looks for the room it starts in.
constexpr float room_probe = 10;

}  // namespace

// The camera -----------------------------------------------------------------------------------------------------

void CustomCameraController::on_start() {
  if (!target) target = find_tagged(tag::Player);
  if (!target) {
    log::error("Камера не может найти цель!");
    return set_enabled(false);
  }
  // The starting room is the one whose floor lies under the child. A miss leaves
  // currentRoomSettings as it was.
  if (const std::optional<Hit> ground = physics::raycast(Ray{target->position(), axis::down}, room_probe)) {
    currentRoomSettings = ground->collider->object().get_in_parents<RoomSettings>();
  }
  SnapToTarget();
}

void CustomCameraController::UpdateTargetsFromCurrentState() {
  if (const RoomSettings* room = currentRoomSettings.get()) {
    targetHeight = room->cameraHeight;
    targetDistance = room->cameraDistance;
    targetAmbientColor = room->ambientColor;
    targetAmbientIntensity = room->ambientIntensity;
    targetCameraMode = room->cameraMode;
    return;
  }
  // With no room the camera's present state becomes its own target, so the wanted place keeps its
  // height and z and follows only in x. A camera at y 3 over a child at y 1 gets height 2, and
  // CalculatePosition adds that to 1 for y 3 again.
  targetHeight = position().y - target->position().y;
  targetDistance = position().z;
  targetCameraMode = CameraMode::Base;
  targetAmbientColor = environment().ambient_color;
  targetAmbientIntensity = environment().ambient_intensity;
}

// In Base a child at (2, 0, 3) with distance -10 and height 1.5 gives (2, 1.5, -10). In free look
// the distance runs back along the camera's own forward, so the result depends on its present
// rotation.
Vec3 CustomCameraController::CalculatePosition() const {
  const Vec3 at = target->position();
  if (targetCameraMode == CameraMode::FreeLook3D) {
    return at - object().forward() * targetDistance + axis::up * targetHeight;
  }
  // The distance is a place on the world's z, not an offset from the child.
  return {at.x, at.y + targetHeight, targetDistance};
}

Quat CustomCameraController::CalculateRotation(Vec3 from) const {
  if (targetCameraMode != CameraMode::FreeLook3D || from == target->position()) return object().rotation();
  return look_rotation(target->position() - from);
}

// Sweeps a ball from the child toward the wanted place and, on a hit, returns the ball's centre at
// the contact. With radius 0.3, a wall face at z -6 met head-on from z 0 gives z -5.7.
Vec3 CustomCameraController::HandleCollisions(Vec3 wanted) const {
  if (!handleCollisions) return wanted;
  const Vec3 from = target->position();
  const float reach = glm::length(wanted - from);
  if (reach <= 0) return wanted;
  const Ray ray{from, (wanted - from) / reach};
  if (const std::optional<Hit> hit = physics::sphere_cast(ray, cameraRadius, reach, collisionLayer, Triggers::ignore)) {
    return hit->point + hit->normal * cameraRadius;
  }
  return wanted;
}

void CustomCameraController::on_late_frame() {
  if (!target) return;
  UpdateTargetsFromCurrentState();
  const float dt = clock::delta();
  Environment& air = environment();
  // The share closes part of the gap: speed 2 and a 0.02 s frame give 4 percent. The clamp keeps a
  // long frame from overshooting, as speed 5 over 0.25 s would.
  const float light_share = clamp01(settingsChangeSpeed * dt);
  air.ambient_color = lerp(air.ambient_color, targetAmbientColor, light_share);
  air.ambient_intensity += (targetAmbientIntensity - air.ambient_intensity) * light_share;
  const Vec3 wanted = HandleCollisions(CalculatePosition());
  const Quat turned = CalculateRotation(position());
  object().set_position(position() + (wanted - position()) * clamp01(followSpeed * dt));
  object().set_rotation(slerp(object().rotation(), turned, clamp01(rotationSpeed * dt)));
}

// Jumps without easing or the wall sweep. The position is set first because the free-look rotation
// is computed from the place the camera has reached.
void CustomCameraController::SnapToTarget() {
  if (!target) return;
  UpdateTargetsFromCurrentState();
  object().set_position(CalculatePosition());
  object().set_rotation(CalculateRotation(position()));
  environment().ambient_color = targetAmbientColor;
  environment().ambient_intensity = targetAmbientIntensity;
}

// The fade -------------------------------------------------------------------------------------------------------

void TransitionManager::on_create() {
  if (!keep_first(Instance, *this)) return;
  if (fadeImage) fadeImage->set_alpha(0);
}

void TransitionManager::FadeIn(std::function<void()> onComplete) {
  fade_to(1, std::move(onComplete));
}

void TransitionManager::FadeOut() {
  fade_to(0, nullptr);
}

void TransitionManager::fade_to(float target, std::function<void()> onComplete) {
  // A new fade replaces the running one and starts from the alpha already reached, so turning back
  // halfway does not flash.
  fading_.stop();
  if (!fadeImage) {
    // With no image there is nothing to wait for, but the caller's work, such as a door's arrival,
    // must still happen.
    if (onComplete) onComplete();
    return;
  }
  fading_ = start([this, target, onComplete = std::move(onComplete)]() -> Sequence {
    Image& image = *fadeImage;
    image.takes_pointer = true;
    const float from = image.color.a;
    co_await tween(fadeSpeed, [&image, from, target](float t) { image.set_alpha(std::lerp(from, target, t)); });
    if (onComplete) onComplete();
    // The image takes the pointer from the start of either fade until the black is fully gone, so
    // it also does while the screen stays black.
    if (target == 0) image.takes_pointer = false;
  });
}

// The cut-scene flag ---------------------------------------------------------------------------------------------

void SceneStateManager::StartCutscene() {
  IsCutsceneActive = true;
  log::info("--- РЕЖИМ КАТ-СЦЕНЫ ВКЛЮЧЕН ---");
}

void SceneStateManager::EndCutscene() {
  IsCutsceneActive = false;
  log::info("--- РЕЖИМ КАТ-СЦЕНЫ ВЫКЛЮЧЕН ---");
}

void SceneStateManager::on_scene_loaded(std::string_view /*scene*/) {
  // A cut-scene belongs to the visit that ran it: one cut short by leaving must not hold the next visit's doors.
  IsCutsceneActive = false;
}

bool cutscene_active() {
  return SceneStateManager::Instance && SceneStateManager::Instance->IsCutsceneActive;
}

// The doors ------------------------------------------------------------------------------------------------------

void Door::on_start() {
  mainCamera_ = find<CustomCameraController>();
}

void Door::LockDoor() {
  isLocked = true;
  log::info("Дверь '{}' была заперта.", object().name());
}

void Door::UnlockDoor() {
  isLocked = false;
  log::info("Дверь '{}' была отперта.", object().name());
}

void Door::ShowDialogue(const DialogueLine& line, PlayerInteractor& interactor) {
  if (line.en.empty() || !DialogueManager::Instance) return;
  DialogueManager::Instance->StartDialogue({line}, &interactor);
}

void Door::Interact(PlayerInteractor& interactor) {
  if (cutscene_active()) return ShowDialogue(cutsceneLockedMessage, interactor);
  if (isLocked) {
    // has_item is false for an empty ID, so a locked door with no item set waits for UnlockDoor.
    if (!has_item(requiredItemID)) return ShowDialogue(lockedMessage, interactor);
    return UnlockWithItem(interactor);
  }
  // The first use starts the quest and says so; later uses get questLockedMessage until the bear
  // is in bed.
  if (isQuestDoor && !(QuestManager::Instance && QuestManager::Instance->isBearInBed)) {
    if (quest_active()) return ShowDialogue(questLockedMessage, interactor);
    if (QuestManager::Instance) QuestManager::Instance->isQuestActive = true;
    return ShowDialogue(questStartMessage, interactor);
  }
  OpenDoor(interactor);
}

// The lock is cleared and onUnlocked fires before the message plays, while the door opens only
// when it closes. The item stays in the collected set.
void Door::UnlockWithItem(PlayerInteractor& interactor) {
  log::info("Дверь '{}' открыта с помощью предмета '{}'.", object().name(), requiredItemID);
  isLocked = false;
  onUnlocked();
  if (!showUnlockDialogue || !DialogueManager::Instance) return OpenDoor(interactor);
  const Ref<Door> self = this;
  const Ref<PlayerInteractor> user = interactor;
  DialogueManager::Instance->StartDialogue(
      {unlockedMessage},
      [self, user] {
        if (self && user) self->OpenDoor(*user);
      },
      &interactor);
}

void Door::OpenDoor(PlayerInteractor& interactor) {
  // The child arrives at the other door's exit, so that one must be there too.
  if (!linkedDoor || !exitPoint || !linkedDoor->exitPoint) {
    log::error("Дверь {} не настроена!", object().name());
    return;
  }
  const Ref<PlayerController3D_WithSprites> child = interactor.get<PlayerController3D_WithSprites>();
  if (child) child->DisableControls();
  // What is needed after the fade is captured by value, so arrive does not reach back into this
  // door, whose room it may just have switched off.
  const auto arrive = [child, user = Ref{interactor}, arrival = linkedDoor->exitPoint, next = nextRoom,
                       left = currentRoom, camera = mainCamera_] {
    if (child) {
      const Ref legs = child->get<CharacterController>();
      set_enabled(legs, false);
      if (arrival) child->object().set_position(arrival->position());
      set_enabled(legs, true);
    }
    // Switching the body off and on tells nobody that it has left this door's volume, so let go of the door here:
    // otherwise the next use would take the child straight back.
    if (user) user->ForceClearInteraction();
    set_active(next, true);
    set_active(left, false);
    const Ref<RoomSettings> room = next ? next->get_in_children<RoomSettings>() : nullptr;
    // The child already stands at the exit, so the snap lands in the right place, and it comes
    // before FadeOut so that the black hides the jump. A room without RoomSettings leaves the
    // camera as it was.
    if (room && camera) {
      camera->SetCurrentRoom(room);
      camera->SnapToTarget();
    }
    if (TransitionManager::Instance) TransitionManager::Instance->FadeOut();
    if (child) child->EnableControls();
  };
  if (!TransitionManager::Instance) return arrive();
  TransitionManager::Instance->FadeIn(arrive);
}

}  // namespace encerrado
