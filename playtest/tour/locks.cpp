/*
 * Photographs the final door, the fuse box and the backyard door before, during and after their
 * fastenings come off. Two helpers frame the doors from fixed points, so that pictures of
 * different stages can be compared. The leg calls them between rounds of `undo_all`, which goes by
 * a pair of types, the tool and what it undoes. Each stage builds on the one before, so moving a
 * step changes what the later pictures show.
 */
#include "commands.h"
#include "engine/physics/character_controller.h"
#include "game/flow/puerta_final.h"
#include "game/house/barricades.h"
#include "game/house/padlocks.h"
#include "game/house/pickups.h"
#include "game/psychopath/noise_props.h"
#include "scenes/house/plan.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

// One call takes two pictures: "locks_final_barred" gives "locks_final_barred_door" and
// "locks_final_barred_close". Heights are counted from the plan's ground level.
void look_at_the_final_door(Session& session, const std::string& name) {
  constexpr float hall_floor = scenes::level::ground;
  shoot_from(session, {0.3F, hall_floor + 1.65F, -0.4F}, {0, hall_floor + 1.25F, 2}, name + "_door");
  shoot_from(session, {-0.05F, hall_floor + 1.55F, 1.05F}, {-0.2F, hall_floor + 1.45F, 2}, name + "_close");
}

void look_at_the_backyard_door(Session& session, const std::string& name) {
  // The place comes from the plan, which must hold an opening named "Backyard": the search result
  // is dereferenced at once. The eye stands 2 along z from it.
  const Vec3 door = std::ranges::find(scenes::openings(), "Backyard", &scenes::Opening::name)->position;
  shoot_from(session, door + Vec3{0.4F, 1.6F, 2}, door + Vec3{0, 1.15F, 0}, name);
}

/// The final door barred and the backyard door boarded; the fuse box shut, with its cover down, and cut; then both
/// doors once all is off.
const TourLeg locks{"locks", [](Session& session) {
                      enter_house(session);
                      set_enabled(find<CharacterController>(), false);
                      session.wait(1);
                      look_at_the_final_door(session, "locks_final_barred");
                      look_at_the_backyard_door(session, "locks_backyard_boarded");

                      const Ref<Object> fuses = find_named("Fuse box");
                      const Pose wall = fuses->pose();
                      const Vec3 box = wall.position;
                      // The offset is turned with the box, so the eye stays 1.1 out along the
                      // box's own z axis whichever way its wall faces.
                      const Vec3 eye = box + wall.rotation * Vec3{0.25F, 0.25F, 1.1F};
                      shoot_from(session, eye, box, "locks_fuse_box_shut");
                      find_named("Fuse box cover")->get<Inestable>()->caer();
                      session.wait(1.5F);
                      session.shot("locks_fuse_box_open");
                      undo_all<Pinza, CajaDeFusibles>(session);
                      session.wait(1);
                      session.shot("locks_fuse_box_cut");

                      // The fuse box is cut by now, but none of the door's own fastenings has been
                      // undone.
                      look_at_the_final_door(session, "locks_final_barred_live");
                      undo_all<Pinza, TrabaElectricidad>(session);
                      undo_all<LlaveRoja, TrabaLlaveRoja>(session);
                      undo_all<LlaveAzul, TrabaLlaveAzul>(session);
                      undo_all<Tenaza, TrabaMadera>(session);
                      session.wait(1.5F);
                      look_at_the_final_door(session, "locks_final_falling");
                      // Left until after the falling picture, so that one still shows the door
                      // before this last round.
                      undo_all<Soplete, TrabaSoplete>(session);
                      session.wait(2.5F);
                      look_at_the_final_door(session, "locks_final_undone");
                      const Ref door = PuertaFinal::puertaFinal;
                      log::info("final door: {} of {} undone, usable {}", door->trabas_desbloqueadas,
                                PuertaFinal::trabas_a_desbloquear(), door->accion == Elemento::Accion::Agarrar);

                      look_at_the_backyard_door(session, "locks_backyard_boarded_again");
                      // `Tenaza` has already served for `TrabaMadera`; the planks are a type of
                      // their own and need their own call.
                      undo_all<Tenaza, wooden_plank>(session);
                      session.wait(0.5F);
                      look_at_the_backyard_door(session, "locks_backyard_falling");
                      session.wait(1.5F);
                      look_at_the_backyard_door(session, "locks_backyard_bare");
                      // Used only once the planks are off, then given time to swing before the
                      // last picture.
                      Backyard_Door::backyardDoor->accion_general();
                      session.wait(1.5F);
                      look_at_the_backyard_door(session, "locks_backyard_open");
                    }};

}  // namespace
}  // namespace encerrado::playtest
