/*
 * Photographs one character asleep, posed, walking, opening a door and falling. The posed shots go
 * through pose_for(), which places him directly; for the door he is woken and his patrol state
 * carries him there. The same instance of him is used throughout, so the sleeping picture has to
 * come before the first warp.
 */
#include "commands.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/house/doors.h"
#include "game/psychopath/estados.h"
#include "game/psychopath/psicopata.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// Stands him at `feet` in `posture`, facing the eye, and takes the picture from there.
void pose_for(Session& session, Vec3 feet, Vec3 eye, Psicopata::Postura posture, std::string_view name) {
  Psicopata& him = *find<Psicopata>();
  him.nav_mesh_agent->warp(feet);
  // Flattened, so that an eye above him turns him without tipping him back: an offset of {0, 1.6,
  // 3.2} gives the heading {0, 0, 3.2}.
  him.object().set_rotation(look_rotation(horizontal(eye - feet)));
  him.set_posture(posture);
  view_from(session, eye, feet + axis::up * 1.45F);
  session.wait(1.2F);
  view_from(session, eye, feet + axis::up * 1.45F);
  session.shot(name);
}

const TourLeg psychopath{
    "psychopath", [](Session& session) {
      enter_house(session);
      Psicopata& him = *find<Psicopata>();
      const Vec3 bed = him.position();
      view_from(session, bed + Vec3{2.2F, 1.6F, 1.8F}, bed + axis::up * 0.6F);
      session.shot("psychopath_asleep");

      const Vec3 hall{-2, 0.835F, -6};
      pose_for(session, hall, hall + Vec3{0, 1.6F, 3.2F}, Psicopata::Postura::standing, "psychopath_standing");
      pose_for(session, hall, hall + Vec3{0.6F, 1.65F, 1.3F}, Psicopata::Postura::standing, "psychopath_face");
      him.nav_mesh_agent->set_destination(hall + Vec3{0, 0, -6});
      pose_for(session, hall, hall + Vec3{1.5F, 1.5F, 3.5F}, Psicopata::Postura::moving, "psychopath_walking");

      // A shut door on his way: he opens it, and stands in it a moment before he goes through.
      const Ref<Object> leaf = find_named("Library door");
      const Vec3 across = horizontal(leaf->forward());
      // The leaf gives x and z, but the height is its grandparent's, and he is warped to that
      // height.
      const Vec3 sill{leaf->position().x, leaf->parent()->parent()->position().y, leaf->position().z};
      him.despertar();
      him.nav_mesh_agent->warp(sill + across * 3.0F);
      him.activar_estado(him.EstadoPatrulla);
      // Set after the state is entered, so that nothing done on entry replaces it. Start and
      // target lie 3 to either side of the sill, which puts the door between them.
      him.EstadoPatrulla->SetCustomTarget(sill - across * 3.0F);
      session.wait_until([&] { return leaf->get<Puerta>()->esta_abierta; }, 8);
      session.wait(0.35F);
      view_from(session, sill - across * 3.2F + axis::up * 1.6F + axis::right * 0.4F, sill + axis::up * 1.3F);
      session.shot("psychopath_opens_a_door");

      const Vec3 landing{-1.5F, 4.1F, -2};
      const Vec3 onlooker = landing + Vec3{0.8F, 1.6F, 2.6F};
      pose_for(session, landing, onlooker, Psicopata::Postura::standing, "psychopath_on_the_landing");
      him.ragdoll(true);
      session.wait(0.1F);
      session.shot("psychopath_shot");
      session.wait(2);
      // The eye stays put and the aim drops from 1.45 above the landing to the landing itself.
      view_from(session, onlooker, landing);
      session.shot("psychopath_stunned");
    }};

}  // namespace
}  // namespace encerrado::playtest
