#include "commands.h"
#include "engine/navigation/nav_agent.h"
#include "game/flow/estado_escena.h"
#include "game/flow/knife.h"
#include "game/psychopath/psicopata.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// Stands him at `feet`, facing the eye, and takes the picture from there.
void face_him(Session& session, Vec3 feet, Vec3 eye, std::string_view name) {
  Psicopata& him = *find<Psicopata>();
  him.nav_mesh_agent->warp(feet);
  him.object().set_rotation(look_rotation(horizontal(eye - feet)));
  him.set_posture(Psicopata::Postura::standing);
  him.inmovil = true;
  view_from(session, eye, feet + axis::up * 1.5F);
  session.wait(1);
  view_from(session, eye, feet + axis::up * 1.5F);
  session.shot(name);
}

/// The knife in the kitchen, and dropped by him when he is stunned; its three warnings and its taking; him, the house
/// and the music turned; and the first death after it, with the cutscene and the waking on the last day.
const TourLeg rage{"rage", [](Session& session) {
                     enter_house(session);
                     no_scares();
                     Knife& knife = *find<Knife>();
                     const Vec3 block = knife.position();
                     view_from(session, block + Vec3{0.2F, 0.55F, 0.75F}, block);
                     session.shot("knife_lying");

                     const Vec3 hall{-2, 0.835F, -6};
                     const Vec3 doorway =
                         hall + Vec3{3, 1.6F, 4};  // the hall's east door, with the hall open before it
                     const Vec3 stunned_at = hall + Vec3{1, 0, 0.6F};
                     face_him(session, stunned_at, doorway, "knife_in_his_hand");
                     find<Psicopata>()->ragdoll(true);
                     session.wait(1.5F);
                     const Vec3 blade = knife.position();
                     view_from(session, doorway, blade);
                     session.shot("knife_dropped_by_him");
                     view_from(session, lerp(doorway, blade, 0.55F), blade);
                     for (const std::string_view name : {"knife_warning_1", "knife_warning_2", "knife_warning_3"}) {
                       knife.accion_general();
                       session.wait(0.4F);
                       session.shot(name);
                       session.wait(1.8F);
                     }
                     knife.accion_general();
                     session.wait(1);
                     view_from(session, hall + Vec3{3, 1.6F, 4}, hall + Vec3{-2, 1.2F, -3});
                     session.shot("knife_in_hand");

                     face_him(session, hall, hall + Vec3{0.5F, 1.65F, 1.2F}, "rage_face");
                     face_him(session, hall, hall + Vec3{1.2F, 1.4F, 2.6F}, "rage_axe");
                     view_from(session, hall + Vec3{3, 1.6F, 4}, hall + Vec3{-2, 1.2F, -3});
                     session.shot("rage_hall");

                     find<Jugador>()->morir(true);
                     shots_from(session, clock::now(),
                                {{4.3F, "knife_cutscene_searching"},
                                 {8.0F, "knife_cutscene_face"},
                                 {10.8F, "knife_cutscene_axe"},
                                 {13.4F, "knife_cutscene_strike"},
                                 {21.5F, "knife_waking_on_the_last_day"}});
                     session.expect("the last day", [] { return EstadoEscena::estadoEscena->hora == 5; }, 1);
                     session.wait(8);
                     session.shot("knife_awake_again");
                   }};

}  // namespace
}  // namespace encerrado::playtest
