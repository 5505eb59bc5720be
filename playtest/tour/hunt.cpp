/*
 * Photographs what hunts or startles the player in the house: noisy and falling things, the
 * camera, hiding places, scares, the leg trap and the man himself. Each function covers one group,
 * finds its objects in the loaded house and sets them off directly, and the leg at the end runs
 * them in order. That order matters, because they share one session and leave changes behind, such
 * as fallen pictures, scares turned off and the man moved.
 */
#include "commands.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/camera_motion.h"
#include "game/effects/scares.h"
#include "game/flow/jugador.h"
#include "game/house/camara_de_vigilancia.h"
#include "game/psychopath/estados.h"
#include "game/psychopath/noise_props.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"
#include "game/psychopath/zones.h"
#include "scenes/house/plan.h"
#include "scenes/house/room.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// From a little way off, at a standing player's eye, towards `thing`.
void look_at(Session& session, Vec3 eye, Vec3 thing, std::string_view name) {
  view_from(session, eye, thing);
  session.shot(name);
}

void boards(Session& session) {
  int i = 0;
  // Inactive boards are included, so the numbering covers those that are not in play at the
  // moment.
  for (const Ref<PisoCrujiente>& floor : find_all<PisoCrujiente>(Inactive::include)) {
    const Vec3 at = floor->position();
    look_at(session, at + Vec3{1.4F, 1.6F, 1.2F}, at, fmt::format("hunt_creaking_boards_{}", i++));
  }
}

void falling_things(Session& session) {
  int i = 0;
  for (const Ref<PickDrop>& picture : find_all<PickDrop>()) {
    // The facing direction is flattened, so the eye stands in front of the picture and level with
    // it even if it hangs tilted.
    const Vec3 eye = picture->position() + horizontal(picture->object().forward()) * 2.2F;
    look_at(session, eye, picture->position() + Vec3{0, -0.6F, 0}, fmt::format("hunt_picture_{}", i));
    picture->caer();
    session.wait(0.25F);
    session.shot(fmt::format("hunt_picture_{}_falling", i));
    session.wait(1.5F);
    // The number goes up only here, with the last of the three names, so that one picture's shots
    // share it.
    session.shot(fmt::format("hunt_picture_{}_fallen", i++));
  }
  i = 0;
  for (const Ref<Inestable>& thing : find_all<Inestable>()) {
    // Kept from before the fall: the second view looks 0.7 below where the thing stood, not at
    // wherever it ended up.
    const Vec3 at = thing->position();
    look_at(session, at + horizontal(thing->object().forward()) * 1.8F + Vec3{0, 0.8F, 0}, at,
            fmt::format("hunt_unstable_{}", i));
    thing->caer();
    session.wait(1.5F);
    look_at(session, at + horizontal(thing->object().forward()) * 1.8F + Vec3{0, 0.8F, 0}, at + Vec3{0, -0.7F, 0},
            fmt::format("hunt_unstable_{}_fallen", i++));
  }
  i = 0;
  for (const Ref<ImpactSound>& box : find_all<ImpactSound>()) {
    const Vec3 at = box->position();
    look_at(session, at + Vec3{1.2F, 1.5F, 1}, at, fmt::format("hunt_box_of_tins_{}", i++));
  }
}

void camera(Session& session) {
  const Ref<CamaraDeVigilancia> watcher = find<CamaraDeVigilancia>();
  // Read once before the breaking, so both pictures are taken from the same place and can be
  // compared.
  const Vec3 at = watcher->position();
  look_at(session, at + Vec3{3, -1, -1.6F}, at, "hunt_camera");
  watcher->romper();
  session.wait(0.3F);
  look_at(session, at + Vec3{3, -1, -1.6F}, at, "hunt_camera_broken");
}

void hiding(Session& session) {
  int i = 0;
  for (const Ref<CheckGapTrigger>& zone : find_all<CheckGapTrigger>()) {
    const Vec3 at = zone->position();
    look_at(session, at + horizontal(zone->object().forward()) * 2.2F + Vec3{0, 1.6F, 0}, at + Vec3{0, 1, 0},
            fmt::format("hunt_wardrobe_{}", i++));
  }
}

void screamers(Session& session) {
  int i = 0;
  for (const Ref<screamer>& scare : find_all<screamer>(Inactive::include)) {
    Object& zone = scare->object();
    Object& scene_root = *zone.parent();
    // A scare may sit under an inactive parent, so the parent is switched on before its animator
    // is used.
    scene_root.set_active(true);
    Animator& animator = *scare->animator;
    const Vec3 eye = zone.position() + Vec3{0, eye_height_at(zone.position()), 0};
    // Aims up to 1 above the floor, but never higher than the eye. Where the eye height is 1.6 the
    // aim is at 1; in a low space where it is 0.6, the aim is at 0.6 and the view stays level.
    const Vec3 at = animator.position() + Vec3{0, std::min(1.0F, eye.y - zone.position().y), 0};
    look_at(session, eye, at, fmt::format("hunt_screamer_{}", i));
    animator.restart("screamer");
    session.wait(0.45F);
    // The figure's position is read again in the middle of the animation, so the view follows it
    // to where it has moved.
    view_from(session, eye, animator.object().child(0)->position() + Vec3{0, 1, 0});
    session.shot(fmt::format("hunt_screamer_{}_mid", i++));
    session.wait(1.5F);
  }

  const Ref<Object> vent = find_named("Face at the vent");
  const Ref<RayScreamer> ray = find<RayScreamer>(Inactive::include);
  const Vec3 eye = vent->child(1)->position() + Vec3{-0.2F, 1.6F, 0};
  look_at(session, eye, ray->Screamer->position(), "hunt_vent_face_dark");
  // The object is switched on a moment before its animation is restarted, which gives it time to
  // start up first.
  ray->object().set_active(true);
  session.wait(0.05F);
  ray->animator->restart("Screamer");
  session.wait(0.35F);
  session.shot("hunt_vent_face_mid");
  session.wait(1.5F);  // the light that fails with the jolt comes back

  // Through the inner attic's door, into the sight of what waits in its far corner.
  const Ref<Object> watcher = find_named("Watcher in the attic");
  const Ref<Object> figure = watcher->descendant("Figure");
  const Vec3 corner = figure->position() + Vec3{0, 1.3F, 0};
  const Vec3 door{0.9F, scenes::level::attic + 1.6F, -13.4F};
  look_at(session, door + Vec3{-1.4F, 0, 0}, corner, "hunt_attic_watcher_dark");
  view_from(session, door, corner);
  // Waits for the figure in steps of 0.05, for a second at most, and stops as soon as it is
  // active. If it never appears the leg goes on and takes the picture anyway.
  for (int wait = 0; wait < 20 && !figure->active(); ++wait) session.wait(0.05F);
  session.wait(0.5F);
  session.shot("hunt_attic_watcher_mid");
  session.wait(1.5F);

  i = 0;
  for (const Ref<efs>& apparition : find_all<efs>()) {
    const Vec3 at = apparition->position();
    // The sprites are switched on by hand, so the apparition shows without having to be triggered.
    for (const Ref<SpriteRenderer>& look : apparition->spr) look->set_enabled(true);
    look_at(session, at + Vec3{0, -0.1F, 2.6F}, at + Vec3{0, -0.5F, 0}, fmt::format("hunt_apparition_{}", i++));
  }
}

void blind_spots(Session& session) {
  no_scares();
  // Kept off for these views; screen_effects switches it on by itself for its own picture.
  if (const Ref glitch = find<GlitchCamera>(Inactive::include)) glitch->set_enabled(false);
  int i = 0;
  for (const Ref<PuntoCiego>& spot : find_all<PuntoCiego>()) {
    const Vec3 at = spot->position();
    // From where the picture of one of the rooms that it joins is taken: the one that stands back farthest.
    Vec3 eye = at + axis::forward * 3.0F;
    float farthest = 0;
    // The spot is tested half a metre up, so that a point lying right on the floor still falls
    // inside a room.
    for (const scenes::Room& room : rooms_holding(at + axis::up * 0.5F)) {
      const Vec3 stand = room.at(room.plan->eye.x, room.plan->eye.y).position;
      // Keeps the farther viewpoint: with one at 2 and another at 5, the one at 5 is used,
      // whichever comes first.
      if (distance(stand, at) < farthest) continue;
      farthest = distance(stand, at);
      eye = stand;
    }
    look_at(session, eye + Vec3{0, 1.6F, 0}, at + Vec3{0, 1, 0}, fmt::format("hunt_blind_spot_{}", i++));
  }
}

void rattling_door(Session& session) {
  const Ref<TriggerEnemy> door = find<TriggerEnemy>();
  const Vec3 at = door->position();
  look_at(session, at + Vec3{3.2F, 1.6F, 0.8F}, at + Vec3{-0.8F, 1.1F, 0}, "hunt_rattling_door");
  door->animator->play("Locked_Door");
  session.wait(0.1F);
  session.shot("hunt_rattling_door_mid");
  session.wait(1.2F);
}

void leg_trap(Session& session) {
  const Ref<TrapScript> trap = find<TrapScript>();
  const Vec3 at = trap->position();
  look_at(session, at + Vec3{1.1F, 1.5F, 0.6F}, at, "hunt_leg_trap");
  Psicopata& him = *find<Psicopata>();
  // He is woken, set down on one side of the trap and put on patrol, and only then given a target
  // on the other side. From 2.5 before it to 4 beyond it, the straight way leads over the trap.
  him.despertar();
  him.nav_mesh_agent->warp(at + Vec3{-2.5F, 0, 0});
  him.activar_estado(him.EstadoPatrulla);
  him.EstadoPatrulla->SetCustomTarget(at + Vec3{4, 0, 0});
  session.wait(3.5F);
  // Aimed at where he is now, not at the trap, so the picture shows him wherever he was stopped.
  look_at(session, him.position() + Vec3{1.4F, 1.1F, -0.9F}, him.position() + Vec3{0, 0.3F, 0},
          "hunt_leg_trap_holds_him");
  session.wait(8);
  // Taken away from the trap when the pictures are done; screen_effects later finds him by his
  // position, wherever that is by then.
  him.nav_mesh_agent->warp(him.punto_sotano->position());
}

void running_figure(Session& session) {
  const Ref<ChaseTrigger> chase = find<ChaseTrigger>();
  const Vec3 eye = chase->position() + Vec3{0, 1.6F, 0};
  hold_view(eye, eye + Vec3{4, -0.4F, -2.2F});
  // The player is put inside the trigger itself to start the chase, while the pictures are taken
  // from the eye above it.
  find<Jugador>()->object().set_position(chase->position() + Vec3{0, 1, 0});
  session.wait(1.3F);
  for (int i = 0; i < 4; ++i) {
    session.wait(0.35F);
    // The eye stays put and only the aim follows the runner, read afresh for each of the four
    // pictures.
    view_from(session, eye, chase->enemy->position() + Vec3{0, 1.2F, 0});
    session.shot(fmt::format("hunt_running_figure_{}", i));
  }
}

/// The jolt and the failing light of a screamer, and the glitch of an apparition.
void screen_effects(Session& session) {
  const Ref<screamer> scare = find<screamer>(Inactive::include);
  scare->object().parent()->set_active(true);
  Animator& animator = *scare->animator;
  const Vec3 eye = scare->position() + Vec3{0, 1.6F, 0};
  view_from(session, eye, animator.object().child(0)->position() + Vec3{0, 1, 0});
  animator.restart("screamer");
  // Later than the 0.45 used in screamers, to catch the jolt and not the figure's approach.
  session.wait(0.8F);
  session.shot("hunt_screamer_jolt");
  session.wait(1.5F);

  const Ref<GlitchCamera> glitch = find<GlitchCamera>(Inactive::include);
  glitch->set_enabled(true);
  session.wait(0.3F);
  session.shot("hunt_apparition_glitch");
  glitch->set_enabled(false);

  Psicopata& him = *find<Psicopata>();
  const Ref<DorvTapHandler> taps = him.get<DorvTapHandler>();
  look_at(session, him.position() + Vec3{0, 1.6F, 2.5F}, him.position() + Vec3{0, 1.2F, 0}, "hunt_taps_before");
  // The number of taps is read from the handler, so this still works if that setting changes. They
  // come with no wait between them.
  for (int tap = 0; tap < taps->requiredTaps; ++tap) taps->on_collider_pressed();
  session.wait(0.05F);
  session.shot("hunt_taps_face_to_face");
  session.wait(1);
}

const TourLeg hunt{"hunt", [](Session& session) {
                     enter_house(session);
                     // The eye is put down beside what it looks at, which may be in a water heater's steam.
                     for (const Ref<ZonaMortal>& deadly : find_all<ZonaMortal>()) deadly->object().set_active(false);
                     boards(session);
                     falling_things(session);
                     camera(session);
                     hiding(session);
                     screamers(session);
                     // This turns the scares off, so it has to come after screamers, which
                     // photographs them; screen_effects restarts the one it needs by hand.
                     blind_spots(session);
                     rattling_door(session);
                     leg_trap(session);
                     running_figure(session);
                     screen_effects(session);
                   }};

}  // namespace
}  // namespace encerrado::playtest
