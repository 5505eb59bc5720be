#include "game/house/fissure.h"

#include "commands.h"
#include "engine/core/search.h"
#include "game/house/barricades.h"
#include "game/house/openables.h"
#include "game/house/passages.h"
#include "game/psychopath/psicopata.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// The crack in the boiler room's wall, the squeeze through it from the player's own eye, and the ossuary beyond.
const TourLeg fissure{
    "fissure", [](Session& session) {
      enter_house(session);
      Psicopata& him = out_of_the_pictures();
      no_scares();
      Fissure& crack = *find<Fissure>();
      const Vec3 at = crack.position();
      shoot_from(session, crack.entrada->position() + Vec3{1.4F, 0.6F, 0.9F}, at, "fissure_from_the_boiler_room");
      // The bared wires would kill him in the crack.
      find<CortadorDeElectricidad>()->accion_general();
      view_from(session, crack.entrada->position() + Vec3{0, 0.6F, 0}, at + Vec3{0, 0.6F, 0});
      crack.accion_general();
      session.wait(0.6F);
      session.shot("fissure_squeezing");
      session.wait(Fissure::carry_seconds - 0.6F + Fissure::settle_seconds + 0.3F);
      session.shot("fissure_far_side_ossuary");
      const Vec3 eye = crack.salida->position() + Vec3{-1.2F, 0.6F, -0.6F};
      shoot_from(session, eye, at, "fissure_from_the_ossuary");

      // The second crack, out of the ossuary into the cold room, and the rack in front of it there.
      Pasadiso& second = *find<Pasadiso>();
      const Vec3 gap = second.position();
      shoot_from(session, gap + Vec3{-1.3F, 0.5F, -1.5F}, gap + Vec3{0, -0.3F, 0}, "ossuary_crack");
      const Object& rack = find_named("Cold room rack")->get<DesplazamientoElemento>()->object();
      shoot_from(session, gap + Vec3{-0.8F, 0.7F, 2.4F}, rack.position() + Vec3{0, 1, 0}, "cold_room_rack");
      find_named("Cold room rack")->get<DesplazamientoElemento>()->accion_general();
      session.wait(1.5F);
      shoot_from(session, gap + Vec3{-0.8F, 0.7F, 2.4F}, gap + Vec3{0, -0.2F, 0}, "cold_room_rack_moved");
      him.object().set_active(true);
    }};

}  // namespace
}  // namespace encerrado::playtest
