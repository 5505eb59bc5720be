/*
 * Runs a roaming monster as parallel loops that share the eye's isSee flag. The eye refreshes it
 * with a ray towards the player; the controller reads it to steer, set the speed and turn the
 * head, and the growl loop reads it before making a sound. The roaming sequence goes on choosing
 * waypoints meanwhile, and a sighting overrides its choice on the next frame. A stun clears the
 * flag and disables the agent and several objects until it ends.
 */
#include "game/psychopath/monster.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/queries.h"
#include "game/layers.h"

namespace encerrado {
namespace {

constexpr float warm_up = 2;
constexpr float roaming_speed = 1.3F;
constexpr float chasing_speed = 2.2F;
constexpr float running_from = 2;
constexpr float stun_seconds = 15;
constexpr std::size_t growls = 3;

Wait a_few_seconds() {
  return seconds(chance().range(2, 5));
}

}  // namespace

void enemyVisBehaivor::on_frame() {
  object().look_at(player->position());
  // Colliders on the Zona layer do not block the view. The nearest other collider decides: a wall
  // in front of the player clears isSee, while a ray that hits nothing leaves it as it was.
  const auto hit = physics::raycast({position(), object().forward()}, physics::unlimited, ~LayerMask{layer::Zona});
  if (!hit) return;
  isSee = hit->collider->has_tag(target_tag);
  if (isSee) log::info("ppp");
  const std::string_view fade = isSee ? "fadeIn" : "fadeOut";
  if (animSND->state() != fade) animSND->play(fade);
}

void monsterController::on_start() {
  agent = get<NavAgent>();
  start(roam());
}

Sequence monsterController::roam() {
  agent->set_destination(chance().pick(points)->position());
  co_await seconds(warm_up);
  while (true) {
    if (agent->remaining_distance() <= agent->stopping_distance) {
      co_await a_few_seconds();
      agent->set_destination(chance().pick(points)->position());
    }
    co_await seconds(1);
  }
}

void monsterController::on_frame() {
  if (input::pressed(Key::Q)) {
    start(stun());
    get<AudioSource>()->play_one_shot(stunSound);
    start(blow());
  }
  head->look_at((va->isSee ? pointPlayer : pointNotSee)->position());
  if (va->isSee) agent->set_destination(player->position());
  // The two speeds lie on either side of running_from, so the gait chosen below settles on a walk
  // at 1.3 and on a run at 2.2.
  agent->speed = va->isSee ? chasing_speed : roaming_speed;
  // stun() has already set the stunned gait, which the choice by speed would overwrite.
  if (isStunned) return;
  const float speed = length(agent->velocity());
  if (speed == 0) {
    show(Gait::idle);
  } else {
    show(speed < running_from ? Gait::walk : Gait::run);
  }
}

Sequence monsterController::blow() {
  // Played one after the other in the same frame, the blow would never be seen.
  _player->restart("stunHit");
  co_await until([this] { return _player->state() != "stunHit" || _player->finished(); });
  _player->play("idle");
}

Sequence monsterController::stun() {
  set_stunned(true);
  show(Gait::stunned);
  va->isSee = false;
  co_await seconds(stun_seconds);
  set_stunned(false);
}

void monsterController::set_stunned(bool stunned) {
  isStunned = stunned;
  agent->set_enabled(!stunned);
  set_active({chaseTheme, visObject, dieTrigger}, !stunned);
}

void monsterController::show(Gait gait) {
  anim->set_int("anim", static_cast<int>(gait));
}

void monsterAudio::Step() {
  get<AudioSource>()->play_one_shot(chance().pick(steps));
}

Sequence monsterAudio::growl() {
  co_await seconds(warm_up);
  while (true) {
    if (vis->isSee) {
      co_await a_few_seconds();
      // With two clips the draw is between those two; with five it is still among the first three.
      const int index = chance().index(std::min(growls, audioCues.size()));
      get<AudioSource>()->play_one_shot(audioCues.at(static_cast<std::size_t>(index)));
    }
    co_await seconds(1);
  }
}

}  // namespace encerrado
