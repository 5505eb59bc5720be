/*
 * Runs the game's scripted scares as separate components that share no members. The tap easter egg
 * and the apparition are timed sequences: an event starts them, and they wait between steps while
 * frames go on. Both keep their progress in the preferences, one as a lasting flag and the other
 * as a count that starts again from zero. The remaining components answer one event by playing an
 * animation or a timeline, or by loading a scene.
 */
#include "game/effects/scares.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/physics/queries.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/services/google_integration.h"

namespace encerrado {
namespace {

// Kept in the preferences rather than in a member, so that separate `efs` objects read and raise
// the same count.
constexpr std::string_view apparitions_key = "Jugador";
constexpr int most_apparitions = 3;
constexpr int bad_scene_index = 4;

}  // namespace

void DorvTapHandler::on_start() {
  isPermanentlyDisabled = preferences::get_flag(EasterEggSaveKey);
  if (!isPermanentlyDisabled) set_enabled(scriptToEnable, false);
}

void DorvTapHandler::on_collider_pressed() {
  if (isPermanentlyDisabled) return;
  // The tap is counted inside this call's arguments, so the line cannot be dropped as mere
  // logging. With `requiredTaps` at 25, the 25th tap starts the scare.
  log::info("Dorv tapped: {} / {}", ++currentTaps, requiredTaps);
  if (currentTaps >= requiredTaps) start(jumpscare());
}

Sequence DorvTapHandler::jumpscare() {
  log::info("EASTER EGG TRIGGERED!");
  // Set before the first wait, so that taps during the scare return early in
  // `on_collider_pressed`. Saving here also keeps the egg spent if the game is closed before the
  // sequence ends.
  isPermanentlyDisabled = true;
  preferences::set_flag(EasterEggSaveKey, true);
  preferences::save();

  // Put back where it sat on whatever carries it: the player may have walked on meanwhile.
  const Pose before = mainCamera->object().local_pose();
  set_enabled(cameraControllerScript, false);
  set_enabled(scriptToEnable, true);
  object().get_or_add<AudioSource>().play_one_shot(jumpscareSound);
  if (zoomTarget) mainCamera->object().set_pose(zoomTarget->pose());
  co_await seconds(1);
  mainCamera->object().set_local_pose(before);
  set_enabled(scriptToEnable, false);
  set_enabled(cameraControllerScript, true);
  Achievment();
}

void DorvTapHandler::Achievment() {
  if (!GoogleIntegration::Instance) return;
  GoogleIntegration::Instance->Unlock25Frame();
  log::info("достижение 25 кадр");
}

void efs::on_start() {
  for (const auto& sprite : spr) sprite->set_enabled(false);
  if (spr.empty()) {
    object().destroy();
  } else {
    chosen_ = chance().pick(spr);
  }
  preferences::set_int(apparitions_key, 0);
}

void efs::on_trigger_stay(Collider& other) {
  // The sprite's own enabled state marks an apparition in progress: `appear` turns it on, and
  // later calls for the same stay then stop here.
  if (!chosen_ || chosen_->enabled() || !other.has_tag("ggg")) return;
  if (preferences::get_int(apparitions_key) < most_apparitions) start(appear());
}

// With `lifeTime` at 1 the sprite shows for about two seconds: one in which `ag` makes `on_frame`
// turn the target towards it, and one more in which the target is free again.
Sequence efs::appear() {
  chosen_->set_enabled(true);
  ag = true;
  co_await seconds(1);
  ag = false;
  co_await seconds(lifeTime);
  // Counted as the apparition leaves. Once the count has gone from 0 to 3, `on_trigger_stay`
  // starts no more.
  preferences::set_int(apparitions_key, preferences::get_int(apparitions_key) + 1);
  object().destroy();
}

void efs::on_frame() {
  if (ag) target->look_at(position());
  const Quat before = object().rotation();
  const Quat facing = look_rotation(target->position() - position());
  object().set_rotation({facing.w, before.x, facing.y, before.z});
}

void screamer::on_player_enter(Collider& /*player*/) {
  if (!std::exchange(isPlayed, true)) animator->play("screamer");
}

void RayScreamer::on_start() {
  if (!speredi) return;
  const Vec3 eye = CameraTransform->position();
  // Tested once, at the start. The ray must reach the screamer within `max_ray_length`, and what
  // it hits must carry the tag, so a hit on another object plays nothing.
  const auto hit = physics::raycast({eye, normalized(Screamer->position() - eye)}, max_ray_length);
  if (!hit) return;
  log::info("Hit");
  if (hit->object().has_tag(tag::Screamer)) animator->play("Screamer");
}

void RayScream::on_start() {
  if (!get<TimelineDirector>()) log::warning("TimelineDirector не найден на объекте {}", object().name());
}

void RayScream::ActivateTimeline() {
  if (const Ref director = get<TimelineDirector>()) director->play();
}

void RandomBadScene::on_start() {
  stage::load(bad_scene_index);
  log::info("Scene Loaded");
}

}  // namespace encerrado
