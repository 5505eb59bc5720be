/*
 * Uses the loaded house to check the things a hammer breaks, the objects that must not offer an
 * action, and the look through the keyhole. The hammer tests go through the player's hand: an
 * object offers its action a frame after he holds the tool. The objects are looked up in the
 * scene, so the tests also fail if the house lacks them.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/flow/jugador.h"
#include "game/house/consumers.h"
#include "game/house/doors.h"
#include "game/house/passages.h"
#include "game/house/pickups.h"
#include "game/player/fp_controller.h"
#include "game/player/weapons/bambu.h"
#include "support/in_the_house.h"

namespace encerrado {
namespace {

class Breakables : public InTheHouse<> {
public:
  void hold_a_hammer() {
    Martillo& hammer = make<Martillo>(find<Jugador>()->position());
    hammer.accion_general();
    // The objects look at what is in the hand while frames run, so without this one they would
    // still offer nothing.
    run_frames(1);
  }
};

TEST_F(Breakables, TheHammerShutsTheScaldingSteamAndBringsTheMirrorDown) {
  const Ref heater = find<Calefon>();
  const Ref mirror = find<Espejo>();
  ASSERT_TRUE(heater && mirror);
  const Ref<Object> zone = heater->object().child(1);
  // The zone is found by its place among the heater's children. This makes sure that it is the
  // deadly one before its disappearance is taken as proof.
  ASSERT_TRUE(zone && zone->get<ZonaMortal>());
  EXPECT_EQ(heater->accion, Elemento::Accion::SinAccion) << "nothing in the hand";
  EXPECT_EQ(mirror->accion, Elemento::Accion::SinAccion);

  hold_a_hammer();
  EXPECT_EQ(heater->accion, Elemento::Accion::Romper);
  heater->accion_general();
  EXPECT_FALSE(zone->active()) << "the steam no longer kills";

  EXPECT_EQ(mirror->accion, Elemento::Accion::Romper);
  // Read before the blow, since the fall is measured from here.
  const Vec3 top = mirror->vidrios.front()->position();
  mirror->accion_general();
  run_for(1);
  EXPECT_LT(mirror->vidrios.front()->position().y, top.y - 0.3F) << "the glass falls";
  EXPECT_EQ(mirror->accion, Elemento::Accion::SinAccion) << "it breaks once";
}

TEST_F(Breakables, TheBlowpipeTheSecondLeafAndTheStrongboxAreNeverOffered) {
  run_frames(2);
  const Ref<Elemento> blowpipe = find<Bambu>();
  const Ref<Elemento> leaf = find<LockedDoor>();
  const Ref<CajaFuerte> strongbox = find<CajaFuerte>();
  ASSERT_TRUE(blowpipe && leaf && strongbox);
  // Seen as the common base type, all three go through one check, and the name in the message
  // tells which one failed.
  for (const Ref<Elemento>& never : {blowpipe, leaf, strongbox.as<Elemento>()}) {
    EXPECT_EQ(never->accion, Elemento::Accion::SinAccion) << never->object().name();
  }
  EXPECT_FALSE(strongbox->get<Collider>()->enabled()) << "it cannot even be aimed at";
}

TEST_F(Breakables, ALookThroughTheKeyholeShowsTheGardenAndGivesThePlayerBack) {
  const Ref peek = find<action_f>();
  ASSERT_TRUE(peek && peek->player && peek->object_activate);
  peek->accion_general();
  run_frames(2);
  // The player is out of play during the look and has to be back by himself within the 5 s below,
  // with no second use.
  EXPECT_FALSE(peek->player->live());
  EXPECT_TRUE(peek->object_activate->active());
  run_for(5);
  EXPECT_TRUE(peek->player->live());
  EXPECT_FALSE(peek->object_activate->active());
}

}  // namespace
}  // namespace encerrado
