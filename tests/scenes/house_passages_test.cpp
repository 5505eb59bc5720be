/*
 * Takes the player through the house's cracks, hatches, rotten floor and locks, and checks where
 * he ends up and whether the pursuer notices. A test usually places him with stand_at, finds the
 * object by its type, calls its action and runs the game for as long as the movement lasts. Frames
 * are run between a change and a look at accion, which the objects bring up to date as the game
 * runs. Where noise matters, the pursuer is first put back on patrol, so that a change in him can
 * be laid to the step that follows.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/widget.h"
#include "game/flow/jugador.h"
#include "game/flow/puerta_final.h"
#include "game/house/barricades.h"
#include "game/house/doors.h"
#include "game/house/fissure.h"
#include "game/house/gancho.h"
#include "game/house/openables.h"
#include "game/house/padlocks.h"
#include "game/house/passages.h"
#include "game/house/pickups.h"
#include "game/layers.h"
#include "game/player/camara.h"
#include "game/player/fp_controller.h"
#include "game/player/objetos_en_mano.h"
#include "game/player/vista.h"
#include "game/player/weapons/escopeta.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"
#include "scenes/house/plan.h"
#include "support/in_the_house.h"
#include "support/pointing.h"

namespace encerrado::scenes {
namespace {

class HousePassages : public InTheHouse<> {
public:
  /// He is blind here: what is looked at is what the house does, not whether he sees the player doing it.
  HousePassages() { find<VistaPsicopata>()->object().set_active(false); }

  // These look the scene up on every call instead of keeping a reference, so they still give the
  // right objects after load_scene has replaced the house in the middle of a test.
  static Jugador& player() { return *find<Jugador>(); }
  static Collider& body() { return *player().get<Collider>(); }
  static Psicopata& him() { return *find<Psicopata>(); }

  /// Puts him there, and lets the landing from so high pass as a hard one.
  void stand_at(Vec3 at) {
    player().movimiento_estado(true);
    player().object().set_position(at);
    run_for(2.5F);
    player().movimiento_estado(true);
  }

  template <class Tool>
  void take() {
    // The two frames let whatever depends on the tool in hand change its accion before the caller
    // reads it.
    make<Tool>(player().position()).accion_general();
    run_frames(2);
  }

  /// Squeezes through from where the player stands and waits for the glide to end.
  void squeeze(Passage& gap) {
    run_frames(1);
    // A failed ASSERT returns from this helper alone, so the calling test goes on without the
    // crossing having been made.
    ASSERT_EQ(gap.accion, Elemento::Accion::Agarrar) << "out of reach of " << gap.object().name();
    gap.accion_general();
    run_for(Passage::crossing_seconds + 0.5F);
  }

  // Call this right before the step under test: it clears the chase and the mode, but nothing
  // keeps him calm once he hears something new.
  void calm_him() {
    him().DeletePoint();
    him().persiguiendo = false;
    him().modo = Psicopata::Modo::Patrulla;
  }
};

// The player's position is one unit above the floor he stands on, so places in the cellar are
// given at this height.
constexpr float cellar_body = level::cellar + 1;

TEST_F(HousePassages, TheLiveFissureKillsUntilTheSwitchboardIsCutAndThenLeadsIntoTheOssuaryAndBack) {
  // Hides the fixture's squeeze, which takes a Passage and waits for its crossing time; the
  // fissure has its own times for carrying and settling.
  const auto squeeze = [this](Fissure& crack) {
    run_frames(1);
    ASSERT_EQ(crack.accion, Elemento::Accion::Agarrar) << "out of reach of the fissure";
    crack.accion_general();
    run_for(Fissure::carry_seconds + Fissure::settle_seconds + 0.4F);
  };
  stand_at({7.1F, cellar_body, -17.6F});
  squeeze(*find<Fissure>());
  EXPECT_TRUE(run_until([] { return player().muerto; }, 2)) << "squeezed through a live crack unharmed";

  // The death is undone by loading the scene afresh. Every reference into the old house ends with
  // it, so the fissure is looked up again below.
  load_scene("EscenaJuego");
  run_for(1);
  CortadorDeElectricidad& cutter = *find<CortadorDeElectricidad>();
  run_frames(1);
  EXPECT_EQ(cutter.accion, Elemento::Accion::SinAccion) << "cut bare-handed";
  take<Pinza>();
  EXPECT_EQ(cutter.accion, Elemento::Accion::Cortar);
  cutter.accion_general();

  Fissure& cut = *find<Fissure>();
  stand_at({7.1F, cellar_body, -17.6F});
  squeeze(cut);
  EXPECT_FALSE(player().muerto);
  // The ossuary lies toward smaller x: he starts at 7.1, must get below 5.5, may drift no further
  // back than 5.6, and returns past 6.5.
  EXPECT_LT(player().position().x, 5.5F) << "not through to the ossuary";
  run_for(1);
  EXPECT_LT(player().position().x, 5.6F) << "pushed back out of the wall";
  squeeze(cut);
  EXPECT_GT(player().position().x, 6.5F) << "no way back out of the ossuary";
}

TEST_F(HousePassages, TheFissureIsOfferedWithinReachRefusesTheShovelAndCarriesThroughTheWallWithoutControl) {
  find<CortadorDeElectricidad>()->accion_general();
  Fissure& crack = *find<Fissure>();
  stand_at({7.1F, cellar_body, -17.6F});
  // The limit of the crack's reach lies between the two distances: at 1.6 it must not be offered,
  // at 1.45 it must.
  for (const auto& [away, offered] : {std::pair{1.6F, false}, std::pair{1.45F, true}}) {
    player().object().set_position(crack.position() + Vec3{away, 0, 0});
    run_frames(2);
    EXPECT_EQ(crack.accion == Elemento::Accion::Agarrar, offered) << away << " m away";
  }
  ASSERT_TRUE(ObjetosEnMano::Shovel) << "no shovel in the hands' models";
  // Only the model in the hands is switched on and no shovel is picked up, which is enough for the
  // crack to refuse him.
  ObjetosEnMano::Shovel->set_active(true);
  crack.accion_general();
  run_frames(2);
  EXPECT_GT(player().position().x, 6.5F) << "squeezed through with the shovel in hand";
  EXPECT_TRUE(crack.canvas->enabled()) << "the HUD went off for a refusal";

  ObjetosEnMano::Shovel->set_active(false);
  crack.accion_general();
  // One second falls within the glide, so he is already below 6.2 but without control. The next
  // wait comes on top of it, and 1 + carry_seconds have passed when control must be back.
  run_for(1);
  EXPECT_FALSE(player().get<FP_Controller>()->enabled()) << "could walk during the squeeze";
  EXPECT_LT(player().position().x, 6.2F) << "not carried into the wall";
  EXPECT_FALSE(crack.canvas->enabled());
  run_for(Fissure::carry_seconds);
  EXPECT_TRUE(player().get<FP_Controller>()->enabled());
  EXPECT_LT(player().position().x, 5.5F);
}

/// The ossuary's second crack, behind the cold room's rack: the rack slides out once and shows it, and the
/// switchboard's cables kill in it until they are cut, as in the fissure.
TEST_F(HousePassages, TheRackInTheColdRoomSlidesOnceFromACrackThatIsLiveUntilTheSwitchboardIsCut) {
  Pasadiso& crack = *find<Pasadiso>();
  DesplazamientoElemento& rack = *find<DesplazamientoElemento>();
  const Vec3 in_the_cold_room{5.1F, cellar_body, -14.85F};
  stand_at(in_the_cold_room);
  const Vec3 at_the_wall = rack.position();
  // Casts a line from the camera to a point 0.3 above the thing's origin. Opaque layers are in the
  // mask along with the aimable ones, so whatever stands between is hit first and the answer is
  // false, as it is when nothing is hit.
  const auto aimed = [](const Object& thing) {
    const Ref<Camara> eye = find<Camara>();
    const auto hit =
        physics::linecast(eye->position(), thing.position() + Vec3{0, 0.3F, 0}, Vista::aimable() | Vista::opaque());
    return hit && hit->collider->owner().within(thing);
  };
  EXPECT_FALSE(aimed(crack.object())) << "the crack is in sight behind the rack";
  rack.accion_general();
  run_for(1.5F);
  EXPECT_GT(distance(rack.position(), at_the_wall), 0.8F);
  EXPECT_EQ(rack.accion, Elemento::Accion::SinAccion);
  const Vec3 aside = rack.position();
  rack.accion_general();
  run_for(1.5F);
  // Exact equality is intended, since a rack that does not move keeps the very same coordinates.
  EXPECT_EQ(rack.position(), aside) << "slid a second time";
  EXPECT_TRUE(aimed(crack.object()));

  EXPECT_TRUE(crack.con_electricidad);
  squeeze(crack);
  EXPECT_TRUE(run_until([] { return player().muerto; }, 2)) << "squeezed through a live crack unharmed";

  load_scene("EscenaJuego");
  run_for(1);
  find<CortadorDeElectricidad>()->accion_general();
  Pasadiso& cut = *find<Pasadiso>();
  EXPECT_FALSE(cut.con_electricidad) << "the switchboard does not cut it";
  // The fresh scene has the rack back in front of the crack, so it must be slid aside again.
  find<DesplazamientoElemento>()->accion_general();
  stand_at(in_the_cold_room);
  squeeze(cut);
  run_for(1);
  EXPECT_FALSE(player().muerto);
  EXPECT_LT(player().position().z, -16.8F) << "not through to the ossuary";
  squeeze(cut);
  EXPECT_GT(player().position().z, -15.2F) << "no way back into the cold room";
}

TEST_F(HousePassages, TheYardsGateCanBeTriedButNeitherSwingsNorLetsThePlayerOut) {
  LockedDoors& gate = *find<LockedDoors>();
  const Object& hinge = *gate.object().parent()->parent();
  stand_at(gate.position() + Vec3{0, 0, 1.2F});
  run_frames(1);
  EXPECT_EQ(gate.accion, Elemento::Accion::Agarrar);
  const Quat shut = gate.object().rotation();
  gate.accion_general();
  run_for(1);
  EXPECT_EQ(gate.object().rotation(), shut) << "it swung";
  EXPECT_EQ(gate.accion, Elemento::Accion::Agarrar) << "tried once and no more";
  // Facing this way, W drives him toward smaller z, against the gate he stands 1.2 units from. The
  // mark he must not reach is taken from the object two levels above the gate.
  player().object().set_euler({0, 180, 0});
  set_key(Key::W, true);
  run_for(1);
  set_key(Key::W, false);
  EXPECT_GT(player().position().z, hinge.position().z + 0.2F) << "out through the yard's wall";
}

TEST_F(HousePassages, TheCoalHoleLeadsIntoTheColdRoomAndBackAndTellsAChaserWhereHeWentIn) {
  Ladders& hole = *find<Ladders>();
  stand_at({7.1F, cellar_body, -10.8F});
  calm_him();
  // With the chase on, the crossing must send the pursuer to the side where the player went in,
  // near x 7.3 and z -10.8, compared without height. The way back is made after calming him and
  // must leave him on patrol.
  him().persiguiendo = true;
  squeeze(hole);
  EXPECT_EQ(him().modo, Psicopata::Modo::Alerta);
  EXPECT_LT(distance(horizontal(him().destino_actual), horizontal(Vec3{7.3F, 0, -10.8F})), 1.5F);
  run_for(1);
  EXPECT_LT(player().position().x, 5.6F) << "not in the cold room";
  calm_him();
  squeeze(hole);
  EXPECT_GT(player().position().x, 6.4F);
  EXPECT_EQ(him().modo, Psicopata::Modo::Patrulla) << "no chase, no noise";
}

TEST_F(HousePassages, TheRottenBoardsDropThePlayerIntoTheStudyWhereHeHearsIt) {
  const Area hole = rotten_floor_well;
  const Vec3 over{(hole.west + hole.east) / 2, level::upper + 1.05F, (hole.south + hole.north) / 2};
  Caida& floor = *find<Caida>();
  // Calming comes before stand_at, which itself runs 2.5 seconds: the boards may break in that
  // time, and calming him afterwards would wipe out the alarm.
  calm_him();
  stand_at(over);
  EXPECT_TRUE(run_until([&] { return floor.ya_roto; }, 1)) << "the boards held";
  EXPECT_EQ(him().modo, Psicopata::Modo::Alerta);
  EXPECT_EQ(floor.trozos_suelo->state(), "Caer");
  EXPECT_FALSE(floor.trozo_techo->active());
  EXPECT_TRUE(run_until([] { return player().position().y < level::ground + 1.3F; }, 3)) << "he did not fall";
  run_for(Caida::solid_again_after);
  EXPECT_FALSE(player().muerto);
  EXPECT_LT(std::abs(player().position().y - (level::ground + 1)), 0.2F) << "not on the study's floor";
  EXPECT_TRUE(floor.suelo->enabled());
}

TEST_F(HousePassages, TheHatchFallsOnceThePincersHaveTakenBothPlanksOff) {
  Luk& hatch = *find<Luk>();
  TrabaPlankaManager& bars = *hatch.object().parent()->get<TrabaPlankaManager>();
  stand_at({7.4F, cellar_body, -11.9F});
  bars.trabaPlanka1->accion_general();
  EXPECT_FALSE(bars.trabaPlanka1->IsBroken());
  EXPECT_NE(bars.trabaPlanka1->noToolMessageEnglish.find("pincers"), std::string::npos);
  EXPECT_NE(bars.trabaPlanka1->noToolMessageEspañol.find("клещи"), std::string::npos);

  take<Tenaza>();
  // The bare-handed try has just used the first plank, so its cooldown must run out before the
  // pincers are tried on it.
  run_for(TrabaPlanka::interactionCooldown);
  for (const Ref<TrabaPlanka>& plank : {bars.trabaPlanka1, bars.trabaPlanka2}) plank->accion_general();
  run_frames(2);
  ASSERT_TRUE(hatch.interactionEnabled);
  // The hatch is destroyed in the end, so its fate is read from this handle, which turns false,
  // and not from the reference.
  const Ref<Luk> gone = hatch;
  calm_him();
  const Vec3 before = him().destino_actual;
  hatch.accion_general();
  run_for(1);
  EXPECT_NE(him().destino_actual, before) << "it fell without a sound";
  run_for(Luk::gone_after);
  EXPECT_FALSE(gone);
}

TEST_F(HousePassages, TheShotHookDropsTheOnlyIronKeyWithinReachAndItOpensTheCasketOnTheTomb) {
  // The one key must also be inactive, as the plain search below finds none; the key that later
  // turns up can then only be the hook's.
  ASSERT_EQ(find_all<KeyHamok>(Inactive::include).size(), 1U) << "a loose key besides the hook's";
  Gancho& hook = *find<Gancho>();
  EXPECT_TRUE(hook.object().has_tag(Escopeta::hook_tag));
  EXPECT_EQ(hook.object().layer(), layer::Elemento) << "the shot does not reach it";
  EXPECT_FALSE(find<KeyHamok>()) << "the key can be taken off the hook by hand";

  // No shot is fired here. The tag and the layer checked above stand for the shot's way to the
  // hook, and this call for its effect.
  hook.destruir();
  run_for(3);
  KeyHamok& key = *find<KeyHamok>();
  EXPECT_LT(key.position().y, level::cellar + 1.3F) << "the key stayed up";
  EXPECT_GT(key.position().y, level::cellar - 0.05F) << "the key fell through the floor";
  EXPECT_TRUE(key.position().x > 6.2F && key.position().x < 13.8F && key.position().z > -19.8F &&
              key.position().z < -13.2F)
      << "the key left the boiler room";

  Hamok& lock = *find<Hamok>();
  // He stays on this spot while the key is used, so the change in the lock's accion is due to the
  // key and not to his distance.
  stand_at({3.5F, cellar_body, -17.5F});
  run_frames(1);
  EXPECT_EQ(lock.accion, Elemento::Accion::SinAccion);
  key.accion_general();
  run_frames(2);
  EXPECT_EQ(lock.accion, Elemento::Accion::Agarrar);
  lock.accion_general();
  EXPECT_TRUE(lock.abierto);
}

TEST_F(HousePassages, TheBellsAndTheRadioCallHimAndHeSwitchesTheRadioOff) {
  calm_him();
  // The trigger is called directly with the player's collider, so he need not walk through the
  // bells.
  find<Bells>()->on_trigger_enter(body());
  EXPECT_EQ(him().modo, Psicopata::Modo::Alerta) << "the bells were not heard";

  calm_him();
  radio& wireless = *find<radio>();
  // At 0.7 units the pursuer is near enough to switch the radio off, at 3 he is not. He passes
  // close by while it is silent, then hears it from afar, and only then is brought close again.
  him().nav_mesh_agent->warp(wireless.position() + wireless.object().forward() * 0.7F);
  run_frames(3);
  EXPECT_EQ(him().modo, Psicopata::Modo::Patrulla) << "the silent radio called him as he passed";
  him().nav_mesh_agent->warp(wireless.position() + wireless.object().forward() * 3.0F);
  run_frames(3);
  calm_him();
  wireless.accion_general();
  EXPECT_TRUE(wireless.esta_abierta);
  EXPECT_TRUE(wireless.get<AudioSource>()->playing());
  EXPECT_EQ(him().modo, Psicopata::Modo::Alerta);
  EXPECT_TRUE(wireless.esta_abierta) << "switched off from afar";
  him().nav_mesh_agent->warp(wireless.position() + wireless.object().forward() * 0.7F);
  run_frames(3);
  EXPECT_FALSE(wireless.esta_abierta) << "he walked past it playing";
}

TEST_F(HousePassages, TheFinalDoorAsksAfterTheShrinesRing) {
  ActivatableRing& ring = *find<ActivatableRing>();
  // Compares handles, so the door must hold this very ring; its activation is then read through
  // the door's own handle.
  EXPECT_EQ(PuertaFinal::puertaFinal->activatableRing, Ref<ActivatableRing>{ring});
  ring.accion_general();
  EXPECT_TRUE(PuertaFinal::puertaFinal->activatableRing->isActivated);
}

}  // namespace
}  // namespace encerrado::scenes
