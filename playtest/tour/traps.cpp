#include "commands.h"
#include "engine/animation/animator.h"
#include "game/house/barricades.h"
#include "game/house/gancho.h"
#include "game/house/padlocks.h"
#include "game/house/passages.h"
#include "game/house/pickups.h"
#include "scenes/house/plan.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// Looks at the front of `thing` from `away` in front of it and `up` above it.
void face(Session& session, const Object& thing, float away, float up) {
  const Vec3 at = thing.position();
  view_from(session, at + thing.rotation() * Vec3{0.15F, up, away}, at);
}

/// Takes the pick-up of that kind which the run laid.
template <class Tool>
void take(Session& session) {
  find<Tool>()->accion_general();
  session.wait(0.6F);
}

const TourLeg traps{"traps", [](Session& session) {
                      enter_house(session);
                      const float cellar = scenes::level::cellar;
                      const float upper = scenes::level::upper;

                      // The fissure into the ossuary, live, and the switchboard that cuts it.
                      view_from(session, {8.4F, cellar + 1.6F, -16.6F}, {6.1F, cellar + 1.1F, -17.8F});
                      session.shot("trap_fissure_live");
                      view_from(session, {10.2F, cellar + 1.6F, -15}, {10.4F, cellar + 1.3F, -13.1F});
                      session.shot("trap_switchboard");
                      take<Pinza>(session);
                      find<CortadorDeElectricidad>()->accion_general();
                      session.wait(1);
                      session.shot("trap_switchboard_cut");
                      view_from(session, {8.4F, cellar + 1.6F, -16.6F}, {6.1F, cellar + 1.1F, -17.8F});
                      session.wait(0.5F);
                      session.shot("trap_fissure_dead");

                      // The key on its hook, shot down.
                      view_from(session, {9.2F, cellar + 1.6F, -17.2F}, {10.8F, cellar + 2.6F, -15.6F});
                      session.shot("trap_key_hook");
                      find<Gancho>()->destruir();
                      session.wait(3.5F);
                      view_from(session, {9.2F, cellar + 1.6F, -17.2F}, {10.8F, cellar, -15.6F});
                      session.shot("trap_key_fallen");

                      // Through the fissure, to the casket on the tomb.
                      view_from(session, {4.3F, cellar + 1.6F, -16.8F}, {2.3F, cellar + 0.8F, -17.5F});
                      session.shot("trap_casket");
                      find<KeyHamok>()->accion_general();
                      session.wait(0.6F);
                      find<Hamok>()->accion_general();
                      session.wait(1.5F);
                      session.shot("trap_casket_open");

                      // The hole from the coal passage into the cold room.
                      view_from(session, {8.3F, cellar + 1.5F, -11.2F}, {6, cellar + 0.6F, -12.3F});
                      session.shot("trap_coal_hole");
                      view_from(session, {4.2F, cellar + 1.5F, -13.4F}, {6, cellar + 0.6F, -12.3F});
                      session.shot("trap_coal_hole_cold_room");

                      // The coal bunker's hatch and its planks.
                      view_from(session, {7, cellar + 1.5F, -11.4F}, {8.9F, cellar + 0.6F, -11.9F});
                      session.shot("trap_hatch");
                      take<Tenaza>(session);
                      for (const Ref<TrabaPlanka>& plank : find_all<TrabaPlanka>()) {
                        if (plank->object().parent()->name() == "Coal bunker") plank->accion_general();
                      }
                      session.wait(1.5F);
                      find<Luk>()->accion_general();
                      session.wait(1);
                      view_from(session, {7, cellar + 1.5F, -11.4F}, {8.9F, cellar + 0.6F, -11.9F});
                      session.shot("trap_hatch_fallen");

                      // The bells across the tunnel.
                      view_from(session, {0.8F, cellar + 1.5F, -8}, {-1.2F, cellar + 0.2F, -8.5F});
                      session.shot("trap_bells");

                      // The radio on the corridor's chest of drawers.
                      face(session, find<radio>()->object(), 0.9F, 0.6F);
                      session.shot("trap_radio");

                      // The ring on the shrine, and the shrine without it.
                      face(session, find<ActivatableRing>()->object(), 0.45F, 0.4F);
                      session.shot("trap_ring");
                      find<ActivatableRing>()->accion_general();
                      session.wait(0.2F);
                      session.shot("trap_ring_taken");

                      // The nursery's rotten boards, before and after they give way, and from under them.
                      view_from(session, {-3.9F, upper + 1.7F, -12.9F}, {-5.63F, upper, -14.75F});
                      session.shot("trap_rotten_floor");
                      // The boards give way as they do under him, seen from the doorway.
                      Caida& floor = *find<Caida>();
                      floor.trozos_suelo->play("Caer");
                      set_active(floor.trozo_techo, false);
                      session.wait(1.2F);
                      view_from(session, {-3.9F, upper + 1.7F, -12.9F}, {-5.63F, upper, -14.75F});
                      session.shot("trap_rotten_floor_broken");
                    }};

}  // namespace
}  // namespace encerrado::playtest
