/*
 * Builds the player as a chain of objects, from the body through head, neck and camera to the
 * hands, and attaches the behaviours to them. build_player makes the upper links, then add_eyes,
 * add_legs and add_life run in that order: the legs need the camera, and the life needs the walk
 * and the look that the legs make. The HUD must be built already, because its widgets are handed
 * to the behaviours here.
 */
#include "scenes/player/player_rig.h"

#include "art/clips/view_animations.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "game/effects/camera_filters.h"
#include "game/effects/horror_effect.h"
#include "game/effects/post_processing.h"
#include "game/flow/jugador.h"
#include "game/layers.h"
#include "game/player/camara.h"
#include "game/player/cartera.h"
#include "game/player/controlador.h"
#include "game/player/forced_views.h"
#include "game/player/fp_camera_look.h"
#include "game/player/fp_controller.h"
#include "game/player/fp_footsteps.h"
#include "game/player/objetos_en_mano.h"
#include "game/player/player_damage.h"
#include "game/player/touch_controls.h"
#include "game/player/vista.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/looks.h"
#include "scenes/player/hand_models.h"

namespace encerrado::scenes {
namespace {

constexpr float body_radius = 0.33F;
// The collider and the starting lift in build_player both use this, so they change together.
constexpr float body_height = 2;
/// Metres a second: faster than he chases, so that a player who sees him first can get away.
constexpr float run_speed = 6;
/// Metres a second upwards: a hop of about 0.8 m, which keeps the head below a ceiling of 3 m.
constexpr float jump_force = 4.5F;

void add_eyes(PlayerRig& rig) {
  Object& eyes = rig.neck->add_child("Camera").set_tag(tag::MainCamera);
  rig.camera = eyes.add<Camera>();
  rig.camera->held_layers = layer::Manos;
  eyes.add<Camara>();
  eyes.add<Vista>();
  eyes.add<AudioListener>();
  eyes.add<AudioSource>();
  rig.last_look = eyes.add<Mirar_A>();
  rig.last_look->tipo = ForcedLook::Tipo::Suave;
  rig.last_look->set_enabled(false);

  rig.normal_look = add_normal_look(eyes);
  rig.nightmare_look = add_nightmare_look(eyes);
  rig.horror = add_horror_overlay(eyes);
  // The heart has a source on a child of its own, apart from the camera's. add_pause takes the
  // whole object of this source, which would otherwise be the camera itself.
  rig.horror->audioSource = eyes.add_child("Heart").add<AudioSource>();
  rig.horror->heartbeatSound = load_sound("heartbeat");
  rig.glitch = eyes.add<AnalogGlitch>();
  rig.glitch->set_enabled(false);

  // The layer must be the one in the camera's held_layers above.
  rig.hands = eyes.add_child("Hands").set_layer(layer::Manos);
  add_hand_models(*rig.hands);
  // Follows the models, because it reads the root's children by their order.
  rig.hands->add<ObjetosEnMano>();
}

void add_legs(PlayerRig& rig, const Hud& hud) {
  Object& body = *rig.body;
  body.add<CharacterController>(body_radius, body_height);
  body.add<ControladorPrimeraPersona>();
  body.add<AudioSource>().volume = 0.45F;

  auto& controls = body.add<FP_Input>();
  controls.UseMobileInput = input::touch_mode();
  // The last three are null with a keyboard, when UseMobileInput is false.
  controls.mobileInputs = {.moveJoystick = hud.joystick,
                           .lookPad = hud.look_pad,
                           .runButton = hud.run,
                           .jumpButton = hud.jump,
                           .shotButton = hud.fire};

  auto& steps = body.add<FP_FootSteps>();
  steps.jumpSound = load_sound("jump");
  steps.landSound = load_sound("land");
  // The sounds are chosen by the tag of the ground, so a floor or a stair has to carry one of
  // these two tags.
  steps.footsteps = {{std::string{tag::Piso}, load_sounds("step_wood")},
                     {std::string{tag::Escalera}, load_sounds("step_stairs")}};

  rig.walk = body.add<FP_Controller>();
  rig.walk->runSpeed = run_speed;
  rig.walk->jumpForce = jump_force;
  rig.walk->botonDrop = hud.drop_button;
  rig.walk->botonAction = hud.use_button;
  rig.walk->set_enabled(false);

  rig.look = body.add<FP_CameraLook>();
  // The look gets the head and not the neck, which the animator moves, and the bob gets the
  // camera. On separate links the movements add up instead of overwriting one another.
  rig.look->PlayerHead = rig.neck->parent();
  rig.look->LookSensitivity = 1.6F;
  // Degrees: 80 down and 75 up, short of the vertical both ways.
  rig.look->minimumY = -80;  // what is dropped lands at the feet
  rig.look->maximumY = 75;
  rig.look->Smooth = 40;
  rig.look->headBob = {.MainCamera = rig.camera->object(),
                       .BobHeight = 0.05F,
                       .BobSwayAngle = 0.3F,
                       .BobSideMovement = 0.015F,
                       .jumpLandMove = 0.35F,
                       .jumpLandTilt = 3};
  rig.look->set_enabled(false);
}

void add_life(PlayerRig& rig, const Hud& hud) {
  Object& body = *rig.body;
  body.add<Cartera>();
  rig.jugador = body.add<Jugador>();
  // The body has been posed and lifted by now, so the stored place is that of its middle, about a
  // metre above the floor, and not the bed's pose as it was passed in.
  rig.jugador->posicion_encerrado = body.position();
  rig.jugador->rotacion_encerrado = body.euler();
  rig.jugador->black_screen = hud.black_screen;
  rig.jugador->base_canvas = hud.canvas;

  PlayerDamage& damage = *(rig.damage = body.add<PlayerDamage>());
  // The neck's animator is there because build_player adds it before calling this. PlayerInAir
  // shares it below, so wounds and hard landings play on the same neck.
  damage.animator = rig.neck->get<Animator>();
  damage.bloodImage = hud.wounds;
  damage.knifeHitSound = load_sound("knife_stab");
  damage.damageSounds = load_sounds("hurt");
  damage.basa_canvas = hud.canvas;
  damage.stand = hud.controlador;
  // Walk and look are set by add_legs; called before it, this would store null references.
  damage.fpController = rig.walk;
  damage.fpCameraLook = rig.look;

  PlayerInAir& in_air = *(rig.in_air = body.add<PlayerInAir>());
  in_air.fpController = rig.walk;
  in_air.animator_break = damage.animator;
  in_air.fallSound = load_sound("fall_hurt");
  in_air.jugador = rig.jugador;
  in_air.fallImage = hud.fall;
  in_air.stand = hud.controlador;
  in_air.basa_canvas = hud.canvas;
}

}  // namespace

PlayerRig build_player(const Hud& hud, const Pose& bed) {
  PlayerRig rig;
  rig.body = Object::create("Jugador").set_tag(tag::Jugador).set_layer(layer::Jugador).set_pose(bed);
  // The pose is on the floor but the body's origin is at its middle, so it goes up by 2 / 2 + 0.02
  // = 1.02 m. The last 2 cm keep the collider from starting in the floor.
  rig.body->move_by(axis::up * (body_height / 2 + 0.02F));
  Object& head = rig.body->add_child("Head");
  // The standing height comes from the component itself, so the head starts where SeguirCharacter
  // expects it, measured from the body's middle.
  head.set_local_position(axis::up * head.add<SeguirCharacter>().posicion_y_parado);
  rig.neck = head.add_child("Neck");
  rig.neck->add<Animator>(art::view_animations());
  add_eyes(rig);
  add_legs(rig, hud);
  add_life(rig, hud);
  return rig;
}

}  // namespace encerrado::scenes
