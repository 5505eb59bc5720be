#include "commands.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/scares.h"
#include "game/house/camara_de_vigilancia.h"
#include "game/psychopath/noise_props.h"
#include "game/psychopath/zones.h"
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
  for (const Ref<PisoCrujiente>& floor : find_all<PisoCrujiente>(Inactive::include)) {
    const Vec3 at = floor->position();
    look_at(session, at + Vec3{1.4F, 1.6F, 1.2F}, at, fmt::format("hunt_creaking_boards_{}", i++));
  }
}

void falling_things(Session& session) {
  int i = 0;
  for (const Ref<PickDrop>& picture : find_all<PickDrop>()) {
    const Vec3 eye = picture->position() + horizontal(picture->object().forward()) * 2.2F;
    look_at(session, eye, picture->position() + Vec3{0, -0.6F, 0}, fmt::format("hunt_picture_{}", i));
    picture->caer();
    session.wait(0.25F);
    session.shot(fmt::format("hunt_picture_{}_falling", i));
    session.wait(1.5F);
    session.shot(fmt::format("hunt_picture_{}_fallen", i++));
  }
  i = 0;
  for (const Ref<Inestable>& thing : find_all<Inestable>()) {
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
    scene_root.set_active(true);
    Animator& animator = *scare->animator;
    const Vec3 eye = zone.position() + Vec3{0, 1.6F, 0};
    const Vec3 at = animator.position() + Vec3{0, 1, 0};
    look_at(session, eye, at, fmt::format("hunt_screamer_{}", i));
    animator.restart("screamer");
    session.wait(0.45F);
    view_from(session, eye, animator.object().child(0)->position() + Vec3{0, 1, 0});
    session.shot(fmt::format("hunt_screamer_{}_mid", i++));
    session.wait(1.5F);
  }

  const Ref<Object> vent = find_named("Face at the vent");
  const Ref<RayScreamer> ray = find<RayScreamer>(Inactive::include);
  const Vec3 eye = vent->child(1)->position() + Vec3{-0.2F, 1.6F, 0};
  look_at(session, eye, ray->Screamer->position(), "hunt_vent_face_dark");
  ray->object().set_active(true);
  session.wait(0.05F);
  ray->animator->restart("Screamer");
  session.wait(0.35F);
  session.shot("hunt_vent_face_mid");

  i = 0;
  for (const Ref<efs>& apparition : find_all<efs>()) {
    const Vec3 at = apparition->position();
    for (const Ref<SpriteRenderer>& look : apparition->spr) look->set_enabled(true);
    look_at(session, at + Vec3{0, -0.1F, 2.6F}, at + Vec3{0, -0.5F, 0}, fmt::format("hunt_apparition_{}", i++));
  }
}

const TourLeg hunt{"hunt", [](Session& session) {
                     enter_house(session);
                     boards(session);
                     falling_things(session);
                     camera(session);
                     hiding(session);
                     screamers(session);
                   }};

}  // namespace
}  // namespace encerrado::playtest
