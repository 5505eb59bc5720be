/*
 * Moves the player's capsule. on_frame reads the input, checks the headroom and fits the capsule
 * and buttons to it; on_physics_step turns the stored input into a velocity and moves the
 * controller. Each move sets grounded, which decides whether the next step steers afresh or keeps
 * its vertical speed. on_controller_hit records the contact point, which the slide and the landing
 * sound rely on, and the surface tag, which picks the footsteps.
 */
#include "game/player/fp_controller.h"

#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "game/layers.h"
#include "game/player/fp_footsteps.h"
#include "game/player/touch_controls.h"
#include "game/player/vista.h"

namespace encerrado {
namespace {

/// Presses the body to the ground, so that it does not skip down a slope.
constexpr float antiBumpFactor = 0.75F;
// About 1/√2, so that two full axes together give a length of 1 and not 1.41.
constexpr float diagonal_factor = 0.7071F;
constexpr float fastest_push = 2;

}  // namespace

void FP_Controller::on_create() {
  controller = get<CharacterController>();
  playerInput = get<FP_Input>();
  footSteps = get<FP_FootSteps>();
  defaultHeight = controller->height();
}

void FP_Controller::on_start() {
  speed = walkSpeed;
  contactPoint = position();
  JumpLandSource = object().add<AudioSource>();
  crouch = false;
}

void FP_Controller::on_frame() {
  if (!canControl) return;
  read_input();
  const bool can_stand = CanStand();
  // Only where the jump can happen: on the ground, with the body free to move.
  const bool can_jump = canJump && grounded && done == 2 && jumpTimer >= antiBunnyHopFactor;
  // Several frames can pass before the physics step that jumps, so jump_sounded_ holds the sound
  // to one until the next contact.
  if (jump && can_jump && !jump_sounded_ && can_stand) {
    PlaySound(footSteps->jumpSound, *JumpLandSource);
    jump_sounded_ = true;
  }
  // Stays set until the next contact, so short drops land without a sound.
  if (distance(position(), contactPoint) > 2) far_from_ground_ = true;
  isCrouching = crouch && canCrouch;
  if (grounded && (isCrouching || can_stand)) resize_capsule();
  if (!botonDrop) return;
  const bool room_to_stand = !crouch || can_stand;
  set_active(botonDrop, room_to_stand);
  // Though what is in reach under a low ceiling can still be used, as the duct's hatch must be.
  set_active(botonAction, room_to_stand || (Vista::vista && Vista::vista->obtener_elemento() >= 0));
}

void FP_Controller::read_input() {
  if (playerInput->UseMobileInput) {
    run = playerInput->Run();
    jump = playerInput->Jump();
    inputX = playerInput->MoveInput().x;
    // Holding run goes ahead at a run with the stick at rest, and no faster with the stick pushed forward too.
    inputZ = std::min(playerInput->MoveInput().z + (run && canRun && !isCrouching ? 1.0F : 0.0F), 1.0F);
    return;
  }
  const Vec2 axes = input::movement_axes();
  inputX = axes.x;
  inputZ = axes.y;
  enMovimiento = axes != Vec2{0};
  run = input::held(runKey);
  jump = input::held(jumpKey);
  input::capture_pointer(esconderCursor);
}

void FP_Controller::resize_capsule() {
  // A capsule cannot be lower than its two end caps.
  const float minCrouchHeight = std::max(crouchHeight, controller->radius() * 2);
  const float height = isCrouching ? minCrouchHeight : defaultHeight;
  if (controller->height() == height) return;
  // The lerp alone would only draw near the height, so the last 0.001 is jumped to let the
  // equality test above end the work.
  const float t = std::abs(controller->height() - height) < 0.001F ? 1 : clock::delta() * 15;
  // The centre moves by a fifth of the change in height: from 2 down to 1 it ends at -0.2.
  controller->set_centre(lerp(controller->centre(), axis::up * (height - defaultHeight) / 5.0F, t));
  controller->set_height(lerp(controller->height(), height, t));
}

Vec3 FP_Controller::wish() const {
  const float inputModifyFactor = inputX != 0 && inputZ != 0 ? diagonal_factor : 1;
  return object().rotation() * Vec3{inputX, 0, inputZ} * inputModifyFactor;
}

Vec3 FP_Controller::slide_direction() const {
  const LayerMask ground = physics::layers_colliding_with(object().layer());
  const float rayDistance = defaultHeight * 0.68F + controller->radius();
  auto hit = physics::raycast({position(), axis::down}, rayDistance, ground, Triggers::ignore);
  // With nothing close beneath the centre, as at an edge, the ground is looked for under the last
  // contact point.
  if (!hit) hit = physics::raycast({contactPoint + axis::up, axis::down}, physics::unlimited, ground, Triggers::ignore);
  if (!hit || angle_between(hit->normal, axis::up) <= controller->slope_limit - 0.1F) return Vec3{0};
  // Flipping the normal's height and removing the part along the normal leaves the way down the
  // surface. A normal of (0.8, 0.6, 0) gives (0.8, -0.6, 0), a dot product of 0.28, and (0.6,
  // -0.8, 0) once normalized.
  const Vec3 downhill{hit->normal.x, -hit->normal.y, hit->normal.z};
  return normalized(downhill - hit->normal * dot(downhill, hit->normal));
}

void FP_Controller::steer_on_ground() {
  speed = run && canRun ? runSpeed : walkSpeed;
  if (isCrouching || !CanStand()) speed = crouchSpeed;

  const Vec3 slide = CanSlide() ? slide_direction() : Vec3{0};
  // A slide takes control away, and since this is only set on the ground, it also rules out
  // steering in the air after sliding off an edge.
  playerControl = slide == Vec3{0};
  moveDirection = playerControl ? (wish() + axis::down * antiBumpFactor) * speed : slide * slideSpeed;

  // The timer advances only while the key is up, so a held key jumps once and must be released on
  // the ground first.
  if (!jump) {
    jumpTimer = std::min(jumpTimer + 1, antiBunnyHopFactor);
  } else if (canJump && jumpTimer >= antiBunnyHopFactor) {
    moveDirection.y = jumpForce;
    jumpTimer = 0;
  }
}

void FP_Controller::on_physics_step() {
  if (grounded) {
    steer_on_ground();
  } else if (airControl && playerControl) {
    // Replaces the horizontal motion but keeps the vertical speed, or jumps and falls would be cut
    // short.
    moveDirection = wish() * speed + axis::up * moveDirection.y;
  }
  if (done != 2) {
    // Frozen: not even a move of nothing, which would push the body out of what it overlaps.
    moveDirection = Vec3{0};
    return;
  }
  // Gravity changes the velocity and the velocity changes the position, so the step's length is
  // applied in both lines.
  moveDirection += axis::down * gravity * clock::delta();
  grounded = controller->move(moveDirection * clock::delta()).below;
}

void FP_Controller::on_controller_hit(const ControllerHit& hit) {
  if (!grounded && far_from_ground_) PlaySound(footSteps->landSound, *JumpLandSource);
  far_from_ground_ = jump_sounded_ = false;
  contactPoint = hit.point;
  surfaceTag = hit.collider.object().tag();

  const Ref body = hit.collider.body();
  if (!hit.collider.has_tag("Cardboard") || !body || body->kinematic()) return;
  const float push = std::min(speed, fastest_push);
  const Vec3 pushed = body->velocity() + normalized(horizontal(hit.move_direction)) * push;
  // Caps the whole velocity, so repeated contacts do not build up speed: a box at 2 pushed by 2
  // the same way stays at 2.
  body->set_velocity(normalized(pushed) * std::min(length(pushed), push));
}

bool FP_Controller::CanStand() const {
  // Measured from the capsule's centre. A standing height of 2 also gives 1.2.
  const float headroom = crouch ? 1.2F : controller->height() * 0.5F + 0.2F;
  return !physics::raycast({object().to_world(controller->centre()), axis::up}, headroom, layer::Estatico);
}

bool FP_Controller::CanSlide() const {
  return length(horizontal(controller->velocity())) < walkSpeed / 2;
}

void FP_Controller::CancelCrouch() {
  // Skips the easing of resize_capsule() and leaves the centre at zero, where a standing capsule
  // settles anyway.
  if (!std::exchange(crouch, false)) return;
  controller->set_height(defaultHeight);
  controller->set_centre(Vec3{0});
}

void FP_Controller::PlaySound(const Sound& clip, AudioSource& source) {
  if (clip) source.play(clip);
}

}  // namespace encerrado
