#include "game/house/graves.h"

#include "commands.h"
#include "engine/physics/character_controller.h"
#include "game/flow/estado_escena.h"
#include "game/house/doors.h"
#include "game/house/vent_hatch.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// The graves with the hint board, the right one dug; the vent's hatch bolted, its bolts out, and knocked off.
const TourLeg graves{
    "graves", [](Session& session) {
      enter_house(session);
      set_enabled(find<CharacterController>(), false);
      session.wait(1);
      const Ref<GraveManager> row = GraveManager::Instance;
      const Vec3 middle = row->position() + Vec3{0, 0, 1.2F};
      shoot_from(session, middle + Vec3{-1.5F, 2.2F, 4.2F}, middle, "graves_undug");
      const Ref<Object> board = find<HintActivator>()->object();
      shoot_from(session, board->position() + Vec3{0.4F, 1.2F, 1.1F}, board->position() + Vec3{0, 0.95F, 0},
                 "grave_hint");
      find<Shovel>()->accion_general();
      row->correctGrave->accion_general();
      session.wait(4.6F);
      shoot_from(session, middle + Vec3{-1.5F, 2.2F, 4.2F}, middle, "graves_right_one_dug");
      // The gate in the far wall, chained: tried, it rattles.
      const Ref<Object> gate = find<LockedDoors>()->object();
      shoot_from(session, gate->position() + Vec3{-1.2F, 0.7F, 3}, gate->position(), "yard_gate");
      gate->get<LockedDoors>()->accion_general();

      const Ref<VentHatch> hatch = find<VentHatch>();
      const Vec3 at = hatch->position();
      const auto look = [&](const std::string& name) { shoot_from(session, at + Vec3{-0.3F, 0.05F, -1.2F}, at, name); };
      look("vent_hatch_bolted");
      // Behind it, the latch, and the branch's end open into the garage's loft.
      const Vec3 latch = find<OpenVent>()->position();
      shoot_from(session, at + Vec3{0.9F, 0.05F, 1.6F}, latch + Vec3{0, -0.05F, 0}, "vent_latch");
      shoot_from(session, at + Vec3{0.2F, 0.05F, 0.6F}, at + Vec3{0, -0.1F, 3}, "vent_branch_into_the_loft");
      const Ref<Object> tool = *std::ranges::find_if(EstadoEscena::estadoEscena->screwdrivers, &Object::active);
      tool->get<Screwdriver>()->accion_general();
      for (const Ref<VentBolt>& bolt : hatch->bolts) bolt->accion_general();
      session.wait(0.3F);
      look("vent_hatch_bolts_sliding");
      session.wait(1);
      hatch->accion_general();
      session.wait(1.5F);
      look("vent_hatch_knocked_off");
    }};

}  // namespace
}  // namespace encerrado::playtest
