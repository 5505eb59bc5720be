#include "commands.h"
#include "controls.h"
#include "engine/navigation/nav_agent.h"
#include "engine/platform/preferences.h"
#include "game/psychopath/psicopata.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// The menu's nightmare switched on in its options, and the house that it brings: from the start, him included; and
/// the menu again, which opens in it.
const TourLeg nightmare{
    "nightmare", [](Session& session) {
      session.load("EscenaMenu");
      Controls hands{session};
      session.wait(0.5F);
      hands.click("I agree");
      session.wait(0.3F);
      hands.click("13 or older");
      session.wait_until([] { return World::current().suspended(); }, 3);
      session.expect("the advert to go", [] { return !World::current().suspended(); }, 5);
      session.wait(1.6F);
      hands.click("Options");
      session.wait(1.6F);
      hands.click("Nightmare");
      session.wait(0.5F);
      session.shot("nightmare_menu_options");
      hands.click("Done");
      session.wait(2.4F);
      session.shot("nightmare_menu");
      session.expect("the nightmare to be kept", [] { return preferences::get_flag("NightmareModeEnabled"); }, 1);

      enter_house(session);
      no_scares();
      session.wait(2);
      const Vec3 hall{-2, 0.835F, -6};
      shoot_from(session, hall + Vec3{3, 1.6F, 4}, hall + Vec3{-2, 1.2F, -3}, "nightmare_hall");
      shoot_from(session, {2, 0.835F + 1.6F, -11}, {3, 0.835F + 1, -16}, "nightmare_kitchen");
      shoot_from(session, {-7.6F, 4.1F + 1.6F, -8.6F}, {-4, 4.1F + 1.2F, -8.4F}, "nightmare_corridor");

      Psicopata& him = *find<Psicopata>();
      him.nav_mesh_agent->warp(hall);
      him.object().set_rotation(look_rotation(Vec3{0.4F, 0, 1}));
      him.set_posture(Psicopata::Postura::standing);
      him.inmovil = true;
      session.wait(1);
      shoot_from(session, hall + Vec3{0.6F, 1.65F, 1.3F}, hall + axis::up * 1.5F, "nightmare_him");

      // Back in the menu, past its advert, the stored nightmare is there with the options still shut.
      session.load("EscenaMenu");
      session.wait_until([] { return World::current().suspended(); }, 3);
      session.expect("the advert to go", [] { return !World::current().suspended(); }, 5);
      session.wait(0.5F);
      session.shot("nightmare_menu_stored");
    }};

}  // namespace
}  // namespace encerrado::playtest
